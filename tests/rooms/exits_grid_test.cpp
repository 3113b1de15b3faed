/*
 * Plays scripted keys into the exits grid of the room editor and checks the lines written to the
 * room file, the notices, the state flags and the screens. Some tests run the grid alone through
 * GridDesk; others go through the whole room editor, where the room's number, its name and d come
 * before the grid's own keys. One screen is logged for each key press, taken before the key acts,
 * so an index into the log is a count of keys and shifts when a script changes. A script that ends
 * normally must carry its own way out: a key for each notice, then q and y or n.
 */
#include "rooms/exits_grid.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/stops.hpp"
#include "rooms/room_editor_state.hpp"
#include "tests/rooms/room_desk.hpp"

namespace {

using kit::Attribute;
using kit::DisplayScheme;
using rooms::RoomFlag;
using rooms_testing::attributeOf;
using rooms_testing::kBothSchemes;
using rooms_testing::kMakeSpecial;
using rooms_testing::kSpecialLines;
using rooms_testing::lineOf;
using rooms_testing::nameOf;
using rooms_testing::noticeOn;
using rooms_testing::Notices;
using rooms_testing::RoomDesk;

// Grid keys that finish the directions and open the grid again from the room menu, and their lines.
const std::string kFinishAndReturn = "qyd";
// END_ROOM is followed by an empty line. The d that opens the grid again adds nothing to the file.
const std::string kFinishLines = "END_ROOM\r\n\r\n";

/// The grid on its own, with a fresh state and an open room file.
struct GridDesk {
    // Must stay above roomFile: members are initialised in the order of their declaration, and
    // roomFile is opened through room.objectFiles.
    RoomDesk room;
    rooms::RoomEditorState state;
    kit::ObjectFile roomFile = room.objectFiles.open("room.dta");

