// The room editor and its grid on a room's old file (the designer's --edit): every answer kept gives the
// old file byte for byte, one changed the old file with that change alone; the grid lists the old
// exits and properties that its keys offer again, and q keeps those left.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rooms/room_editor.hpp"
#include "tests/rooms/room_desk.hpp"
#include "tests/support/golden_objects.hpp"

namespace {

using kit::DisplayScheme;
using rooms_testing::kBothSchemes;
using rooms_testing::lineOf;
using rooms_testing::nameOf;
using rooms_testing::Notices;
using rooms_testing::RoomDesk;
using testing_support::MemoryFileSystem;

/// A room as the room editor writes it for the keys.
std::string written(const std::string& keys, const std::string& name) {
    RoomDesk room;
    EXPECT_EQ(room.runRoomEditor(DisplayScheme::Monochrome, keys), "");
    return room.file(name);
}

/// A room desk whose directory holds the old file.
struct OldRoomDesk : RoomDesk {
    OldRoomDesk(const std::string& fileName, const std::string& bytes) : name(fileName) {
        desk.files.putFile(std::string(MemoryFileSystem::kStartDirectory) + "/" + name, bytes);
    }
    std::string revised(DisplayScheme scheme, const std::string& keys) {
        EXPECT_EQ(reviseRoom(scheme, keys), "");
        return file(name);
    }
    std::string name;
};

// Room 12 of the README; a room with every kind of grid line and text, its special's text first; and a
// room left without END_ROOM.
const std::string kDarkCaveKeys = "12\rDark Cave\rdn13\re14\rb201\rqym1+A damp cave.\r-q";
const std::string kVaultKeys =
    "40\rVault\rd78a25\ru18\rp13\rn250\rrub\rs12\rqy"
    "m3+Gold.\r-m1-m2+Help me.\r+Twice.\r-m1+Again.\r-q";
const std::string kHallKeys = "2\rHall\rdn3\rqnq";

/// What a screen line shows right of the grid's picture, from column 65.
std::string rightOfThePicture(const kit::ScreenCells& cells, int line) {
    std::string text;
    for (int column = 65; column <= kit::kColumns; ++column)
        text += static_cast<char>(cells[line - 1][column - 1].code);
    return text.erase(text.find_last_not_of(' ') + 1);
}

TEST(RoomRevision, EveryAnswerKeptGivesTheOldFileByteForByte) {
    std::vector<testing_support::GoldenObject> rooms = {
        {.name = "12.dta", .bytes = written(kDarkCaveKeys, "12.dta")},
        {.name = "40.dta", .bytes = written(kVaultKeys, "40.dta")},
        {.name = "2.dta", .bytes = written(kHallKeys, "2.dta")},
        // A help whose text reads like its END_HELP and then like the opening of a special's text.
        {.name = "41.dta", .bytes = written("41\rHall\rdqym2+Hel.\r+END_HELP\r+SPECIAL in.\r-q", "41.dta")},
    };
    for (auto& golden : testing_support::goldenObjects()) {
        if (golden.name.ends_with(".dta")) rooms.push_back(std::move(golden));
    }
    ASSERT_GT(rooms.size(), 100u);
    for (const auto& old : rooms) {
        const std::string number = old.name.substr(0, old.name.find('.'));
        // Only the number and Enter for the name; then q in the room menu, or after the grid's q and Enter
        // at its finish question.
        for (const std::string& keys : {number + "\r\rq", number + "\r\rdq\rq"}) {
            SCOPED_TRACE(old.game + " " + old.name + ", keys " + keys + ":\n" + old.bytes);
            OldRoomDesk room(old.name, old.bytes);
            EXPECT_EQ(room.revised(DisplayScheme::Colour, keys), old.bytes);
            EXPECT_EQ(room.file(old.name + ".~1~"), old.bytes);
            EXPECT_EQ(room.noticesShown(), Notices{});
        }
    }
}

TEST(RoomRevision, OneAnswerChangedGivesTheOldFileWithThatChangeAlone) {
    struct Case {
        const char* what;
        std::string keys;  // after the number
        std::string from;
        std::string to;
        Notices notices = {};
    };
    const std::string esc = "\x1b";
    const Case cases[] = {
        {"the name", esc + "Crypt\rq", "Vault\r\n", "Crypt\r\n"},
        {"an exit", "\rdu" + esc + "19\rq\rq", "UP 18\r\n", "UP 19\r\n"},
        {"an exit taken out", "\rdu" + esc + "\r q\rq", "UP 18\r\n", "", {"no-room-number"}},
        {"an exit added, before the old lines left", "\rdn41\rq\rq", "Vault\r\n", "Vault\r\nNORTH 41\r\n"},
        {"the points", "\rda\b0\rq\rq", "POINTS 25\r\n", "POINTS 20\r\n"},
        {"the points answered without a digit, then anew",
         "\rda" + esc + "many\r a30\rq\rq",
         "POINTS 25\r\n",
         "POINTS 30\r\n",
         {"no-points"}},
        {"a marker taken out", "\rd7nq\rq", "GAME_WIN\r\n", ""},
        {"a marker kept by Enter", "\rd7\rq\rq", "", ""},
        {"the special's key noun", "\rdp\r\r\b1\r\rq\rq", "KEY 250\r\n", "KEY 251\r\n"},
        {"the special's magic word instead", "\rdp\ryabra\rq\rq",
         "KEY 250\r\nROOM_SYNONYMS CHANGE_LOCATION rub\r\n", "KEY 0\r\nROOM_SYNONYMS MAGIC_WORD abra\r\n"},
        {"the first room description typed anew", "\rdq\rm1+Dust.\r-q",
         "\r\nROOM_DESCR 40\r\nEND_ROOM_DESCR\r\n", "\r\nROOM_DESCR 40\r\nDust.\r\nEND_ROOM_DESCR\r\n"},
        {"the help's lines kept", "\rdq\rm2\rq", "", ""},
        {"the second room description closed empty", "\rdq\rm1\rm1-q", "Again.\r\n", ""},
        {"the directions left unfinished keep END_ROOM", "\rdqnq", "", ""},
    };
    const std::string old = written(kVaultKeys, "40.dta");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(old.find(c.from), std::string::npos) << old;
        std::string expected = old;
        expected.replace(old.find(c.from), c.from.size(), c.to);
        OldRoomDesk room("40.dta", old);
        EXPECT_EQ(room.revised(DisplayScheme::Monochrome, "40\r" + c.keys), expected);
        EXPECT_EQ(room.noticesShown(), c.notices);
    }
}

