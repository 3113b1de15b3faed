/*
 * Types whole sessions of the room editor as strings of keys and compares the room file byte for
 * byte, along with the screens logged at the key reads. A script answers the number and the name,
 * each closed by Enter, then works the menu bar: d opens the grid, m the description menu, and q
 * ends the session. In the grid a key such as n asks for its value, and q asks whether the
 * directions are finished. In a description + starts a line and - closes the block. Screens are
 * picked by counting keys, so a changed script shifts their indices.
 */
#include "rooms/room_editor.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "kit/stops.hpp"
#include "tests/rooms/room_desk.hpp"

namespace {

using kit::Attribute;
using kit::DisplayScheme;
using rooms_testing::attributeOf;
using rooms_testing::kBothSchemes;
using rooms_testing::kMakeSpecial;
using rooms_testing::kSpecialLines;
using rooms_testing::lineOf;
using rooms_testing::nameOf;
using rooms_testing::Notices;
using rooms_testing::RoomDesk;

TEST(RoomEditor, DarkCaveExampleInBothSchemes) {
    for (const auto scheme : kBothSchemes) {
        SCOPED_TRACE(nameOf(scheme));
        RoomDesk room;
        // b asks for the light and gives the LIGHT line; y at the finish question writes END_ROOM,
        // without which m1 would be refused.
        EXPECT_EQ(room.runRoomEditor(scheme, "12\rDark Cave\rdn13\re14\rb201\rqym1+A damp cave.\r-q"), "");
        // The END_ROOM part closes with an empty line and the description block opens with one,
        // hence the two empty lines between them.
        EXPECT_EQ(room.file("12.dta"),
                  "ROOM 12\r\nDark Cave\r\nNORTH 13\r\nEAST 14\r\nLIGHT 201\r\nEND_ROOM\r\n\r\n"
                  "\r\nROOM_DESCR 12\r\nA damp cave.\r\nEND_ROOM_DESCR\r\n\r\n");
        EXPECT_EQ(room.noticesShown(), Notices{});
    }
}

// The header needs only the two answers; END_ROOM comes from y at the grid's finish question,
// which is not reached here.
TEST(RoomEditor, QuitAtOnceLeavesTheHeaderAlone) {
    RoomDesk room;
    EXPECT_EQ(room.runRoomEditor(DisplayScheme::Monochrome, "12\rDark Cave\rq"), "");
    EXPECT_EQ(room.file("12.dta"), "ROOM 12\r\nDark Cave\r\n");
}

TEST(RoomEditor, AnswersAreTakenAsTypedEvenWhenEmpty) {
    struct Case {
        const char* keys;
        const char* fileName;
        const char* bytes;
    };
    // An empty name still gives its line, spaces at both ends stay, 00 is not shortened to 0, and
    // bytes above 127 reach the file unchanged.
    const Case cases[] = {
        {"12\r\rq", "12.dta", "ROOM 12\r\n\r\n"},
        {"250\r  Hall \rq", "250.dta", "ROOM 250\r\n  Hall \r\n"},
        {"00\rx\rq", "00.dta", "ROOM 00\r\nx\r\n"},
        {"cave\r\x82t\xE9\rq", "cave.dta", "ROOM cave\r\n\x82t\xE9\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        RoomDesk room;
        EXPECT_EQ(room.runRoomEditor(DisplayScheme::Colour, c.keys), "");
        EXPECT_EQ(room.file(c.fileName), c.bytes);
    }
}

// Enter alone would name the file ".dta", hidden from ls: the number is asked as the other editors ask
// theirs, again below the answer until it sorts after "0".
TEST(RoomEditor, NumberIsAskedUntilItSortsAfterZero) {
    struct Case {
        const char* answer;
        bool taken;
    };
    // The answers are compared as text: a space and a minus sign come before the digit 0, so " 12"
    // and -5 are refused. 0 does not sort after itself, but 00 does, being longer. Digits are not
    // required, as abc shows.
    const Case cases[] = {
        {"", false}, {"0", false}, {" 12", false}, {"-5", false}, {"00", true}, {"abc", true}, {"250", true},
    };
    for (const auto& [answer, taken] : cases) {
        SCOPED_TRACE(std::string("number \"") + answer + "\"");
        RoomDesk room;
        // A refused answer needs a second one, 9, before the name; after a taken one the name
        // follows at once.
        const std::string keys = std::string(answer) + "\r" + (taken ? "" : "9\r") + "Hall\rq";
        EXPECT_EQ(room.runRoomEditor(DisplayScheme::Colour, keys), "");
        const std::string number = taken ? answer : "9";
        EXPECT_EQ(room.file(number + ".dta"), "ROOM " + number + "\r\nHall\r\n");
        if (!taken) {
            EXPECT_EQ(room.file(std::string(answer) + ".dta"), "<missing>");
            // The question below the answer refused.
            EXPECT_EQ(lineOf(room.log.screens()[1 + std::string(answer).size()], 13), "         .");
        }
    }
}

TEST(RoomEditor, OpeningQuestionsUseTheDotPrompt) {
    for (const auto scheme : kBothSchemes) {
        SCOPED_TRACE(nameOf(scheme));
        RoomDesk room;
        EXPECT_EQ(room.runRoomEditor(scheme, "12\rDark Cave\rq"), "");
        const auto& screens = room.log.screens();
        // Three keys for 12 and Enter, ten for the name and Enter, one for q. So screen 3 is the
        // first of the name and screen 12 its Enter.
        ASSERT_EQ(screens.size(), 14u);
        // The first key of the number.
        EXPECT_EQ(lineOf(screens[0], 8), "         Please enter the room number (2-199).");
        EXPECT_EQ(lineOf(screens[0], 9), "");
        EXPECT_EQ(lineOf(screens[0], 10), "         .");
        EXPECT_EQ(screens[0][9][9].code, '.');
        // The first key of the name: the text area has scrolled by one line.
        EXPECT_EQ(lineOf(screens[3], 8), "");
        EXPECT_EQ(lineOf(screens[3], 9), "         .12");
        EXPECT_EQ(lineOf(screens[3], 10), "");
        EXPECT_EQ(lineOf(screens[3], 11), "         Now enter the name of the room.");
        EXPECT_EQ(lineOf(screens[3], 12), "");
        EXPECT_EQ(lineOf(screens[3], 13), "         .");
        // The Enter of the name: the answer follows the "." on its line.
        EXPECT_EQ(lineOf(screens[12], 13), "         .Dark Cave");

        const bool colour = scheme == DisplayScheme::Colour;
        EXPECT_EQ(attributeOf(screens[0], 9, 7), colour ? (Attribute{15, 1}) : (Attribute{0, 7}));
        EXPECT_EQ(attributeOf(screens[0], 68, 13), colour ? (Attribute{15, 1}) : (Attribute{0, 7}));
        EXPECT_EQ(attributeOf(screens[0], 70, 8).background, 0);   // the shadow
        EXPECT_EQ(attributeOf(screens[0], 10, 15).background, 0);  // the shadow
        // Monochrome has background 0 outside the panel as well, so only the colour scheme tells
        // the shadow from its surroundings.
        EXPECT_EQ(attributeOf(screens[0], 1, 1).background, colour ? 7 : 0);
        EXPECT_EQ(attributeOf(screens[0], 71, 8).background, colour ? 7 : 0);
    }
}

TEST(RoomEditor, MenuBarHighlightsItsLettersInTheColourSchemeOnly) {
    for (const auto scheme : kBothSchemes) {
        SCOPED_TRACE(nameOf(scheme));
        RoomDesk room;
        EXPECT_EQ(room.runRoomEditor(scheme, "12\rDark Cave\rq"), "");
        // The last screen is the one on which q was typed, and that is the menu bar.
        const auto& bar = room.log.screens().back();
        EXPECT_EQ(lineOf(bar, 5), "        Directions.               Miscellaneous.            Quit.");
        EXPECT_EQ(lineOf(bar, 6), "");
        EXPECT_EQ(lineOf(bar, 7), "");
        const bool colour = scheme == DisplayScheme::Colour;
        const Attribute text = colour ? Attribute{15, 1} : Attribute{0, 7};
        // In monochrome this equals the plain text, so there the two loops below check that no
        // letter stands out.
        const Attribute highlight = colour ? Attribute{3, 1} : Attribute{0, 7};
        // The first letters stand at columns 9, 35 and 61; columns 5 and 8, in the blanks before
        // Directions, carry the highlight as well.
        for (int column : {5, 8, 9, 35, 61}) {
            SCOPED_TRACE(column);
            EXPECT_EQ(attributeOf(bar, column, 5), highlight);
        }
        // The cells on both sides of M and Q and the one after D must stay plain, so the highlight
        // cannot spill over into the words.
        for (int column : {10, 34, 36, 60, 62, 65}) {
            SCOPED_TRACE(column);
            EXPECT_EQ(attributeOf(bar, column, 5), text);
        }
        EXPECT_EQ(attributeOf(bar, 4, 4).background, colour ? 1 : 7);
        EXPECT_EQ(attributeOf(bar, 75, 5).background, 0);  // the shadow
        EXPECT_EQ(attributeOf(bar, 5, 7).background, 0);
        EXPECT_EQ(attributeOf(bar, 1, 1).background, colour ? 7 : 0);
    }
}

TEST(RoomEditor, UpperCaseAndUnknownKeysOnlyRedrawTheMenuBar) {
    RoomDesk room;
    // The key string of `RoomDesk::runRoomEditor` has no way to give an extended key, so the
    // script is typed into the terminal and the editor called directly.
    room.terminal.type("12\rDark Cave\rDMQx+1").extended(72).type("q");
    rooms::runRoomEditor(room.ui, room.objectFiles, DisplayScheme::Colour);
    EXPECT_EQ(room.file("12.dta"), "ROOM 12\r\nDark Cave\r\n");
    const auto& screens = room.log.screens();
    // Thirteen keys for the answers, then eight for the menu: the cursor key's scan code is the console's.
    ASSERT_EQ(screens.size(), 13u + 8u);
    for (std::size_t i = 13; i < screens.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lineOf(screens[i], 5), "        Directions.               Miscellaneous.            Quit.");
        EXPECT_EQ(lineOf(screens[i], 11), "");
    }
    EXPECT_EQ(room.noticesShown(), Notices{});
}

TEST(RoomEditor, DescriptionMenuIsDrawnOverTheMenuBar) {
    for (const auto scheme : kBothSchemes) {
        SCOPED_TRACE(nameOf(scheme));
        RoomDesk room;
        EXPECT_EQ(room.runRoomEditor(scheme, "12\rDark Cave\rmxq"), "");
        // Of the keys mxq, x is read with the description menu open and q on the menu bar again,
        // so the menu is the last screen but one.
        const auto& menu = room.log.screens()[room.log.screens().size() - 2];
        EXPECT_EQ(lineOf(menu, 5), "        Directions.               Miscellaneous.            Quit.");
        EXPECT_EQ(lineOf(menu, 10), "");
        EXPECT_EQ(lineOf(menu, 11), "  1 Give room description.");
        EXPECT_EQ(lineOf(menu, 12), "  2 Give room help.");
        EXPECT_EQ(lineOf(menu, 13), "  3 Give Special Description.");
        EXPECT_EQ(lineOf(menu, 14), "");
        const bool colour = scheme == DisplayScheme::Colour;
        EXPECT_EQ(attributeOf(menu, 2, 10), colour ? (Attribute{15, 2}) : (Attribute{0, 7}));
        EXPECT_EQ(attributeOf(menu, 77, 15), colour ? (Attribute{15, 2}) : (Attribute{0, 7}));
        EXPECT_EQ(attributeOf(menu, 3, 11), colour ? (Attribute{15, 2}) : (Attribute{0, 7}));
        EXPECT_EQ(attributeOf(menu, 78, 11).background, 0);  // the shadow
        EXPECT_EQ(attributeOf(menu, 3, 16).background, 0);
        EXPECT_EQ(attributeOf(menu, 9, 5), colour ? (Attribute{3, 1}) : (Attribute{0, 7}));
        EXPECT_EQ(room.file("12.dta"), "ROOM 12\r\nDark Cave\r\n");
    }
}

TEST(RoomEditor, DescriptionMenuKeysByStateAndScheme) {
    // How far the grid was taken before m: not opened; a special made but the finish question
    // answered n; finished without a special; finished with one.
    enum class State { Fresh, SpecialMade, Finished, FinishedWithSpecial };
    struct Case {
        State state;
        // The space at the end answers the notice where there is one; elsewhere it has to pass
        // without touching the file.
        const char* keys;  // after m
        const char* writes;
        Notices monochrome;
        Notices colour;
    };
    // Keys 1 and 2 need finished directions in both schemes. Key 3 writes only when the directions
    // are finished and a special exists; its notice comes up only in colour, and only when neither
    // is the case.
    const Notices none;
    const Notices notFinished{"not-finished"};
    // clang-format off
    const Case cases[] = {
        {State::Fresh, "1 ", "", notFinished, notFinished},
        {State::Fresh, "2 ", "", notFinished, notFinished},
        {State::Fresh, "3 ", "", none, {"special-not-yet"}},
        {State::Fresh, "4 ", "", none, none},
        {State::SpecialMade, "1 ", "", notFinished, notFinished},
        {State::SpecialMade, "2 ", "", notFinished, notFinished},
        {State::SpecialMade, "3 ", "", none, none},
        {State::Finished, "1+Dark.\r-", "\r\nROOM_DESCR 12\r\nDark.\r\nEND_ROOM_DESCR\r\n\r\n", none, none},
        {State::Finished, "2+Dig.\r-", "\r\nHELP  12\r\nDig.\r\nEND_HELP\r\n\r\n", none, none},
        {State::Finished, "3 ", "", none, none},
        {State::Finished, "x ", "", none, none},
        {State::FinishedWithSpecial, "1-", "\r\nROOM_DESCR 12\r\nEND_ROOM_DESCR\r\n\r\n", none, none},
        {State::FinishedWithSpecial, "3+Out.\r-", "\r\nSPECIAL  40\r\nOut.\r\nEND_SPECIAL\r\n\r\n", none, none},
        {State::FinishedWithSpecial, "Q ", "", none, none},
    };
    // clang-format on
    for (const auto scheme : kBothSchemes) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(nameOf(scheme)) + ", state " +
                         std::to_string(static_cast<int>(c.state)) + ", m then " + c.keys);
            std::string keys = "12\rCave\r";
            std::string lines = "ROOM 12\r\nCave\r\n";
            if (c.state == State::SpecialMade || c.state == State::FinishedWithSpecial) {
                // Answering n keeps the special's lines but leaves END_ROOM out, so the room still
                // counts as unfinished.
                keys += "d" + kMakeSpecial + (c.state == State::SpecialMade ? "qn" : "qy");
                lines += kSpecialLines;
            }
            // The grid can be finished without a single answer; the file then goes from the name
            // straight to END_ROOM.
            if (c.state == State::Finished) keys += "dqy";
            if (c.state != State::Fresh && c.state != State::SpecialMade) lines += "END_ROOM\r\n\r\n";
            RoomDesk room;
            EXPECT_EQ(room.runRoomEditor(scheme, keys + "m" + c.keys + "q"), "");
            // The whole file is compared, so a key that is refused or unknown must leave no trace
            // in it either.
            EXPECT_EQ(room.file("12.dta"), lines + c.writes);
            EXPECT_EQ(room.noticesShown(), scheme == DisplayScheme::Colour ? c.colour : c.monochrome);
        }
    }
}