    /// Runs the grid once on the keys; returns "" when it ended with every key used, else what went wrong.
    std::string run(DisplayScheme scheme, const std::string& keys) {
        // The whole script is queued before the grid starts, so the grid finds the answers to its
        // questions already typed.
        room.terminal.type(keys);
        try {
            rooms::runExitsGrid(room.ui, scheme, state, roomFile);
        } catch (const testing_support::ScriptExhausted& exhausted) {
            // A grid that asks for more keys than the script holds ends here. The text becomes the
            // return value, so the caller's comparison with "" fails and prints the reason.
            return exhausted.what();
        }
        // Leftover keys show that the grid ended sooner than the script expected, for example
        // because a question was not asked.
        return room.terminal.keysLeft() == 0 ? "" : "keys were left over";
    }
    // The name must match the one roomFile is opened with above.
    std::string file() const { return room.file("room.dta"); }
};

// Reads the picture from the first logged screen, the one waiting for q; the n then only answers
// the finish question so that the grid ends.
TEST(ExitsGrid, PictureInBothSchemes) {
    const char* const picture[] = {
        "",
        "   ╔══════════════════════════════════════════════════════════╗",
        "   ║                                A: Number of points.      ║",
        "   ║             NORTH              B: Room needs light.      ║",
        "   ║                                                          ║",
        "   ║               │                1: Enter.          │      ║",
        "   ║               │                2: Exit.          ─┴─     ║",
        "   ║               N                3: Northwest.    [U]p.    ║",
        "   ║   WEST <----W   E----> EAST    4: Northeast.             ║",
        "   ║               S                5: Southwest.    [D]own.  ║",
        "   ║               │                6: Southeast.     ─┬─     ║",
        "   ║               │                                   │      ║",
        "   ║                                7: Game is won here.      ║",
        "   ║             SOUTH              8: Game is lost here.     ║",
        "   ║                                                          ║",
        "   ╚══════════════════════════════════════════════════════════╝",
        "              P: Enter a special for this room.",
        "               Press Q to return to main menu.",
        "",
        "",
        "",
    };
    // Column and line count from 1, as on the screen.
    struct Code {
        int column, line;
        std::uint8_t code;
    };
    const Code codes[] = {
        {4, 5, 0xC9},   {5, 5, 0xCD},   {63, 5, 0xBB},  {4, 6, 0xBA},   {63, 18, 0xBA}, {4, 19, 0xC8},
        {62, 19, 0xCD}, {63, 19, 0xBC}, {20, 9, 0xB3},  {20, 15, 0xB3}, {55, 10, 0xC4}, {56, 10, 0xC1},
        {57, 10, 0xC4}, {56, 14, 0xC2}, {56, 15, 0xB3}, {64, 5, ' '},
    };
    for (const auto scheme : kBothSchemes) {
        SCOPED_TRACE(nameOf(scheme));
        GridDesk grid;
        EXPECT_EQ(grid.run(scheme, "qn"), "");
        const auto& screen = grid.room.log.screens().front();
        for (int line = 4; line <= 24; ++line) {
            EXPECT_EQ(lineOf(screen, line), picture[line - 4]) << "line " << line;
        }
        for (const auto& c : codes) {
            EXPECT_EQ(screen[c.line - 1][c.column - 1].code, c.code) << c.column << ", " << c.line;
        }
        const bool colour = scheme == DisplayScheme::Colour;
        // An Attribute is foreground, then background: 15 on 1 in colour, 0 on 7 in monochrome.
        const Attribute panel = colour ? Attribute{15, 1} : Attribute{0, 7};
        EXPECT_EQ(attributeOf(screen, 2, 4), panel);
        EXPECT_EQ(attributeOf(screen, 77, 23), panel);
        EXPECT_EQ(attributeOf(screen, 4, 5), panel);
        EXPECT_EQ(attributeOf(screen, 20, 9), panel);
        // The shadow falls one column right of the panel and one line below it. In monochrome the
        // surrounding screen has background 0 as well, so only the colour run tells the two apart.
        EXPECT_EQ(attributeOf(screen, 78, 5).background, 0);  // the shadow
        EXPECT_EQ(attributeOf(screen, 3, 24).background, 0);
        EXPECT_EQ(attributeOf(screen, 1, 1).background, colour ? 7 : 0);
        EXPECT_EQ(attributeOf(screen, 80, 25).background, colour ? 7 : 0);
    }
}

// One row of the table. The test plays before and then press in one room, and the file must hold
// beforeLines followed by pressLines after the room's own heading.
struct KeyCase {
    std::string cell;
    std::string before;  // grid keys that bring the room into its state
    std::string beforeLines;
    std::string press;  // the key, and the answers of its question
    std::string pressLines;
    // Notices of the whole run in the order shown, including one raised by the keys in before. The
    // order matters, because the lists are compared as they stand.
    Notices notices;
};

// The keyword ends in a space, so that keyword and answer joined make the whole line: "EXIT " and
// "13" give "EXIT 13".
struct DirectionKey {
    char key;
    const char* keyword;
};

// Every cell of the table of what one key does by the state of the room.
std::vector<KeyCase> keyCases() {
    // Each string of keys has the lines it writes beside it: s goes with sl, f with fl. A row that
    // uses one in before needs the other in beforeLines.
    const std::string s = kMakeSpecial, sl = kSpecialLines, f = kFinishAndReturn, fl = kFinishLines;
    // clang-format off
    std::vector<KeyCase> cases = {
        {"8 fresh", "", "", "8", "GAME_END\r\n", {}},
        {"8 again", "8", "GAME_END\r\n", "8", "", {"no-more-changes"}},
        {"8 after a special", s, sl, "8", "", {"no-more-changes"}},
        {"8 after finishing", f, fl, "8", "", {"no-more-changes"}},

        {"7 fresh", "", "", "7", "GAME_WIN\r\n", {}},
        {"7 again", "7", "GAME_WIN\r\n", "7", "", {"no-more-changes (win form)"}},
        {"7 after a special", s, sl, "7", "", {"no-more-changes (win form)"}},
        {"7 after finishing", f, fl, "7", "", {"no-more-changes (win form)"}},

        {"a fresh", "", "", "a25\r", "POINTS 25\r\n", {}},
        {"a again", "a25\r", "POINTS 25\r\n", "a", "", {"two-sets-of-points"}},
        {"a after a special", s, sl, "a", "", {"no-more-changes"}},
        {"a after points and a special", "a25\r" + s, "POINTS 25\r\n" + sl, "a", "",
         {"no-more-changes", "two-sets-of-points"}},
        {"a after finishing", f, fl, "a", "", {"no-more-changes"}},
        // Points answered without a digit write nothing: the key asks again.
        {"a answered with no number", "", "", "afive\r", "", {"no-points"}},
        {"a after an answer with no number", "a\r ", "", "a25\r", "POINTS 25\r\n", {"no-points"}},
        {"a after points and finishing", "a25\r" + f, "POINTS 25\r\n" + fl, "a", "",
         {"no-more-changes", "two-sets-of-points"}},

        {"b fresh", "", "", "b201\r", "LIGHT 201\r\n", {}},
        {"b again", "b201\r", "LIGHT 201\r\n", "b", "", {"two-light-sources"}},
        {"b after a special", s, sl, "b", "", {"no-more-changes"}},
        {"b after light and a special", "b201\r" + s, "LIGHT 201\r\n" + sl, "b", "",
         {"two-light-sources", "no-more-changes"}},
        {"b after finishing", f, fl, "b", "", {"no-more-changes"}},
        {"b after light and finishing", "b201\r" + f, "LIGHT 201\r\n" + fl, "b", "",
         {"two-light-sources", "no-more-changes"}},
        // So does the light's noun.
        {"b answered with no number", "", "", "blamp\r", "", {"no-light-noun"}},
        {"b after an answer with no number", "b\r ", "", "b201\r", "LIGHT 201\r\n", {"no-light-noun"}},

        {"p fresh", "", "", s, sl, {}},
        {"p after a special", s, sl, "p", "", {"no-more-specials"}},
        {"p after finishing", f, fl, "p", "", {"no-more-specials"}},
        {"p after a special and finishing", s + f, sl + fl, "p", "", {"no-more-specials"}},
        // A special's room answered without a digit makes no special: p asks again.
        {"p answered with no room number", "", "", "pabc\r", "", {"no-room-number"}},
        {"p after an answer with no room number", "pabc\r ", "", s, sl, {"no-room-number"}},

        {"1 fresh", "", "", "113\r", "ENTER 13\r\n", {}},
        {"1 again", "113\r", "ENTER 13\r\n", "1", "", {"already-set"}},
        {"1 after a special", s, sl, "113\r", "ENTER 13\r\n", {}},
        {"1 after Enter and a special", "113\r" + s, "ENTER 13\r\n" + sl, "1", "", {"already-set"}},
        {"1 after finishing", f, fl, "1", "", {"directions-finished"}},
        {"1 after Enter and finishing", "113\r" + f, "ENTER 13\r\n" + fl, "1", "",
         {"directions-finished", "already-set"}},
        // An exit's room answered without a digit writes nothing: the key asks again.
        {"1 answered with no room number", "", "", "1\r", "", {"no-room-number"}},
        {"1 after an answer with no room number", "1 \r ", "", "113\r", "ENTER 13\r\n", {"no-room-number"}},
    };
    // Key 1 has its own rows above because its notices come in another order: once Enter is set
    // and the directions are finished, it shows directions-finished before already-set, while
    // these eleven keys show already-set first.
    const DirectionKey directions[] = {
        {'2', "EXIT "}, {'3', "NORTHWEST "}, {'4', "NORTHEAST "}, {'5', "SOUTHWEST "},
        {'6', "SOUTHEAST "}, {'u', "UP "}, {'d', "DOWN "}, {'n', "NORTH "},
        {'s', "SOUTH "}, {'e', "EAST "}, {'w', "WEST "},
    };
    for (const auto& d : directions) {
        const std::string key(1, d.key);
        // For key 2 this makes the keys "213" and Enter, and the line "EXIT 13". The first 2 is
        // the grid key and only 13 is the answer.
        const std::string ask = key + "13\r", line = std::string(d.keyword) + "13\r\n";
        cases.push_back({key + " fresh", "", "", ask, line, {}});
        cases.push_back({key + " again", ask, line, key, "", {"already-set"}});
        // A special does not close the directions. Unlike 7, 8, a and b, which are refused after
        // one, a direction still writes its line.
        cases.push_back({key + " after a special", s, sl, ask, line, {}});
        cases.push_back({key + " after it and a special", ask + s, line + sl, key, "", {"already-set"}});
        // Finishing does close them: the key shows its notice at once and asks no question, so
        // press needs no answer.
        cases.push_back({key + " after finishing", f, fl, key, "", {"directions-finished"}});
        cases.push_back({key + " after it and finishing", ask + f, line + fl, key, "",
                         {"already-set", "directions-finished"}});
        cases.push_back({key + " answered with no room number", "", "", key + "north\r", "", {"no-room-number"}});
        // The space that ends before discards the notice of the empty answer. The same key then
        // asks again, since the refused answer did not mark the direction as set.
        cases.push_back({key + " after an answer with no room number", key + "\r ", "", ask, line,
                         {"no-room-number"}});
    }
    // clang-format on
    return cases;
}

// Goes through the whole room editor, because the rows that finish the directions leave the grid
// and need the room menu to open it again.
TEST(ExitsGrid, WhatEachKeyDoesByTheStateOfTheRoom) {
    const auto cases = keyCases();
    // Guards against lost rows: 38 are written out by hand, and eleven directions with eight rows
    // each add 88.
    ASSERT_EQ(cases.size(), 38u + 88u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        RoomDesk room;
        // One key discards each notice; then q and n leave the grid, and q the room menu.
        const std::string discards(c.notices.size(), ' ');
        // Rows whose before already discards a notice still get a space here for it. That spare
        // space reaches the grid as a key it does not know and only redraws it, so "a", Enter,
        // space, "a25", Enter, space still ends cleanly with qnq.
        EXPECT_EQ(
            room.runRoomEditor(DisplayScheme::Colour, "12\rCave\rd" + c.before + c.press + discards + "qnq"),
            "");
        // The file is named after the room's number, and the number and name typed first make its
        // two opening lines.
        EXPECT_EQ(room.file("12.dta"), "ROOM 12\r\nCave\r\n" + c.beforeLines + c.pressLines);
        EXPECT_EQ(room.noticesShown(), c.notices);
    }
}

// Answers each question with 13 in both schemes, then looks at the screens logged while the
// question was open.
TEST(ExitsGrid, QuestionsOfTheGrid) {
    struct Case {
        char key;
        const char* question;
        const char* keyword;
        // Both are screen lines counted from 1. The prompt usually stands two below the question,
        // with one empty line between them.
        int questionLine;
        int promptLine;
    };
    const Case cases[] = {
        {'1', "To which room does this path lead?", "ENTER ", 8, 10},
        {'2', "Which room does this take the player to.", "EXIT ", 8, 10},
        // The question fills its line, so its line end leaves an empty line.
        {'3', "After selecting Northwest which room is the player sent to.", "NORTHWEST ", 8, 11},
        {'4', "Which room does the NorthEast path lead.", "NORTHEAST ", 9, 11},
        {'5', "Which room does this path lead?", "SOUTHWEST ", 9, 11},
        {'6', "Which room does this path lead to?", "SOUTHEAST ", 9, 11},
        {'u', "Which room is above this one?", "UP ", 9, 11},
        {'d', "Which room is below this one?", "DOWN ", 9, 11},
        {'n', "Which room does this path go to.", "NORTH ", 9, 11},
        {'s', "Which room does this southern path go to?", "SOUTH ", 8, 10},
        {'e', "Which room is to the east of this one?", "EAST ", 9, 11},
        {'w', "To which room does this western exit go to?", "WEST ", 9, 11},
        {'a', "How many points are there for being here?", "POINTS ", 9, 11},
        {'b', "What is the number of the noun which provides the light?", "LIGHT ", 9, 11},
    };
    for (const auto scheme : kBothSchemes) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(nameOf(scheme)) + ", key " + c.key);
            GridDesk grid;
            EXPECT_EQ(grid.run(scheme, std::string(1, c.key) + "13\rqn"), "");
            EXPECT_EQ(grid.file(), std::string(c.keyword) + "13\r\n");
            const auto& screens = grid.room.log.screens();
            // Six keys make six screens: the grid key, 1, 3, Enter, q and n.
            ASSERT_EQ(screens.size(), 6u);
            const auto& asking = screens[1];  // the first key of the answer
            for (int line = 7; line <= 14; ++line) {
                const std::string expected = line == c.questionLine ? std::string("         ") + c.question
                                             : line == c.promptLine ? "         ."
                                                                    : "";
                EXPECT_EQ(lineOf(asking, line), expected) << "line " << line;
            }
            // This screen is logged before Enter acts, so both digits are already echoed after the
            // dot.
            EXPECT_EQ(lineOf(screens[3], c.promptLine), "         .13");  // the answer's Enter
            const bool colour = scheme == DisplayScheme::Colour;
            EXPECT_EQ(attributeOf(asking, 9, 7), colour ? (Attribute{15, 1}) : (Attribute{0, 7}));
            // Column 70 is the shadow just right of the panel, which starts at column 9.
            EXPECT_EQ(attributeOf(asking, 70, 8).background, 0);
            EXPECT_EQ(attributeOf(asking, 1, 1).background, colour ? 7 : 0);
        }
    }
}

