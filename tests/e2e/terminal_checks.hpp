#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "tests/support/pty_session.hpp"

namespace testing_support {

/// The program at `path` in its own pseudo-terminal of 80 x 25, run in `directory`.
PtyProgram programIn(const std::string& path, const std::filesystem::path& directory);

/// The console colour (0-15) that a terminal colour shows, -1 for the terminal's default colour: the
/// 16 ANSI colours by their number, the others by the nearest of the console's 16.
int consoleColour(const TerminalColour& colour);

/// True when a braille character with at least one dot is on the screen.
bool showsBraille(const PtySession& session);

/// Waits until the text is on the screen; on failure, says what was awaited and shows the screen.
::testing::AssertionResult shows(PtySession& session, std::string_view text);
/// Waits until the program has finished what it does for the last key sent.
::testing::AssertionResult settles(PtySession& session);
/// Waits for the end of the program; on success `status` holds how it ended.
::testing::AssertionResult ends(PtySession& session, ExitStatus& status);

}  // namespace testing_support
