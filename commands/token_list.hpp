#pragma once

#include <cstddef>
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
};

/// The token, its argument kinds and its meaning as one text (" IsLocated OBJ LOC: OBJ's location is
/// LOC"), broken between words into lines of at most `width` characters, each begun with a space.
std::vector<std::string> tokenHeadline(const language::Token& token, std::size_t width);

/// The lines of the list's detail panel for a token: its headline, then the question of each kind of
/// its arguments, told once.
std::vector<std::string> tokenDetail(const language::Token& token);

/// Shows the category's tokens in a full-screen list and lets the author move its highlight with the
/// cursor keys, Page Up, Page Down, Home and End. Returns the token chosen with Enter, or nullptr when
/// the author goes back with Esc. `cellsUsed` is shown beside the title.
const language::Token* chooseToken(kit::Kit& kit, kit::DisplayScheme scheme,
                                   const language::Category& category, int cellsUsed);

}  // namespace commands