// The compiler reads a number from its first digit; with none, it refuses POINTS and LIGHT, and it would take
// the room's own lines for an exit's message. An answer with a digit anywhere is written as typed.
TEST(ExitsGrid, ANumberIsWrittenOnlyWhenItsAnswerHoldsADigit) {
    struct Case {
        std::string keys;
        std::string lines;
        // Null means that the answer is accepted and lines are written; otherwise it is the one
        // notice expected.
        const char* refusal = nullptr;
    };
    const Case cases[] = {
        {"w\r", "", "no-room-number"},
        {"w   \r", "", "no-room-number"},
        {"whall\r", "", "no-room-number"},
        {"w-\r", "", "no-room-number"},
        {"wroom 13\r", "WEST room 13\r\n"},
        {"w0\r", "WEST 0\r\n"},
        {"pabc\r", "", "no-room-number"},
        {"px\r", "", "no-room-number"},
        {"p00\ryabra\r", "SPECIAL 00\r\nKEY 0\r\nROOM_SYNONYMS MAGIC_WORD abra\r\n"},
        {"proom 5\ryabra\r", "SPECIAL room 5\r\nKEY 0\r\nROOM_SYNONYMS MAGIC_WORD abra\r\n"},
        {"a\r", "", "no-points"},
        {"afive\r", "", "no-points"},
        {"a-5\r", "POINTS -5\r\n"},
        {"b\r", "", "no-light-noun"},
        {"blamp\r", "", "no-light-noun"},
        {"blamp 201\r", "LIGHT lamp 201\r\n"},
    };
    // Picks the flag from the first key of the script. Everything except p, a and b counts as
    // West, which holds only while w is the sole direction key in the cases.
    const auto flagOf = [](char key) {
        return key == 'p'   ? RoomFlag::SpecialMade
               : key == 'a' ? RoomFlag::PointsWritten
               : key == 'b' ? RoomFlag::LightWritten
                            : rooms::writtenFlag(rooms::Direction::West);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        GridDesk grid;
        // A refusal needs one more key to discard its notice before q can reach the grid.
        EXPECT_EQ(grid.run(DisplayScheme::Colour, c.keys + (c.refusal ? " " : "") + "qn"), "");
        EXPECT_EQ(grid.file(), c.lines);
        EXPECT_EQ(grid.room.noticesShown(), c.refusal ? Notices{c.refusal} : Notices{});
        // An accepted answer sets exactly one flag and a refused one leaves none. For p this means
        // that the flag, which is set before the room is asked for, has been taken back.
        EXPECT_EQ(grid.state.flags.count(), c.refusal ? 0u : 1u);
        EXPECT_EQ(grid.state.has(flagOf(c.keys[0])), c.refusal == nullptr);
    }
}