TEST(RoomRevision, TheGridListsTheOldAnswersItsKeysOfferAtItsRight) {
    const std::string old = written(kVaultKeys, "40.dta");
    for (const auto scheme : kBothSchemes) {
        SCOPED_TRACE(nameOf(scheme));
        OldRoomDesk room("40.dta", old);
        // u asks Up, its old room in the line; the lines before it are kept and leave the list.
        EXPECT_NE(room.revised(scheme, "40\r\rdu\rq\rq"), "");
        const auto& screens = room.log.screens();
        const auto& grid = screens[5];  // the grid's first key
        const char* const list[] = {"Old answers", "7: GAME_WIN", "8: GAME_END", "a: 25",
                                    "u: 18",       "p: 13",       "s: 12",       ""};
        for (int i = 0; i < 8; ++i) EXPECT_EQ(rightOfThePicture(grid, 5 + i), list[i]) << "line " << 5 + i;
        EXPECT_EQ(lineOf(grid, 22), "   Each key at the right offers its old answer; q keeps them.");
        const bool colour = scheme == DisplayScheme::Colour;
        EXPECT_EQ(rooms_testing::attributeOf(grid, 65, 6),
                  colour ? (kit::Attribute{15, 1}) : (kit::Attribute{0, 7}));

        const auto& up = screens[6];  // the question of Up, its old room in its line
        EXPECT_EQ(lineOf(up, 9), "         Which room is above this one?");
        EXPECT_EQ(lineOf(up, 11), "         .18");
        const auto& after = screens[7];  // the grid again
        EXPECT_EQ(rightOfThePicture(after, 5), "Old answers");
        EXPECT_EQ(rightOfThePicture(after, 6), "p: 13");
        EXPECT_EQ(rightOfThePicture(after, 7), "s: 12");
        EXPECT_EQ(rightOfThePicture(after, 8), "");
    }
}