TEST(RoomEditor, DescriptionBlocksCanBeTakenAgainAndHoldAnyText) {
    RoomDesk room;
    // While a block waits for + or -, the keys x, q, 1 and Esc do nothing. After that, + with
    // Enter alone gives an empty line, and END_ROOM_DESCR typed after + is taken as text.
    EXPECT_EQ(room.runRoomEditor(DisplayScheme::Monochrome,
                                 "12\rCave\rdqy"
                                 "m1+First.\r-"
                                 "m1xq1\x1B+\r+END_ROOM_DESCR\r-"
                                 "m2-m2+ Dig here.\r-q"),
              "");
    // A block taken again is added at the end, even an empty one, and the earlier ones stay. The
    // typed END_ROOM_DESCR is written as it is, so the second block shows that line twice.
    EXPECT_EQ(room.file("12.dta"),
              "ROOM 12\r\nCave\r\nEND_ROOM\r\n\r\n"
              "\r\nROOM_DESCR 12\r\nFirst.\r\nEND_ROOM_DESCR\r\n\r\n"
              "\r\nROOM_DESCR 12\r\n\r\nEND_ROOM_DESCR\r\nEND_ROOM_DESCR\r\n\r\n"
              "\r\nHELP  12\r\nEND_HELP\r\n\r\n"
              "\r\nHELP  12\r\n Dig here.\r\nEND_HELP\r\n\r\n");
}