// The scripted keys go straight to runExitsGrid, because GridDesk::run takes only a string and
// cannot send an extended key. The check for leftover keys is therefore made here.
TEST(ExitsGrid, UpperCaseAndUnknownKeysOnlyRedrawTheGrid) {
    GridDesk grid;
    // The extended key arrives as a 0 and then its scan code, 59, and the grid knows neither.
    grid.room.terminal.type("ABPUDQNSEWX90 ").key(0).extended(59).type("qn");
    rooms::runExitsGrid(grid.room.ui, DisplayScheme::Colour, grid.state, grid.roomFile);
    EXPECT_EQ(grid.room.terminal.keysLeft(), 0u);
    EXPECT_EQ(grid.file(), "");
    EXPECT_EQ(grid.room.noticesShown(), Notices{});
    const auto& screens = grid.room.log.screens();
    // Fourteen typed characters, the key 0, the extended key, q and n make 18. An extended key
    // counts as one screen although it delivers two values.
    ASSERT_EQ(screens.size(), 18u);
    // The last screen is left out: it was logged at the n, when the finish question had already
    // replaced the grid.
    for (std::size_t i = 0; i + 1 < screens.size(); ++i) {
        EXPECT_EQ(lineOf(screens[i], 20), "              P: Enter a special for this room.") << "key " << i;
    }
}

