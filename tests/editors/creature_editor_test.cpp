#include "editors/creature_editor.hpp"

#include <gtest/gtest.h>

#include "tests/editors/editor_desk.hpp"
#include "tests/editors/editor_scripts.hpp"

// What the creature editor does alone; what it does as the noun editor does is tested over a table of
// both in all_editors_test.cpp.

namespace {

using editors::runCreatureEditor;
using editors_testing::Desk;
using editors_testing::emptyRowsBefore;
using editors_testing::rowsAboveCursor;
using editors_testing::runUntilScriptEnds;
using editors_testing::type;
using namespace editors_testing::creature;
using Rows = std::vector<std::string>;

TEST(CreatureEditor, OtherNamesQuestionComesAfterTheGender) {
    for (const char key : {'y', 'n', 'Y', 'N', 'x'}) {
        SCOPED_TRACE(std::string("answered ") + key);
        Desk desk;
        auto script = otherKeysScript();
        script[kOtherNames] = key == 'y' ? "ytroll, monster\r" : std::string(1, key);
        script.pop_back();
        type(desk, script);
        runUntilScriptEnds(desk, runCreatureEditor);
        EXPECT_EQ(desk.file("c301.chr"), std::string(kHead) +
                                             (key == 'y' ? "CREATURE_SYNONYMS troll, monster\r\n" : "") +
                                             "END_CREATURE\r\n\r\nCREATURE_DESCR 301\r\n");
        EXPECT_EQ(emptyRowsBefore(desk, " Please enter the creature description."), key == 'n' ? 2 : 1);
    }
}

// The rest of the dialogue with such keys is in the shared test of that name.
TEST(CreatureEditor, KeysThatNoQuestionNamesLeaveNoEmptyLineAfterTheirQuestions) {
    for (const char key : {'x', 'N', 'Y'}) {
        SCOPED_TRACE(std::string("every key question answered ") + key);
        const auto script = editors_testing::keyQuestionsAnswered(otherKeysScript(), key);
        // Each question follows the one before after one empty line.
        Desk desk;
        type(desk, Rows(script.begin(), script.begin() + kGender));
        runUntilScriptEnds(desk, runCreatureEditor);
        const Rows rows = {" same room as this creature? (y/n).",
                           "",
                           " Are there points for being in the same room",
                           " as this creature?",
                           "",
                           " Will this creature join the group? (y/n).",
                           "",
                           " What gender is the creature? (m/f)."};
        EXPECT_EQ(rowsAboveCursor(desk, rows.size()), rows);
    }
}

}  // namespace