// The special's block takes its number from the target, 40, while the help takes the room's, 12.
// Its opening line has two spaces before the number, where the grid's own SPECIAL line has one.
TEST(RoomEditor, SpecialDescriptionOpensWithTheSpecialTarget) {
    RoomDesk room;
    EXPECT_EQ(
        room.runRoomEditor(DisplayScheme::Colour, "12\rCave\rd" + kMakeSpecial + "qym3+Beyond.\r-m3-m2-q"),
        "");
    // The blocks stand in the order in which they were typed, so the help follows both special
    // blocks.
    EXPECT_EQ(room.file("12.dta"), "ROOM 12\r\nCave\r\n" + kSpecialLines +
                                       "END_ROOM\r\n\r\n"
                                       "\r\nSPECIAL  40\r\nBeyond.\r\nEND_SPECIAL\r\n\r\n"
                                       "\r\nSPECIAL  40\r\nEND_SPECIAL\r\n\r\n"
                                       "\r\nHELP  12\r\nEND_HELP\r\n\r\n");
}

TEST(RoomEditor, DescriptionBlockScreens) {
    struct Case {
        // The key of the description menu that opens the block.
        char key;
        std::vector<std::string> lines;  // screen lines 10-17 when the block's last key is read
        int left, top, right, bottom;    // the panel
    };
    // clang-format off
    const Case cases[] = {
        {'1',
         {"",
          "  Enter the description line by line. Once you reach the end",
          "  of a line press enter. To do another line press +.",
          "  To finish press -.",
          "",
          "   A line.",
          "",
          ""},
         2, 10, 78, 20},
        // The first instruction fills its line, so the line end after it leaves an empty line.
        {'2',
         {"",
          "          Enter the help description line by line. Once you reach the",
          "",
          "          end of a line press enter. To do another line press +.",
          "          To finish press -.",
          "",
          "           A line.",
          ""},
         10, 10, 70, 20},
        {'3',
         {"",
          "          Enter the special description line by line. Once you reach",
          "          the end of a line press enter. To do another line press +.",
          "          To finish press -.",
          "",
          "           A line.",
          "",
          ""},
         10, 10, 70, 20},
    };
    // clang-format on
    for (const auto scheme : kBothSchemes) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(nameOf(scheme)) + ", key " + c.key);
            RoomDesk room;
            EXPECT_EQ(
                room.runRoomEditor(scheme, "12\rCave\rd" + kMakeSpecial + "qym" + c.key + "+A line.\r-q"),
                "");
            const auto& screens = room.log.screens();
            // The script ends with - and q, so the last screen but one is the block as - is read,
            // with the typed line still on it.
            const auto& block = screens[screens.size() - 2];
            for (int line = 10; line <= 17; ++line) {
                EXPECT_EQ(lineOf(block, line), c.lines[line - 10]) << "line " << line;
            }
            const bool colour = scheme == DisplayScheme::Colour;
            const Attribute panel = colour ? Attribute{14, 2} : Attribute{0, 7};
            EXPECT_EQ(attributeOf(block, c.left, c.top), panel);
            EXPECT_EQ(attributeOf(block, c.right, c.bottom), panel);
            EXPECT_EQ(attributeOf(block, c.left + 2, c.top + 1), panel);
            EXPECT_EQ(attributeOf(block, c.right + 1, c.top + 1).background, 0);  // the shadow
            EXPECT_EQ(attributeOf(block, c.left + 1, c.bottom + 1).background, 0);
            EXPECT_EQ(attributeOf(block, 1, 1).background, colour ? 7 : 0);
            EXPECT_EQ(lineOf(block, 5), "");  // the screen was cleared
        }
    }
}