TEST(RoomRevision, TheDescriptionMenuMarksTheOldTextsLeft) {
    const std::string old = written(kVaultKeys, "40.dta");
    OldRoomDesk room("40.dta", old);
    // The grid finished; the menu; 3 offers the special's text, kept with Enter; the menu again.
    EXPECT_EQ(room.revised(DisplayScheme::Colour, "40\r\rdq\rm3\rm q"), old);
    const auto& screens = room.log.screens();
    const auto& menu = screens[screens.size() - 5];  // the key 3
    EXPECT_EQ(lineOf(menu, 11), "  1 Give room description.        (an old text)");
    EXPECT_EQ(lineOf(menu, 12), "  2 Give room help.               (an old text)");
    EXPECT_EQ(lineOf(menu, 13), "  3 Give Special Description.     (an old text)");
    EXPECT_EQ(lineOf(menu, 14), "  The old texts are kept at q; the key of one offers it again.");
    const auto& text = screens[screens.size() - 4];  // the Enter that keeps the special's text
    EXPECT_EQ(lineOf(text, 15), "           The old text:");
    EXPECT_EQ(lineOf(text, 16), "           Gold.");
    EXPECT_EQ(lineOf(text, 17), "           Enter keeps it; + types it anew.");
    const auto& again = screens[screens.size() - 2];  // the special's text is taken: its mark is gone
    EXPECT_EQ(lineOf(again, 13), "  3 Give Special Description.");
}

TEST(RoomRevision, ARoomLeftUnfinishedIsReadItsFinishQuestionOfferingN) {
    const std::string old = written(kHallKeys, "2.dta");
    OldRoomDesk room("2.dta", old);
    EXPECT_EQ(room.revised(DisplayScheme::Colour, "2\r\rdq\rq"), old);
    const auto& finish = room.log.screens()[room.log.screens().size() - 2];
    EXPECT_EQ(lineOf(finish, 10), "         The old answer is n: Enter keeps it.");
}

TEST(RoomRevision, LinesNoQuestionAsksForAreKeptAndAFileNotReadBackIsAnsweredAnew) {
    const std::string handMade = "ROOM 5\r\nHall\r\nPICTURE 3\r\nNORTH 6\r\nEND_ROOM\r\n\r\n! note\r\n";
    OldRoomDesk kept("5.dta", handMade);
    EXPECT_EQ(kept.revised(DisplayScheme::Colour, "5\r \rdn\b7\rq\rq"),
              "ROOM 5\r\nHall\r\nPICTURE 3\r\nNORTH 7\r\nEND_ROOM\r\n\r\n! note\r\n");
    EXPECT_EQ(lineOf(kept.log.screens()[2], 7),
              "         5.dta holds lines that no question asks for. They are kept");
    EXPECT_EQ(lineOf(kept.log.screens()[2], 9), "           PICTURE 3");
    EXPECT_EQ(lineOf(kept.log.screens()[2], 10), "           ! note");

    const std::string open = "ROOM 5\r\nHall\r\nEND_ROOM\r\n\r\n\r\nROOM_DESCR 5\r\nA hall.\r\n";
    OldRoomDesk anew("5.dta", open);
    EXPECT_EQ(anew.revised(DisplayScheme::Colour, "5\r Cave\rq"), "ROOM 5\r\nCave\r\n");
    EXPECT_EQ(lineOf(anew.log.screens()[2], 7),
              "         5.dta cannot be read back: its ROOM_DESCR block is left");
    EXPECT_EQ(anew.file("5.dta.~1~"), open);
}

}  // namespace
