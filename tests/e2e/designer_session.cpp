/*
 * Brings a designer to the main menu, and from there into the noun editor, by sending keys and
 * waiting for the text that must follow; a wait that fails is returned at once as the assertion
 * result, and no further keys are sent.
 */
#include "tests/e2e/designer_session.hpp"

#include <string>

#include "tests/e2e/terminal_checks.hpp"

namespace testing_support {

::testing::AssertionResult reachMainMenu(PtySession& designer, char schemeKey) {
    if (!designer.waitFor(showsBraille)) {
        return ::testing::AssertionFailure() << "no logo; the screen:\n" << designer.screenText();
    }
    designer.send(" ");
    if (auto shown = shows(designer, " Do you want a monochrome display?"); !shown) return shown;
    designer.send(std::string(1, schemeKey));
    return shows(designer, "[E]xit to DOS.");
}

::testing::AssertionResult answerFirstNounQuestions(PtySession& designer) {
    designer.send("n");
    if (auto shown = shows(designer, " Please enter the noun number (200-299)."); !shown) return shown;
    // Five answers are typed ahead in one go: number, name, adjective, description and size. Only
    // the question after them is waited for.
    designer.send("201\rlamp\rbrass\rA brass lamp.\r2\r");
    return shows(designer, " Enter the weight of the noun.");
}

void expectTerminalGivenBack(const PtySession& session) {
    EXPECT_FALSE(session.alternateScreen());
    EXPECT_TRUE(session.cursorVisible());
    EXPECT_EQ(session.settingsNow(), session.settingsAtStart());
}

}  // namespace testing_support
