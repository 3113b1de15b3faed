#pragma once

#include <cstdint>

#include "kit/display_scheme.hpp"
#include "kit/kit.hpp"
#include "kit/object_file.hpp"
#include "language/command_body.hpp"
#include "language/tokens.hpp"

namespace commands {

/// A command's body as token entry builds it: what the compiler makes of the lines written so far, an
/// OR chosen and held back until the condition after it is entered (a line, once written, cannot be
/// taken back), and the cells used, the waiting OR's included.
struct CommandSoFar {
    language::CommandBody body;
    bool orWaiting = false;
    int cellsUsed = language::kFixedCells;
};

/// A command whose body holds its "Atlocation" line, a condition, and nothing else yet.
CommandSoFar startCommand();

/// The entry of one token from the category menu, for the category that the key starts (n, p, i, m or
/// f): the category's list, the NOT question of a condition, one question for each argument, and the
/// token's line in the command file, after the waiting OR's. Any other key does nothing. Writes nothing
/// when the author goes back or leaves an answer empty, and refuses with a notice what the compiler would
/// not take as written: a token that would not fit in the command, OR where no condition stands before
/// it, an action after a waiting OR, and any token after one that ends the command.
void runTokenEntry(kit::Kit& ui, kit::DisplayScheme scheme, kit::ObjectFile& file, CommandSoFar& command,
                   std::uint8_t key);

/// Settles an OR waiting for its condition when the author presses q in the category menu: says so and
/// lets the author go back to the menu to add the condition (false, the OR still waiting) or drop the OR
/// from the command, its cell freed (true). True at once when no OR is waiting: then the command may be
/// finished as it stands.
bool settleWaitingOr(kit::Kit& ui, kit::DisplayScheme scheme, CommandSoFar& command);

}  // namespace commands
