#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "tests/support/pty_session.hpp"

// Steps of the designer in a pseudo-terminal that the fault tests share. They wait only for what the
// screen shows, so they serve also where the designer runs under another program (a shell, setpriv).
namespace testing_support {

/// What the noun editor has written after answerFirstNounQuestions.
inline constexpr std::string_view kNounLinesSoFar =
    "NOUN 201\r\nlamp\r\nbrass\r\nA brass lamp.\r\nSIZE 2\r\n";

/// The logo, a key, the scheme's key (y monochrome, n colour), the splash, until the main menu is shown.
::testing::AssertionResult reachMainMenu(PtySession& designer, char schemeKey = 'y');

/// From the main menu into the noun editor: noun 201, its name, adjective, description and size, until
/// the weight is asked. The file 201.non then holds kNounLinesSoFar.
::testing::AssertionResult answerFirstNounQuestions(PtySession& designer);

/// The terminal as before the program started: its settings, the normal screen, the cursor shown.
void expectTerminalGivenBack(const PtySession& session);

}  // namespace testing_support
