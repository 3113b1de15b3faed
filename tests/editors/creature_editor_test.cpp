#include "editors/creature_editor.hpp"

#include <gtest/gtest.h>

#include "tests/editors/editor_desk.hpp"

namespace {

using editors::runCreatureEditor;
using editors_testing::answeredUpTo;
using editors_testing::Desk;
using editors_testing::emptyRowsAfter;
using editors_testing::emptyRowsBefore;
using editors_testing::rowsAboveCursor;
using editors_testing::runUntilScriptEnds;
using editors_testing::type;
using editors_testing::windowRows;
using Rows = std::vector<std::string>;

// The answers of a whole dialogue for creature 301, one entry a question, in the order of the screen.
// Every key question is answered with x, a key that none of them names.
std::vector<std::string> otherKeysScript() {
    return {"301\r", "troll\r", "ugly\r", "An ugly troll.\r", "7\r",
            "x",   // weapon
            "x",   // hostile
            "x",   // turn limit
            "x",   // points
            "x",   // group
            "x",   // gender
            "x",   // other names
            "+"};  // the description
}

// Entries of that script.
enum Entry {
    kLocation = 4,
    kWeapon,
    kHostile,
    kTurnLimit,
    kPoints,
    kGroup,
    kGender,
    kOtherNames,
    kDescription
};

constexpr const char* kHead = "CREATURE 301\r\ntroll\r\nugly\r\nAn ugly troll.\r\nLOCATION  7\r\n";

TEST(CreatureEditor, WorkedExample) {
    for (const kit::DisplayScheme scheme : editors_testing::kSchemes) {
        Desk desk;
        type(desk, {"301\r", "troll\r", "ugly\r", "An ugly troll.\r", "7\r", "y205\r", "y3\r", "n", "n", "n",
                    "m", "n", "*The troll blocks the bridge.\r+"});
        runCreatureEditor(desk.kit, scheme);
        EXPECT_EQ(
            desk.file("c301.chr"),
            "CREATURE 301\r\ntroll\r\nugly\r\nAn ugly troll.\r\nLOCATION  7\r\nWEAPON 205\r\nHOSTILE\r\n"
            "THRESHOLD 3\r\nMALE\r\nEND_CREATURE\r\n\r\nCREATURE_DESCR 301\r\nThe troll blocks the "
            "bridge.\r\n"
            "END_CREATURE_DESCR\r\n");
        const Rows rows = {"",
                           " Please enter the creature description.",
                           "",
                           " Now enter the creature description.",
                           " To enter another text line press *.",
                           " To finish description press +.",
                           "",
                           " The troll blocks the bridge.",
                           ""};
        EXPECT_EQ(windowRows(desk), rows);
    }
}

// Every question in its order, answered y wherever y counts: what the screen shows while the dialogue
// waits after each step.
TEST(CreatureEditor, QuestionsInTheirOrder) {
    const std::vector<editors_testing::Step> steps = {
        {"", {"", " What is the number of the Creature?"}},
        {"301\r", {"301", "", " What is the name of the creature?"}},
        {"troll\r", {"troll", "", " Enter an adjective to describe the creature."}},
        {"ugly\r", {"ugly", "", " Enter a one-line description of the creature."}},
        {"An ugly troll.\r", {"An ugly troll.", "", " In which room is the creature located?"}},
        {"7\r", {"7", "", " Can a weapon kill the creature? (y/n)."}},
        {"y", {" Can a weapon kill the creature? (y/n).", "", " What noun can kill it?"}},
        {"205\r", {"205", "", " Is the creature hostile? (y/n)."}},
        {"y",
         {" Is the creature hostile? (y/n).", "", " How many times can the creature be attacked",
          " un-successfully?"}},
        {"3\r",
         {"3", "", " Is there a maximum number of turns in the", " same room as this creature? (y/n)."}},
        {"y",
         {" same room as this creature? (y/n).", "", " What is the maximum number of turns in the same",
          " room as this creature?"}},
        {"10\r", {"10", "", " Are there points for being in the same room", " as this creature?"}},
        {"y", {" as this creature?", "", " How many points?"}},
        {"4\r", {"4", "", " Will this creature join the group? (y/n)."}},
        {"y", {" Will this creature join the group? (y/n).", "", " What gender is the creature? (m/f)."}},
        {"f",
         {" What gender is the creature? (m/f).", "", " Are there any other names for the creature? (y/n)."}},
        {"y",
         {" Are there any other names for the creature? (y/n).", "",
          " Please enter them on one continuous line."}},
        {"big troll\r",
         {"big troll", "", " Please enter the creature description.", "",
          " Now enter the creature description.", " To enter another text line press *.",
          " To finish description press +.", ""}},
        {"*The troll blocks the bridge.\r",
         {" To finish description press +.", "", " The troll blocks the bridge."}},
    };
    const std::vector<std::string> script = editors_testing::expectEachStepShown(runCreatureEditor, steps);

    Desk desk;
    type(desk, script);
    desk.terminal.type("+");
    runCreatureEditor(desk.kit, kit::DisplayScheme::Colour);
    EXPECT_EQ(desk.file("c301.chr"),
              std::string(kHead) +
                  "WEAPON 205\r\nHOSTILE\r\nTHRESHOLD 3\r\nTIME_THRESH 10\r\nPOINTS 4\r\n"
                  "GROUPMEMBER\r\nFEMALE\r\nCREATURE_SYNONYMS big troll\r\nEND_CREATURE\r\n\r\n"
                  "CREATURE_DESCR 301\r\nThe troll blocks the bridge.\r\nEND_CREATURE_DESCR\r\n");
}

TEST(CreatureEditor, KeyQuestionsWriteOnYAndShowAnEmptyLineOnN) {
    // The denying key n shows an empty line.
    editors_testing::expectKeyQuestions(
        runCreatureEditor, otherKeysScript(), "c301.chr", kHead,
        {
            {kWeapon, " Can a weapon kill the creature? (y/n).", "WEAPON 9\r\n", true},
            {kHostile, " Is the creature hostile? (y/n).", "HOSTILE\r\nTHRESHOLD 9\r\n", true},
            {kTurnLimit, " same room as this creature? (y/n).", "TIME_THRESH 9\r\n", true},
            {kPoints, " as this creature?", "POINTS 9\r\n", true},
            {kGroup, " Will this creature join the group? (y/n).", "GROUPMEMBER\r\n", false},
        });
}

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

TEST(CreatureEditor, GenderQuestionTakesMAndF) {
    const std::pair<char, const char*> answers[] = {
        {'m', "MALE\r\n"}, {'f', "FEMALE\r\n"}, {'M', ""}, {'F', ""}, {'y', ""}, {'n', ""},
    };
    for (const auto& [key, written] : answers) {
        SCOPED_TRACE(std::string("answered ") + key);
        Desk desk;
        type(desk, answeredUpTo(otherKeysScript(), kGender, std::string(1, key)));
        runUntilScriptEnds(desk, runCreatureEditor);
        EXPECT_EQ(desk.file("c301.chr"), std::string(kHead) + written);
        EXPECT_EQ(emptyRowsAfter(desk, " What gender is the creature? (m/f)."), 1);
    }
}

TEST(CreatureEditor, KeysThatNoQuestionNamesWriteNothing) {
    for (const char key : {'x', 'N', 'Y'}) {
        SCOPED_TRACE(std::string("every key question answered ") + key);
        const auto script = editors_testing::keyQuestionsAnswered(otherKeysScript(), key);
        // No empty line after any of these answers: each question follows the one before after one empty
        // line.
        {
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
        Desk desk;
        type(desk, script);
        runCreatureEditor(desk.kit, kit::DisplayScheme::Monochrome);
        const Rows rows = {" Are there any other names for the creature? (y/n).",
                           "",
                           " Please enter the creature description.",
                           "",
                           " Now enter the creature description.",
                           " To enter another text line press *.",
                           " To finish description press +.",
                           "",
                           ""};
        EXPECT_EQ(windowRows(desk), rows);
        // A description closed at once: its closing line is the last line of the file.
        EXPECT_EQ(desk.file("c301.chr"),
                  std::string(kHead) + "END_CREATURE\r\n\r\nCREATURE_DESCR 301\r\nEND_CREATURE_DESCR\r\n");
    }
}

TEST(CreatureEditor, EmptyAnswersLeaveTheKeywordAndItsSeparatorAlone) {
    Desk desk;
    type(desk, {"301\r", "\r", "\r", "\r", "\r", "y\r", "y\r", "y\r", "y\r", "y", "f", "y\r",
                "*\r*END_CREATURE_DESCR\r*END_CREATURE\rx\r+"});
    runCreatureEditor(desk.kit, kit::DisplayScheme::Monochrome);
    EXPECT_EQ(
        desk.file("c301.chr"),
        "CREATURE 301\r\n\r\n\r\n\r\nLOCATION  \r\nWEAPON \r\nHOSTILE\r\nTHRESHOLD \r\nTIME_THRESH \r\n"
        "POINTS \r\nGROUPMEMBER\r\nFEMALE\r\nCREATURE_SYNONYMS \r\nEND_CREATURE\r\n\r\nCREATURE_DESCR 301\r\n"
        "\r\nEND_CREATURE_DESCR\r\nEND_CREATURE\r\nEND_CREATURE_DESCR\r\n");
    EXPECT_EQ(desk.terminal.keysLeft(), 0u);
}

TEST(CreatureEditor, AnswersKeepTheirCodePage437Bytes) {
    Desk desk;
    type(desk, {"301\r", "gn\x94me\r", "\xE1ig\r", "An ugly troll.\r", "7\r", "x", "x", "x", "x", "x", "x",
                "y\x8E"
                "bel \xAEgn\x94me\xAF\r",
                "*It says \x9B.\r+"});
    runCreatureEditor(desk.kit, kit::DisplayScheme::Colour);
    EXPECT_EQ(desk.file("c301.chr"),
              "CREATURE 301\r\ngn\x94me\r\n\xE1ig\r\nAn ugly troll.\r\nLOCATION  7\r\n"
              "CREATURE_SYNONYMS \x8E"
              "bel \xAEgn\x94me\xAF\r\nEND_CREATURE\r\n\r\nCREATURE_DESCR 301\r\n"
              "It says \x9B.\r\nEND_CREATURE_DESCR\r\n");
}

TEST(CreatureEditor, CursorKeyAnswersWithZeroAndLeavesItsScanCodeForTheNextQuestion) {
    Desk desk;
    auto script = otherKeysScript();
    script.resize(kWeapon);
    type(desk, script);
    // Alt+F7 gives 0 at the weapon question, then its scan code 110, the code of n, at the hostile question.
    desk.terminal.extended(110);
    runUntilScriptEnds(desk, runCreatureEditor);
    EXPECT_EQ(desk.file("c301.chr"), kHead);
    EXPECT_EQ(rowsAboveCursor(desk, 7),
              (Rows{" Can a weapon kill the creature? (y/n).", "", " Is the creature hostile? (y/n).", "", "",
                    " Is there a maximum number of turns in the", " same room as this creature? (y/n)."}));
}

}  // namespace