TEST(RoomEditor, ASecondRunReplacesTheFile) {
    RoomDesk room;
    // This file is the longer of the two, so a line of it left behind by the second run would show
    // in the comparison.
    EXPECT_EQ(room.runRoomEditor(DisplayScheme::Colour, "12\rDark Cave\rdn13\r78qyq"), "");
    EXPECT_EQ(room.runRoomEditor(DisplayScheme::Colour, "12\rBright Cave\rq"), "");
    EXPECT_EQ(room.file("12.dta"), "ROOM 12\r\nBright Cave\r\n");
}

TEST(RoomEditor, ANewRunStartsWithEveryFlagCleared) {
    RoomDesk room;
    // Sets a direction, the points, both game markers and a special, all of which the second run
    // sets again with the same editor objects.
    EXPECT_EQ(room.runRoomEditor(DisplayScheme::Colour, "12\rCave\rdn1\ra5\r78" + kMakeSpecial + "qyq"), "");
    EXPECT_EQ(room.runRoomEditor(DisplayScheme::Colour, "13\rHall\rdn2\ra6\r78" + kMakeSpecial + "qym3-q"),
              "");
    EXPECT_EQ(room.file("13.dta"), "ROOM 13\r\nHall\r\nNORTH 2\r\nPOINTS 6\r\nGAME_WIN\r\nGAME_END\r\n" +
                                       kSpecialLines +
                                       "END_ROOM\r\n\r\n\r\nSPECIAL  40\r\nEND_SPECIAL\r\n\r\n");
    // The log covers both runs, so a flag carried over from the first could show here as a notice
    // such as already-set.
    EXPECT_EQ(room.noticesShown(), Notices{});
}