TEST(ExitsGrid, WinAndLoseAreIndependent) {
    GridDesk grid;
    // The first 7 and 8 write their lines in the order pressed. The second 7 and the second 8 each
    // show a notice, and the space after each discards it.
    EXPECT_EQ(grid.run(DisplayScheme::Colour, "787 8 qn"), "");
    EXPECT_EQ(grid.file(), "GAME_WIN\r\nGAME_END\r\n");
    EXPECT_EQ(grid.room.noticesShown(), (Notices{"no-more-changes (win form)", "no-more-changes"}));
    EXPECT_TRUE(grid.state.has(RoomFlag::GameWinWritten));
    EXPECT_TRUE(grid.state.has(RoomFlag::GameEndWritten));
}

// The answer is compared with "0" as text, not as a number. An empty answer, "0", "-1", " 5", "+3"
// and "." do not sort after it and are asked again without a notice. "00" and "0 " do, being
// longer with the same start, and are taken as typed.
TEST(ExitsGrid, SpecialTargetIsAskedUntilItSortsAfterZero) {
    struct Case {
        const char* answers;
        const char* line;
    };
    // clang-format off
    const Case cases[] = {
        {"\r0\r-1\r 5\r5\r", "SPECIAL 5"},
        {"00\r", "SPECIAL 00"},
        {"0 \r", "SPECIAL 0 "},
        {"+3\r.\r999\r", "SPECIAL 999"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answers);
        GridDesk grid;
        EXPECT_EQ(grid.run(DisplayScheme::Monochrome, std::string("p") + c.answers + "yabra\rqn"), "");
        EXPECT_EQ(grid.file(), std::string(c.line) + "\r\nKEY 0\r\nROOM_SYNONYMS MAGIC_WORD abra\r\n");
        // Cuts off the eight characters of "SPECIAL ", leaving the target exactly as typed: the
        // row "0 " must keep its trailing space in the state too.
        EXPECT_EQ(grid.state.specialTarget, std::string(c.line).substr(8));
        EXPECT_TRUE(grid.state.has(RoomFlag::SpecialMade));
    }
}

TEST(ExitsGrid, SpecialQuestionIsWrittenAgainBelowARefusedAnswer) {
    GridDesk grid;
    EXPECT_EQ(grid.run(DisplayScheme::Colour, "p0\r40\ryabra\rqn"), "");
    const auto& screens = grid.room.log.screens();
    // Keys p, 0 and Enter come first, so index 3 is the screen waiting for the 4.
    const auto& second = screens[3];  // the first key of the second target
    EXPECT_EQ(lineOf(second, 5), "         Enter the number of the room which this special sends the");
    EXPECT_EQ(lineOf(second, 6), "         player to.");
    EXPECT_EQ(lineOf(second, 7), "");
    // The refused answer stays on the screen, and the repeated question starts on the very next
    // line, four lines below its first copy.
    EXPECT_EQ(lineOf(second, 8), "         .0");
    EXPECT_EQ(lineOf(second, 9), "         Enter the number of the room which this special sends the");
    EXPECT_EQ(lineOf(second, 10), "         player to.");
    EXPECT_EQ(lineOf(second, 11), "");
    EXPECT_EQ(lineOf(second, 12), "         .");
}

// The keys tried other than y, even a capital Y and Enter, lead to the noun and verb; the question
// is not asked again.
TEST(ExitsGrid, MagicWordOnlyOnLowerCaseY) {
    struct Case {
        std::string key;
        std::string lines;
    };
    // A noun key writes its number after KEY and the verb after CHANGE_LOCATION. A magic word
    // writes KEY 0 instead.
    const std::string nounAndVerb = "KEY 201\r\nROOM_SYNONYMS CHANGE_LOCATION go\r\n";
    const Case cases[] = {
        {"y", "KEY 0\r\nROOM_SYNONYMS MAGIC_WORD 201\r\n"},
        {"n", nounAndVerb},
        {"Y", nounAndVerb},
        {"x", nounAndVerb},
        {"\r", nounAndVerb},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        GridDesk grid;
        // After y the noun number is the magic word, and "go" goes to the grid as keys it does not know.
        EXPECT_EQ(grid.run(DisplayScheme::Colour, "p40\r" + c.key + "201\rgo\rqn"), "");
        EXPECT_EQ(grid.file(), "SPECIAL 40\r\n" + c.lines);
    }
}

