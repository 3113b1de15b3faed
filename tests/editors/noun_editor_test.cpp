#include "editors/noun_editor.hpp"

#include <gtest/gtest.h>

#include "kit/stops.hpp"
#include "tests/editors/editor_desk.hpp"

namespace {

using editors::runNounEditor;
using editors_testing::answeredUpTo;
using editors_testing::Desk;
using editors_testing::emptyRowsAfter;
using editors_testing::rowsAboveCursor;
using editors_testing::runUntilScriptEnds;
using editors_testing::type;
using editors_testing::windowRows;
using Rows = std::vector<std::string>;

// The answers of a whole dialogue for noun 201, one entry a question, in the order of the screen. Every
// key question is answered with x, a key that none of them names.
std::vector<std::string> otherKeysScript() {
    std::vector<std::string> script = {"201\r", "lamp\r", "brass\r", "A brass lamp.\r", "2\r", "1\r", "12\r"};
    script.insert(script.end(), 14, "x");  // move, closable ... ON
    script.push_back("5\r");               // points
    script.insert(script.end(), 3, "x");   // game won, shoot, wear
    script.push_back("on the table\r");    // position
    script.insert(script.end(), 6, "x");   // one or more, PLAY ... TURN-ON descriptions
    script.push_back("+");                 // the noun description
    return script;
}

// Entries of that script.
enum Entry {
    kMove = 7,
    kClosable,
    kClosed,
    kLockable,
    kLocked,
    kEdible,
    kDrinkable,
    kPoisonous,
    kPushable,
    kPlayable,
    kPullable,
    kTurnable,
    kLight,
    kOn,
    kPoints,
    kGameWon,
    kShoot,
    kWear,
    kPosition,
    kOneOrMore,
    kPlayDescription,
    kNounDescription = kPlayDescription + 5,
};

constexpr const char* kHead =
    "NOUN 201\r\nlamp\r\nbrass\r\nA brass lamp.\r\nSIZE 2\r\nWEIGHT 1\r\nLOCATION 12\r\n";
constexpr const char* kNounDescriptionBlock = "\r\nNOUN_DESCR 201\r\nEND_NOUN_DESCR\r\n\r\n";

TEST(NounEditor, WorkedExample) {
    for (const kit::DisplayScheme scheme : editors_testing::kSchemes) {
        Desk desk;
        auto script = otherKeysScript();
        for (const int entry : {kMove, kClosable, kLight}) script[entry] = "y";
        for (int entry = kClosed; entry <= kWear; ++entry) {
            if (script[entry] == "x") script[entry] = "n";
        }
        script[kOneOrMore] = "1";
        for (int entry = kPlayDescription; entry < kNounDescription; ++entry) script[entry] = "n";
        script[kNounDescription] = "*It is an old brass lamp.\r+";
        type(desk, script);
        runNounEditor(desk.kit, scheme);
        EXPECT_EQ(
            desk.file("201.non"),
            "NOUN 201\r\nlamp\r\nbrass\r\nA brass lamp.\r\nSIZE 2\r\nWEIGHT 1\r\nLOCATION 12\r\nCLOSABLE\r\n"
            "IS_LIGHT\r\nPOINTS 5\r\nPOSITION on the table\r\nSINGULAR\r\nEND_NOUN\r\n\r\nNOUN_DESCR 201\r\n"
            "It is an old brass lamp.\r\nEND_NOUN_DESCR\r\n\r\n");
        // The last rows: each n to a description question left a spacer line; the noun description's
        // lines start after one space.
        const Rows lastRows = {"",
                               " Do you wish to use a PULL description? (y/n).",
                               "",
                               "",
                               " Do you wish to use a TURN-ON description? (y/n).",
                               "",
                               "",
                               "",
                               " Now enter the noun description.",
                               " To enter another text line press *.",
                               " To finish description press +.",
                               "",
                               " It is an old brass lamp.",
                               ""};
        EXPECT_EQ(windowRows(desk), lastRows);
    }
}

// Every question in its order, answered y wherever y counts: what the screen shows while the dialogue
// waits after each step.
TEST(NounEditor, QuestionsInTheirOrder) {
    const std::string finish = " To finish description press +.";
    const std::vector<editors_testing::Step> steps = {
        {"", {"", " Please enter the noun number (200-299)."}},
        {"201\r", {"201", "", " Now enter the name of the noun."}},
        {"lamp\r", {"lamp", " Now enter an adjective for the noun."}},
        {"brass\r", {"brass", "", " Now enter a one line description of the noun."}},
        {"A brass lamp.\r", {"A brass lamp.", "", " Now enter the size of the noun."}},
        {"2\r", {"2", "", " Enter the weight of the noun."}},
        {"1\r", {"1", "", " In which room is it located? (1-199)."}},
        {"12\r", {"12", "", "", " Can you move the noun? (y/n)."}},
        {"y", {" Can you move the noun? (y/n).", "", "", " Is the noun closable? (y/n)."}},
        {"y", {" Is the noun closable? (y/n).", "", " Is the noun closed? (y/n)."}},
        {"y", {" Is the noun closed? (y/n).", "", " Is the noun lockable? (y/n)."}},
        {"y", {" Is the noun lockable? (y/n).", "", " Is the noun locked? (y/n)."}},
        {"y", {" Is the noun locked? (y/n).", "", " What is the number of the noun which can open it."}},
        {"202\r", {"202", "", " Can it be eaten? (y/n)."}},
        {"y", {" Can it be eaten? (y/n).", "", " Can you drink it? (y/n)."}},
        {"y", {" Can you drink it? (y/n).", "", " Is it poisonous? (y/n)."}},
        {"y",
         {" Is it poisonous? (y/n).", "", " Can you push it? (y/n).",
          " If you can you must make a pull description later on."}},
        {"y",
         {" If you can you must make a pull description later on.", "", " Can you play it? (y/n).",
          " If so then you must make a play description."}},
        {"y",
         {" If so then you must make a play description.", "", " Can you pull it? (y/n).",
          " If so then you must make a pull description."}},
        {"y",
         {" If so then you must make a pull description.", "", " Can the noun be turned? (y/n).",
          " If you can turn the noun then you must have a turn", " description."}},
        {"y", {" description.", "", " Does the object provide light? (y/n)."}},
        {"y", {" Does the object provide light? (y/n).", "", " Is it ON? (y/n)."}},
        {"y", {" Is it ON? (y/n).", "", " How many points is it worth?"}},
        {"5\r", {"5", "", " Is the game won when you collect this noun? (y/n)."}},
        {"y", {" Is the game won when you collect this noun? (y/n).", "", " Can you shoot this noun."}},
        {"y", {" Can you shoot this noun.", "", " How many bullets do you have?"}},
        {"6\r", {"6", "", " Can you wear it? (y/n)."}},
        {"y", {" Can you wear it? (y/n).", "", " In what position is it?"}},
        {"on the table\r", {"on the table", "", " Is there one of this noun or more? (1/m)"}},
        {"1",
         {" Is there one of this noun or more? (1/m)", "", " Do you wish to use a PLAY description? (y/n)."}},
        {"y",
         {" Do you wish to use a PLAY description? (y/n).", "", "", " Now enter the play description.",
          " To enter another text line press *.", finish, ""}},
        {"*tune\r", {finish, "", " tune"}},
        {"+", {" tune", "", " Do you wish to use a READ description? (y/n)."}},
        {"y",
         {" Do you wish to use a READ description? (y/n).", "", "", " Now enter the read description.",
          " To enter another text line press *.", finish, ""}},
        {"+", {finish, "", "", " Do you wish to use a PUSH description? (y/n)."}},
        {"y",
         {"", "", " Now enter the push description.", " To enter another text line press *.", finish, ""}},
        {"+", {finish, "", "", " Do you wish to use a PULL description? (y/n)."}},
        {"y",
         {"", "", " Now enter the pull description.", " To enter another text line press *.", finish, ""}},
        {"+", {finish, "", "", " Do you wish to use a TURN-ON description? (y/n)."}},
        {"y",
         {"", "", " Now enter the turn description.", " To enter another text line press *.", finish, ""}},
        {"+",
         {finish, "", "", "", " Now enter the noun description.", " To enter another text line press *.",
          finish, ""}},
        {"*It is an old brass lamp.\r", {finish, "", " It is an old brass lamp."}},
    };
    const std::vector<std::string> script = editors_testing::expectEachStepShown(runNounEditor, steps);

    Desk desk;
    type(desk, script);
    desk.terminal.type("+");
    runNounEditor(desk.kit, kit::DisplayScheme::Colour);
    EXPECT_EQ(desk.file("201.non"),
              "NOUN 201\r\nlamp\r\nbrass\r\nA brass lamp.\r\nSIZE 2\r\nWEIGHT 1\r\nLOCATION 12\r\n"
              "CLOSABLE\r\nCLOSED\r\nLOCKABLE\r\nLOCKED\r\nKEY 202\r\nEDIBLE\r\nDRINKABLE\r\nPOISONOUS\r\n"
              "PUSHABLE\r\nPLAYABLE\r\nPULLABLE\r\nTURNABLE\r\nIS_LIGHT\r\nON\r\nPOINTS 5\r\nGAME_WIN\r\n"
              "CAN_SHOOT\r\nNUM_SHOTS 6\r\nWEARABLE\r\nPOSITION on the table\r\nSINGULAR\r\nEND_NOUN\r\n"
              "\r\nPLAY_DESCR 201\r\ntune\r\nEND_PLAY_DESCR\r\n\r\n"
              "\r\nTEXT 201\r\nEND_TEXT\r\n\r\n"
              "\r\nPUSH_DESCR 201\r\nEND_PUSH_DESCR\r\n\r\n"
              "\r\nPULL_DESCR 201\r\nEND_PULL_DESCR\r\n\r\n"
              "\r\nTURN_DESCR 201\r\nEND_TURN_DESCR\r\n\r\n"
              "\r\nNOUN_DESCR 201\r\nIt is an old brass lamp.\r\nEND_NOUN_DESCR\r\n\r\n");
}

TEST(NounEditor, KeyQuestionsWriteOnTheSettingKeyAndShowASpacerOnTheDenyingKey) {
    // The denying key shows a spacer line. The move question is set by n and denied by y.
    constexpr const char* kPointsLine = "POINTS 5\r\n";
    editors_testing::expectKeyQuestions(
        runNounEditor, otherKeysScript(), "201.non", kHead,
        {
            {kMove, " Can you move the noun? (y/n).", "UNMOVABLE\r\n", false, 'n', 'y'},
            {kClosable, " Is the noun closable? (y/n).", "CLOSABLE\r\n", false},
            {kClosed, " Is the noun closed? (y/n).", "CLOSED\r\n", false},
            {kLockable, " Is the noun lockable? (y/n).", "LOCKABLE\r\n", false},
            {kLocked, " Is the noun locked? (y/n).", "LOCKED\r\nKEY 9\r\n", true},
            {kEdible, " Can it be eaten? (y/n).", "EDIBLE\r\n", false},
            {kDrinkable, " Can you drink it? (y/n).", "DRINKABLE\r\n", false},
            {kPoisonous, " Is it poisonous? (y/n).", "POISONOUS\r\n", false},
            {kPushable, " If you can you must make a pull description later on.", "PUSHABLE\r\n", false},
            {kPlayable, " If so then you must make a play description.", "PLAYABLE\r\n", false},
            {kPullable, " If so then you must make a pull description.", "PULLABLE\r\n", false},
            {kTurnable, " description.", "TURNABLE\r\n", false},
            {kLight, " Does the object provide light? (y/n).", "IS_LIGHT\r\n", false},
            {kOn, " Is it ON? (y/n).", "ON\r\n", false},
            {kGameWon, " Is the game won when you collect this noun? (y/n).", "GAME_WIN\r\n", false, 'y', 'n',
             kPointsLine},
            {kShoot, " Can you shoot this noun.", "CAN_SHOOT\r\nNUM_SHOTS 9\r\n", true, 'y', 'n',
             kPointsLine},
            {kWear, " Can you wear it? (y/n).", "WEARABLE\r\n", false, 'y', 'n', kPointsLine},
        });
}

TEST(NounEditor, OneOrMoreQuestionTakesOneAndM) {
    const std::pair<char, const char*> answers[] = {
        {'1', "SINGULAR\r\n"}, {'m', "PLURAL\r\n"}, {'M', ""}, {'l', ""}, {'n', ""}, {'y', ""},
    };
    for (const auto& [key, written] : answers) {
        SCOPED_TRACE(std::string("answered ") + key);
        Desk desk;
        type(desk, answeredUpTo(otherKeysScript(), kOneOrMore, std::string(1, key)));
        runUntilScriptEnds(desk, runNounEditor);
        EXPECT_EQ(desk.file("201.non"),
                  std::string(kHead) + "POINTS 5\r\nPOSITION on the table\r\n" + written + "END_NOUN\r\n");
        EXPECT_EQ(emptyRowsAfter(desk, " Is there one of this noun or more? (1/m)"), 1);
    }
}

TEST(NounEditor, KeysThatNoQuestionNamesWriteNothing) {
    for (const char key : {'x', 'Y', 'N'}) {
        SCOPED_TRACE(std::string("every key question answered ") + key);
        Desk desk;
        const auto script = editors_testing::keyQuestionsAnswered(otherKeysScript(), key);
        type(desk, script);
        runNounEditor(desk.kit, kit::DisplayScheme::Monochrome);
        // No spacer anywhere: the description questions follow each other after one empty line each.
        const Rows rows = {" Do you wish to use a READ description? (y/n).",
                           "",
                           " Do you wish to use a PUSH description? (y/n).",
                           "",
                           " Do you wish to use a PULL description? (y/n).",
                           "",
                           " Do you wish to use a TURN-ON description? (y/n).",
                           "",
                           "",
                           " Now enter the noun description.",
                           " To enter another text line press *.",
                           " To finish description press +.",
                           "",
                           ""};
        EXPECT_EQ(windowRows(desk), rows);
        EXPECT_EQ(
            desk.file("201.non"),
            std::string(kHead) + "POINTS 5\r\nPOSITION on the table\r\nEND_NOUN\r\n" + kNounDescriptionBlock);
    }
}

TEST(NounEditor, FollowUpsComeRightAfterTheirFlags) {
    Desk desk;
    auto script = otherKeysScript();
    script[kClosable] = "n";
    script[kClosed] = "y";
    script[kLockable] = "n";
    script[kLocked] = "y202\r";
    script[kShoot] = "y6\r";
    type(desk, script);
    runNounEditor(desk.kit, kit::DisplayScheme::Monochrome);
    EXPECT_EQ(desk.file("201.non"),
              std::string(kHead) +
                  "CLOSED\r\nLOCKED\r\nKEY 202\r\nPOINTS 5\r\nCAN_SHOOT\r\nNUM_SHOTS 6\r\n"
                  "POSITION on the table\r\nEND_NOUN\r\n" +
                  kNounDescriptionBlock);
}

TEST(NounEditor, EmptyAnswersLeaveTheKeywordAndItsSpaceAlone) {
    Desk desk;
    std::vector<std::string> script = otherKeysScript();
    for (std::string& entry : script) {
        if (entry.back() == '\r') entry = "\r";
    }
    script[0] = "201\r";
    script[kLocked] = "y\r";
    script[kShoot] = "y\r";
    script[kNounDescription] = "*\r+";
    type(desk, script);
    runNounEditor(desk.kit, kit::DisplayScheme::Monochrome);
    EXPECT_EQ(desk.file("201.non"),
              "NOUN 201\r\n\r\n\r\n\r\nSIZE \r\nWEIGHT \r\nLOCATION \r\nLOCKED\r\nKEY \r\nPOINTS \r\n"
              "CAN_SHOOT\r\nNUM_SHOTS \r\nPOSITION \r\nEND_NOUN\r\n\r\nNOUN_DESCR "
              "201\r\n\r\nEND_NOUN_DESCR\r\n\r\n");
}

TEST(NounEditor, DescriptionBlocksInTheirOrderEachFramedByEmptyLines) {
    Desk desk;
    auto script = otherKeysScript();
    script[kPlayDescription] = "y*It hums.\r*END_PLAY_DESCR\r*\rx\r-+";
    script[kPlayDescription + 1] = "y*Made in \x9B caf\x82.\r+";
    script[kPlayDescription + 2] = "y+";
    script[kPlayDescription + 3] = "y*It gives.\r+";
    script[kPlayDescription + 4] = "y*Click.\r+";
    script[kNounDescription] = "*An old lamp.\r*END_NOUN_DESCR\r*END_NOUN\r+";
    type(desk, script);
    runNounEditor(desk.kit, kit::DisplayScheme::Colour);
    EXPECT_EQ(desk.file("201.non"),
              std::string(kHead) + "POINTS 5\r\nPOSITION on the table\r\nEND_NOUN\r\n" +
                  "\r\nPLAY_DESCR 201\r\nIt hums.\r\nEND_PLAY_DESCR\r\n\r\nEND_PLAY_DESCR\r\n\r\n"
                  "\r\nTEXT 201\r\nMade in \x9B caf\x82.\r\nEND_TEXT\r\n\r\n"
                  "\r\nPUSH_DESCR 201\r\nEND_PUSH_DESCR\r\n\r\n"
                  "\r\nPULL_DESCR 201\r\nIt gives.\r\nEND_PULL_DESCR\r\n\r\n"
                  "\r\nTURN_DESCR 201\r\nClick.\r\nEND_TURN_DESCR\r\n\r\n"
                  "\r\nNOUN_DESCR 201\r\nAn old lamp.\r\nEND_NOUN_DESCR\r\nEND_NOUN\r\n"
                  "END_NOUN_DESCR\r\n\r\n");
    EXPECT_EQ(desk.terminal.keysLeft(), 0u);
}

TEST(NounEditor, AnswersKeepTheirCodePage437Bytes) {
    Desk desk;
    auto script = otherKeysScript();
    script[1] = "caf\x82\r";
    script[2] = "\xE1ig\r";
    script[kPosition] = "\xAE under \xAF\r";
    script.resize(kOneOrMore);
    type(desk, script);
    runUntilScriptEnds(desk, runNounEditor);
    EXPECT_EQ(
        desk.file("201.non"),
        "NOUN 201\r\ncaf\x82\r\n\xE1ig\r\nA brass lamp.\r\nSIZE 2\r\nWEIGHT 1\r\nLOCATION 12\r\nPOINTS 5\r\n"
        "POSITION \xAE under \xAF\r\n");
}

TEST(NounEditor, CursorKeyAnswersWithZeroAndLeavesItsScanCodeForTheNextQuestion) {
    Desk desk;
    auto script = otherKeysScript();
    script.resize(kMove);
    type(desk, script);
    // Alt+2 gives 0 at the move question, then its scan code 121, the code of y, at the closable question.
    desk.terminal.extended(121);
    runUntilScriptEnds(desk, runNounEditor);
    EXPECT_EQ(desk.file("201.non"), std::string(kHead) + "CLOSABLE\r\n");
    EXPECT_EQ(rowsAboveCursor(desk, 5),
              (Rows{" Can you move the noun? (y/n).", "", " Is the noun closable? (y/n).", "",
                    " Is the noun closed? (y/n)."}));
}

TEST(NounEditor, CtrlBreakLeavesTheFileAsFarAsItWasWritten) {
    Desk desk;
    auto script = otherKeysScript();
    script.resize(kMove);
    type(desk, script);
    desk.terminal.ctrlBreak();
    EXPECT_THROW(runNounEditor(desk.kit, kit::DisplayScheme::Monochrome), kit::BreakStop);
    EXPECT_EQ(desk.file("201.non"), kHead);
}

}  // namespace
