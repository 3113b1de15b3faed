#pragma once

#include <cstdint>
#include <string_view>

#include "kit/display_scheme.hpp"
#include "kit/kit.hpp"
#include "kit/object_file.hpp"
#include "kit/old_answers.hpp"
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

/// True when the line is one that token entry writes: a token of the categories, after NOT for a
/// condition, and its arguments, a space before each.
bool writesTokenLine(std::string_view line);

/// Offers the lines of an old command's body (--edit) one after another, each below its token: Enter
/// keeps it as it stands, c asks its questions again with their old answers (and refuses, as for a token
/// entered, what the compiler would not take), d leaves it out, k keeps it and every line after it. A
/// line that is no token of the categories is kept as it stands, without a question.
void offerOldLines(kit::Kit& ui, kit::DisplayScheme scheme, kit::ObjectFile& file, CommandSoFar& command,
                   kit::OldLines& old);

/// Settles an OR waiting for its condition when the author presses q in the category menu: says so and
/// lets the author go back to the menu to add the condition (false, the OR still waiting) or drop the OR
/// from the command, its cell freed (true). True at once when no OR is waiting: then the command may be
/// finished as it stands.
bool settleWaitingOr(kit::Kit& ui, kit::DisplayScheme scheme, CommandSoFar& command);

}  // namespace commands