TEST(RoomEditor, ARoomNumberThatNamesAFolderIsAskedAgain) {
    RoomDesk room;
    // Room 12 of the folder above would be written there: the answer is asked for again, and no file is
    // made of it.
    room.terminal.type("../12\r");
    // These keys queue behind ../12, so 12 answers the repeated question. Had the first answer
    // been taken, 12 would have become the room's name.
    EXPECT_EQ(room.runRoomEditor(DisplayScheme::Colour, "12\rCave\rq"), "");
    EXPECT_EQ(room.desk.files.names(), (std::vector<std::string>{"12.dta"}));
    EXPECT_EQ(room.file("12.dta"), "ROOM 12\r\nCave\r\n");
}

TEST(RoomEditor, AFileThatCannotBeCreatedStopsTheProgram) {
    RoomDesk room;
    room.desk.files.failCreate(1, ENOENT);
    room.terminal.type("12\rCave\r");
    try {
        rooms::runRoomEditor(room.ui, room.objectFiles, DisplayScheme::Monochrome);
        // Without this, a run that returned normally would skip the check of the stop code and go
        // unnoticed there.
        ADD_FAILURE() << "the editor went on";
    } catch (const kit::RuntimeErrorStop& stop) {
        EXPECT_EQ(stop.code, 3);
    }
    // Both answers have been read by the time the creation fails, so the file is not opened before
    // the name is in.
    EXPECT_EQ(room.terminal.keysLeft(), 0u);
}

TEST(RoomEditor, AFailedWriteStopsTheProgramAndKeepsTheLinesBeforeIt) {
    RoomDesk room;
    // Each line of the file is one write: ROOM 12, Cave and NORTH 13 are the first three, so EAST
    // 14 is the one that fails.
    room.desk.files.failWrite(4, ENOSPC);
    room.terminal.type("12\rCave\rdn13\re14\r");
    try {
        rooms::runRoomEditor(room.ui, room.objectFiles, DisplayScheme::Colour);
        ADD_FAILURE() << "the editor went on";
    } catch (const kit::RuntimeErrorStop& stop) {
        EXPECT_EQ(stop.code, 101);
    }
    // Lines go out as their answers are given, so those before the failure are already in the
    // file, with no END_ROOM after them.
    EXPECT_EQ(room.file("12.dta"), "ROOM 12\r\nCave\r\nNORTH 13\r\n");
}

}  // namespace
