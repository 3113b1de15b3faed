#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "kit/display_scheme.hpp"
#include "kit/kit.hpp"
#include "language/tokens.hpp"

namespace commands {

/// Where the highlight of a list stands, and which entry is the first of the rows shown.
struct ListCursor {
    enum class Move { Up, Down, PageUp, PageDown, Home, End };

    int count = 0;  ///< entries in the list, at least one
    int rows = 1;   ///< rows shown at once
    int highlight = 0;
    int top = 0;

    /// Moves the highlight, never past either end, and scrolls the rows so that it stays in sight.
    /// A page move scrolls by a whole page.
    void move(Move how);
    /// Puts the highlight on the entry (held inside the list) and scrolls the rows as little as keeps it
    /// in sight.
    void moveTo(int entry);

  private:
    void keepInSight();
};

/// The letters typed in a list to find a token by the start of its name, as list boxes do: each letter
/// adds to the ones before, until a pause or Backspace starts over.
class TokenFinder {
  public:
    /// A letter typed this many milliseconds or more after the one before starts over.
    static constexpr std::int64_t kPause = 1000;

    /// Adds the letter typed at `now` (the console's clock) and returns the token whose whole name the
    /// letters so far are, or else the first whose name starts with them, case ignored. When none does,
    /// returns nothing and forgets the letter, so that the letters kept always find a token.
    std::optional<int> type(char letter, std::int64_t now, std::span<const language::Token> tokens);
    /// Forgets the letters typed.
    void clear() { typed_.clear(); }
    const std::string& typed() const { return typed_; }

  private:
    std::string typed_;
    std::int64_t lastLetter_ = 0;
};

/// The token, its argument kinds and its meaning as one text (" IsLocated OBJ LOC: OBJ's location is
/// LOC"), broken between words into lines of at most `width` characters, each begun with a space.
std::vector<std::string> tokenHeadline(const language::Token& token, std::size_t width);

/// The lines of the list's detail panel for a token: its headline, then the question of each kind of
/// its arguments, told once.
std::vector<std::string> tokenDetail(const language::Token& token);

/// Shows the category's tokens in a full-screen list and lets the author move its highlight with the
/// cursor keys, Page Up, Page Down, Home and End, or find a token by typing the start of its name (a
/// `TokenFinder`, whose letters the help line shows). Returns the token chosen with Enter, or nullptr when
/// the author goes back with Esc. `cellsUsed` is shown beside the title.
const language::Token* chooseToken(kit::Kit& ui, kit::DisplayScheme scheme,
                                   const language::Category& category, int cellsUsed);

}  // namespace commands
