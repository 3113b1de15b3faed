#pragma once

#include <cstdint>
#include <optional>

#include "language/opcodes.hpp"
#include "language/tokens.hpp"
#include "language/verdict.hpp"

namespace language {

/// One line of a command's body as the ordering rules see it. NOT and its condition on one line are two
/// entries; `token` is the token of a condition or an action, nullptr for NOT, OR and DoneWithTurn.
struct BodyEntry {
    enum class Kind : std::uint8_t { Not, Or, Condition, Action, DoneWithTurn } kind = Kind::Action;
    const Token* token = nullptr;
};

/// The entry that a token of the categories makes: OR, a condition or an action.
BodyEntry bodyEntry(const Token& token);
/// The entry that any token the compiler knows makes: NOT, OR, DoneWithTurn, a condition or an action
/// (the other end tokens among them), with no token of the categories behind it.
BodyEntry bodyEntry(const Opcode& opcode);

/// What the compiler makes of a body so far: each entry's verdict as it is added, and the end's.
class CommandBody {
  public:
    /// What adding `next` now would give: none, a warning (Double NOT, OR after an action, a token never
    /// reached) or an error (NOT or OR before an action, OR after OR or NOT).
    Verdict check(const BodyEntry& next) const;
    void add(const BodyEntry& entry);
    /// What END_COMMAND now would give: an error when a NOT or an OR waits for its condition.
    Verdict checkEnd() const;
    /// True once a token after which nothing can run has been added: WinGame, EndGame, QuitThisCMD,
    /// QuitAllCMDs, RedirectTo.
    bool ended() const { return stoppedBy_ != nullptr; }
    /// The token after which nothing can run, or nullptr while the command has none.
    const Token* stoppedBy() const { return stoppedBy_; }

  private:
    std::optional<BodyEntry::Kind> last_;
    const Token* stoppedBy_ = nullptr;
};

}  // namespace language