// Its 0 is neither y nor n; its scan code, 72, is then typed into the noun's answer as an H.
TEST(ExitsGrid, ACursorKeyAtTheMagicWordQuestionLeadsToTheNoun) {
    GridDesk grid;
    // The noun's answer becomes H201. It sorts after "0", so it is accepted at once and written
    // with the H in front.
    grid.room.terminal.type("p40\r").extended(72).type("201\ropen\rqn");
    rooms::runExitsGrid(grid.room.ui, DisplayScheme::Colour, grid.state, grid.roomFile);
    EXPECT_EQ(grid.file(), "SPECIAL 40\r\nKEY H201\r\nROOM_SYNONYMS CHANGE_LOCATION open\r\n");
}

// In the first row an empty answer, "0", " 3" and "-2" are asked again until 201 sorts after "0".
// An empty verb or magic word is taken as it is, which leaves a line ending in the space after its
// keyword.
TEST(ExitsGrid, KeyNounIsAskedUntilItSortsAfterZeroButWordAndVerbAreNot) {
    struct Case {
        const char* keys;
        const char* lines;
    };
    const Case cases[] = {
        {"p40\rn\r0\r 3\r-2\r201\ropen\r", "SPECIAL 40\r\nKEY 201\r\nROOM_SYNONYMS CHANGE_LOCATION open\r\n"},
        {"p40\rn05\r\r", "SPECIAL 40\r\nKEY 05\r\nROOM_SYNONYMS CHANGE_LOCATION \r\n"},
        {"p40\ry\r", "SPECIAL 40\r\nKEY 0\r\nROOM_SYNONYMS MAGIC_WORD \r\n"},
        {"p40\ry 0\r", "SPECIAL 40\r\nKEY 0\r\nROOM_SYNONYMS MAGIC_WORD  0\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        GridDesk grid;
        EXPECT_EQ(grid.run(DisplayScheme::Monochrome, std::string(c.keys) + "qn"), "");
        EXPECT_EQ(grid.file(), c.lines);
    }
}

TEST(ExitsGrid, SpecialScreens) {
    for (const auto scheme : kBothSchemes) {
        SCOPED_TRACE(nameOf(scheme));
        GridDesk grid;
        EXPECT_EQ(grid.run(scheme, "p40\ryabra\rp qn"), "");
        const auto& screens = grid.room.log.screens();
        // Ten keys make the special, up to the Enter at index 9; the second p, the space that
        // discards its notice, q and n make 14.
        ASSERT_EQ(screens.size(), 14u);
        const auto& word = screens[9];  // the Enter of the magic word
        const char* const wordLines[] = {
            "",
            "         Enter the number of the room which this special sends the",
            "         player to.",
            "",
            "         .40",
            "",
            "          Do you wish to use a magic word? (y/n)",
            "",
            "          Please enter the word to use.",
            "          abra",
            "",
        };
        for (int line = 4; line <= 14; ++line) EXPECT_EQ(lineOf(word, line), wordLines[line - 4]) << line;
        const bool colour = scheme == DisplayScheme::Colour;
        // The special's panel has its own text colour, 3, where the grid and its questions use 15.
        const Attribute panel = colour ? Attribute{3, 1} : Attribute{0, 7};
        EXPECT_EQ(attributeOf(word, 9, 4), panel);
        EXPECT_EQ(attributeOf(word, 69, 19), panel);
        EXPECT_EQ(attributeOf(word, 10, 5), panel);
        EXPECT_EQ(attributeOf(word, 70, 5).background, 0);  // the shadow
        EXPECT_EQ(attributeOf(word, 10, 20).background, 0);
        EXPECT_EQ(attributeOf(word, 1, 1).background, colour ? 7 : 0);

        // The second p only shows its notice.
        EXPECT_EQ(grid.file(), kSpecialLines);
        EXPECT_EQ(grid.room.noticesShown(), Notices{"no-more-specials"});
    }
}

TEST(ExitsGrid, NounAndVerbScreenScrollsAtTheBottomOfItsArea) {
    GridDesk grid;
    // The noun 0 is refused once on purpose: the repeated question adds the lines that make the
    // text overflow its area.
    EXPECT_EQ(grid.run(DisplayScheme::Colour, "p40\rn0\r201\ropen\rqn"), "");
    const auto& verb = grid.room.log.screens()[15];  // the Enter of the verb
    const char* const lines[] = {
        "         Enter the number of the room which this special sends the",
        "         player to.",
        "",
        "         .40",
        "",
        "          Do you wish to use a magic word? (y/n)",
        "",
        "          Enter the noun number to use as the key.",
        "          0",
        "",
        "          Enter the noun number to use as the key.",
        "          201",
        "",
        "          Now enter the verb to use with the noun.",
    };
    // Fifteen lines in a text area of fourteen: the first line has scrolled out of it.
    for (int line = 5; line <= 17; ++line) EXPECT_EQ(lineOf(verb, line), lines[line - 4]) << line;
    EXPECT_EQ(lineOf(verb, 18), "          open");
}

// Stops the run in the middle of the room's number. The flag is then already set while the file is
// still empty, so the flag comes before the question and the lines come after it.
TEST(ExitsGrid, SpecialIsMadeBeforeItsFirstQuestion) {
    GridDesk grid;
    grid.room.terminal.type("p4").ctrlBreak();
    EXPECT_THROW(rooms::runExitsGrid(grid.room.ui, DisplayScheme::Colour, grid.state, grid.roomFile),
                 kit::BreakStop);
    EXPECT_TRUE(grid.state.has(RoomFlag::SpecialMade));
    EXPECT_EQ(grid.file(), "");
}

TEST(ExitsGrid, TextColourIsSetBackAfterTheSpecial) {
    for (const auto scheme : kBothSchemes) {
        SCOPED_TRACE(nameOf(scheme));
        GridDesk grid;
        EXPECT_EQ(grid.run(scheme, kMakeSpecial + "qn"), "");
        // The grid after the special is cleared in the text colour in force.
        const auto& after = grid.room.log.screens()[10];
        EXPECT_EQ(lineOf(after, 5), "   ╔══════════════════════════════════════════════════════════╗");
        const bool colour = scheme == DisplayScheme::Colour;
        EXPECT_EQ(attributeOf(after, 1, 1), colour ? (Attribute{15, 7}) : (Attribute{0, 0}));
    }
}

TEST(ExitsGrid, FinishQuestionTakesOnlyLowerCaseYOrN) {
    for (const auto scheme : kBothSchemes) {
        SCOPED_TRACE(nameOf(scheme));
        GridDesk grid;
        // Key q opens the question. Y, N, x and the extended key must leave it waiting, and only
        // the final n ends it.
        grid.room.terminal.type("n13\rqYNx").extended(72).type("n");
        rooms::runExitsGrid(grid.room.ui, scheme, grid.state, grid.roomFile);
        EXPECT_EQ(grid.room.terminal.keysLeft(), 0u);
        EXPECT_EQ(grid.file(), "NORTH 13\r\n");
        EXPECT_FALSE(grid.state.has(RoomFlag::DirectionsFinished));
        EXPECT_TRUE(grid.state.has(rooms::writtenFlag(rooms::Direction::North)));

        const auto& screens = grid.room.log.screens();
        ASSERT_EQ(screens.size(), 10u);
        // Screens 0 to 4 belong to the north exit and to q. From 5 on, each shows the question
        // before one of the five keys, so an ignored key that wrote or moved anything would show
        // here.
        for (std::size_t i = 5; i < screens.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(lineOf(screens[i], 8), "         Have you finished with all directional commands.");
            EXPECT_EQ(lineOf(screens[i], 9), "         Press Y or N only.");
            EXPECT_EQ(lineOf(screens[i], 10), "");
            EXPECT_EQ(lineOf(screens[i], 11), "");
            const bool colour = scheme == DisplayScheme::Colour;
            EXPECT_EQ(attributeOf(screens[i], 9, 7), colour ? (Attribute{15, 1}) : (Attribute{0, 7}));
        }
        // The n writes an empty line below the question.
        EXPECT_EQ(grid.room.console.cursor(), (kit::Position{10, 12}));
    }
}

// The y both writes the lines and leaves the grid, so the script needs no further key.
TEST(ExitsGrid, YFinishesTheDirections) {
    GridDesk grid;
    EXPECT_EQ(grid.run(DisplayScheme::Monochrome, "qy"), "");
    EXPECT_EQ(grid.file(), "END_ROOM\r\n\r\n");
    EXPECT_TRUE(grid.state.has(RoomFlag::DirectionsFinished));
}

TEST(ExitsGrid, NKeepsTheRoomAsItWas) {
    RoomDesk room;
    // The second visit finds north already set, so the flags outlast leaving the grid with n, and
    // south can still be added. Key 1 of the m menu then reports not-finished, as n wrote no
    // END_ROOM.
    EXPECT_EQ(room.runRoomEditor(DisplayScheme::Colour, "12\rCave\rdn13\rqndn s14\rqnm1 q"), "");
    EXPECT_EQ(room.file("12.dta"), "ROOM 12\r\nCave\r\nNORTH 13\r\nSOUTH 14\r\n");
    EXPECT_EQ(room.noticesShown(), (Notices{"already-set", "not-finished"}));
}

// Finishing does not close the q question. The three visits answer y, n and y, and only the two y
// answers write END_ROOM and its empty line.
TEST(ExitsGrid, EveryYWritesAnotherEndRoom) {
    RoomDesk room;
    EXPECT_EQ(room.runRoomEditor(DisplayScheme::Colour, "12\rCave\rdqydqndqyq"), "");
    EXPECT_EQ(room.file("12.dta"), "ROOM 12\r\nCave\r\nEND_ROOM\r\n\r\nEND_ROOM\r\n\r\n");
}

// Each script must raise exactly one notice, and the rest of its keys only set the room up and
// leave the editor again.
TEST(ExitsGrid, NoticePictures) {
    struct Case {
        const char* notice;
        const char* keys;  // after the room's number and name
        // Tells whether the notice drops a shadow. It differs even between the two forms of
        // no-more-changes: the one from 8 has none, the one from 7 has one.
        bool shadow;
        std::vector<std::string> lines;  // screen lines 7-14
        // Set for rows that run in the colour scheme alone; here that is special-not-yet.
        bool colourOnly = false;
    };
    // clang-format off
    const Case cases[] = {
        {"no-more-changes", "d88 qnq", false,
         {"", "", "         You cannot make any more changes.", "", "         Press a key to continue.", "", "",
          ""}},
        {"no-more-changes (win form)", "d77 qnq", true,
         {"", "", "          You cannot make any more changes.", "", "          Press a key to continue.", "", "",
          ""}},
        // Six lines in a text area of six: the last line end scrolls the area by one.
        {"two-sets-of-points", "da1\ra qnq", false,
         {"", "         You cannot have two sets of points for", "         a single room.", "",
          "         Press a key to continue.", "", "", ""}},
        {"two-light-sources", "db1\rb qnq", false,
         {"", "", "         You cannot have two light sources.", "", "         Press a key to continue.", "", "",
          ""}},
        {"no-more-specials", "dp4\ryx\rp qnq", true,
         {"", "", "", "         You cannot create any more specials.", "", "         Press a key to continue.", "",
          ""}},
        {"directions-finished", "dqydn qnq", true,
         {"", "", "        You cannot enter any more directional commands.",
          "        You have already announced to me that you have", "        finished with directional commands.",
          "", "        Press a key to continue.", ""}},
        {"already-set", "dn1\rn qnq", true,
         {"", "         You have already set this direction.", "",
          "         You cannot have one direction going to two rooms.", "", "         Press a key to continue.", "",
          ""}},
        // Six lines in a text area of six: the last line end scrolls the area by one.
        {"no-room-number", "dn\r qnq", true,
         {"", "         There is no room number in that answer.", "         Nothing is written: press the key again",
          "         to give the room's number.", "", "         Press a key to continue.", "", ""}},
        {"no-points", "da\r qnq", true,
         {"", "         There is no number of points in that answer.",
          "         Nothing is written: press the key again", "         to give the points.", "",
          "         Press a key to continue.", "", ""}},
        {"no-light-noun", "db\r qnq", true,
         {"", "         There is no noun number in that answer.", "         Nothing is written: press the key again",
          "         to give the number of the noun.", "", "         Press a key to continue.", "", ""}},
        {"not-finished", "m1 q", true,
         {"", "", "         You have not finished programing all", "         your directions yet.", "",
          "         Press a key to continue.", "", ""}},
        {"special-not-yet", "m3 q", true,
         {"", "", "         You cannot Enter a special description yet.", "", "         Press a key to continue.",
          "", "", ""},
         true},
    };
    // clang-format on
    for (const auto scheme : kBothSchemes) {
        for (const auto& c : cases) {
            if (c.colourOnly && scheme != DisplayScheme::Colour) continue;
            SCOPED_TRACE(std::string(nameOf(scheme)) + ", " + c.notice);
            RoomDesk room;
            EXPECT_EQ(room.runRoomEditor(scheme, std::string("12\rCave\r") + c.keys), "");
            const auto screens = room.noticeScreens();
            ASSERT_EQ(screens.size(), 1u);
            const auto& screen = screens.front();
            EXPECT_EQ(noticeOn(screen), c.notice);
            // Goes over all 25 lines and not just the notice's eight, so text of the grid or menu
            // left behind the notice fails the test.
            for (int line = 1; line <= 25; ++line) {
                const std::string expected = line >= 7 && line <= 14 ? c.lines[line - 7] : "";
                EXPECT_EQ(lineOf(screen, line), expected) << "line " << line;
            }
            const bool colour = scheme == DisplayScheme::Colour;
            const Attribute panel = colour ? Attribute{15, 4} : Attribute{0, 7};
            EXPECT_EQ(attributeOf(screen, 9, 7), panel);
            EXPECT_EQ(attributeOf(screen, 69, 14), panel);
            EXPECT_EQ(attributeOf(screen, 20, 10), panel);
            const int screenBackground = colour ? 7 : 0;
            // Without a shadow, the cells beside and below the panel must look like the rest of
            // the screen. In monochrome both values are 0, so these checks tell the two forms
            // apart only in colour.
            const int shadowBackground = c.shadow ? 0 : screenBackground;
            EXPECT_EQ(attributeOf(screen, 70, 8).background, shadowBackground);
            EXPECT_EQ(attributeOf(screen, 70, 15).background, shadowBackground);
            EXPECT_EQ(attributeOf(screen, 10, 15).background, shadowBackground);
            // The shadow is shifted one column right and one line down, so the cell right of the
            // panel's first line and the cell below its first column stay uncovered even when
            // there is a shadow.
            EXPECT_EQ(attributeOf(screen, 70, 7).background, screenBackground);
            EXPECT_EQ(attributeOf(screen, 9, 15).background, screenBackground);
        }
    }
}

}  // namespace
