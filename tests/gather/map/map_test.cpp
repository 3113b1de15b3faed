// The map of a game: the rooms, exits, specials and contents that the dot file draws, and the notes on
// one-way exits and rooms that cannot be reached.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "gather/judge/gathering.hpp"
#include "gather/map/game_map.hpp"
#include "gather/map/map_dot.hpp"
#include "tests/gather/clean_game.hpp"
#include "tests/gather/map/map_game.hpp"

namespace {

using gather::Finding;
using gather::Severity;
using gather::SourceFile;

using gather_testing::mapOf;

// The lines of the dot text that draw something: the title, the nodes, the edges and the rows.
std::vector<std::string> drawingLines(const std::string& dot) {
    std::vector<std::string> lines;
    std::istringstream in(dot);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("    r") || line.starts_with("    {") || line.starts_with("    label=")) {
            lines.push_back(line);
        }
    }
    return lines;
}

Finding note(const char* file, int line, const std::string& message) {
    return {.file = file, .line = line, .severity = Severity::Note, .message = message};
}

TEST(GameMap, DrawsEveryRoomExitAndSpecialWithWhatTheRoomsHold) {
    const std::string dot = gather::mapDot(mapOf(gather_testing::mapGame()));
    EXPECT_TRUE(dot.starts_with("// The rooms of the game and their exits, written by gather --map.\n"));
    EXPECT_TRUE(dot.ends_with("\n}\n"));
    const std::string small = "<BR/><FONT POINT-SIZE=\"9\">";
    const std::vector<std::string> expected = {
        "    label=\"THE BRASS LAMP\";",
        // The starting room, dark, with its light source.
        "    r2 [label=<2 Hall" + small + "<B>start</B></FONT>" + small + "dark: needs lamp</FONT>" + small +
            "brass lamp (light)</FONT>>, fillcolor=\"#dcdcdc\", peripheries=2];",
        "    r3 [label=<3 The &quot;Cook's&quot; &lt;b&gt;&amp;\\ kitchen>];",
        "    r4 [label=<4 Caf\u00e9" + small + "rusty key</FONT>>];",
        "    r5 [label=<5 Attic>];",
        "    r10 [label=<10 Cave" + small + "ugly troll</FONT>>];",
        "    r12 [label=<12" + small +
            "no file</FONT>>, style=\"rounded,dashed\", color=\"#b03030\", fontcolor=\"#b03030\"];",
        // North and south between 2 and 10 as one edge, drawn from 10 above; east and west on one row.
        "    r10 -> r2 [dir=both, taillabel=\"south\", headlabel=\"north\"];",
        "    {rank=same; r2; r3}",
        "    r2 -> r3 [dir=both, taillabel=\"east\", headlabel=\"west\"];",
        "    r3 -> r3 [label=\"up\", dir=back];",
        "    r3 -> r12 [label=\"down\"];",
        "    r3 -> r4 [label=\"north\", dir=back];",
        "    r3 -> r4 [style=dashed, color=\"#2a5fa0\", fontcolor=\"#2a5fa0\", label=\"unlock key\"];",
        "    r10 -> r2 [style=dashed, color=\"#2a5fa0\", fontcolor=\"#2a5fa0\", label=\"\\\"xyzzy\\\"\"];",
    };
    EXPECT_EQ(drawingLines(dot), expected) << dot;
}

TEST(GameMap, NotesOneWayExitsAndRoomsTheStartCannotReach) {
    // A special reaches room 4; an exit into its own room and one to a room without a file are no notes.
    EXPECT_EQ(
        gather::mapNotes(mapOf(gather_testing::mapGame())),
        (std::vector<Finding>{
            note("4.dta", 3, "NORTH leads to room 3, but room 3 has no SOUTH back to room 4: a one-way exit"),
            note("5.dta", 1, "room 5 cannot be reached from the starting room 2 through exits and specials"),
        }));

    // Without game.inf the game starts in room 2 all the same, as the compiler has it.
    auto files = gather_testing::mapGame();
    std::erase_if(files, [](const SourceFile& file) { return file.name == "game.inf"; });
    EXPECT_EQ(gather::mapNotes(mapOf(files)).size(), 2u);
}

TEST(GameMap, OppositeExitsMakeAWayBackAndOneEdge) {
    // Room 2's exit `there` leads to room 3, whose exit `back` leads to room 2. When they are no pair,
    // each room lacks the opposite of its exit: `missing` and `missingBack`.
    const struct {
        const char* there;
        const char* back;
        const char* missing = nullptr;
        const char* missingBack = nullptr;
    } cases[] = {
        {"NORTH", "SOUTH"},
        {"SOUTH", "NORTH"},
        {"EAST", "WEST"},
        {"WEST", "EAST"},
        {"NORTHEAST", "SOUTHWEST"},
        {"SOUTHWEST", "NORTHEAST"},
        {"NORTHWEST", "SOUTHEAST"},
        {"SOUTHEAST", "NORTHWEST"},
        {"UP", "DOWN"},
        {"DOWN", "UP"},
        {"ENTER", "EXIT"},
        {"EXIT", "ENTER"},
        {"north", "South"},
        {"NORTH", "NORTH", "SOUTH", "SOUTH"},
        {"NORTHEAST", "SOUTHEAST", "SOUTHWEST", "NORTHWEST"},
        {"UP", "EXIT", "DOWN", "ENTER"},
        {"EAST", "EAST", "WEST", "WEST"},
    };
    for (const auto& c : cases) {
        const std::string there(c.there);
        const std::string back(c.back);
        SCOPED_TRACE(there + " and " + back);
        const std::vector<SourceFile> files = {
            {.name = "game.inf", .bytes = "STARTING_ROOM 2\r\n"},
            {.name = "2.dta", .bytes = "ROOM 2\r\nYard\r\n" + there + " 3\r\nEND_ROOM\r\n"},
            {.name = "3.dta", .bytes = "ROOM 3\r\nBarn\r\n" + back + " 2\r\nEND_ROOM\r\n"},
        };
        const gather::GameMap map = mapOf(files);
        std::vector<Finding> expected;
        if (c.missing != nullptr) {
            expected = {note("2.dta", 3,
                             there + " leads to room 3, but room 3 has no " + c.missing +
                                 " back to room 2: a one-way exit"),
                        note("3.dta", 3,
                             back + " leads to room 2, but room 2 has no " + c.missingBack +
                                 " back to room 3: a one-way exit")};
        }
        EXPECT_EQ(gather::mapNotes(map), expected);
        EXPECT_EQ(gather::mapDot(map).find("dir=both") != std::string::npos, c.missing == nullptr);
    }
}

TEST(GameMap, SpecialsAreLabelledWithWhatOpensThem) {
    const struct {
        const char* lines;
        const char* label;
    } cases[] = {
        {"KEY 0\r\nROOM_SYNONYMS MAGIC_WORD plugh\r\n", "label=\"\\\"plugh\\\"\""},
        {"KEY 200\r\nROOM_SYNONYMS CHANGE_LOCATION rub\r\n", "label=\"rub lamp\""},
        {"KEY 250\r\nROOM_SYNONYMS CHANGE_LOCATION rub\r\n", "label=\"rub noun 250\""},
        {"KEY 0\r\nROOM_SYNONYMS CHANGE_LOCATION jump\r\n", "label=\"jump\""},
        {"", "label=\"special\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto files = gather_testing::mapGame();
        files.push_back({.name = "6.dta",
                         .bytes = std::string("ROOM 6\r\nShed\r\nSPECIAL 5\r\n") + c.lines + "END_ROOM\r\n"});
        const std::string dot = gather::mapDot(mapOf(files));
        EXPECT_NE(dot.find("    r6 -> r5 [style=dashed, color=\"#2a5fa0\", fontcolor=\"#2a5fa0\", " +
                           std::string(c.label) + "];\n"),
                  std::string::npos)
            << dot;
    }
}

TEST(GameMap, TextFromTheFilesIsEscapedForDotAndWrittenInUtf8) {
    const struct {
        std::string_view cp437;
        const char* html;
        const char* quoted;
    } cases[] = {
        {"Hall", "Hall", "\"Hall\""},
        {"say \"hi\"", "say &quot;hi&quot;", "\"say \\\"hi\\\"\""},
        {"a\\b\\", "a\\b\\", "\"a\\\\b\\\\\""},
        {"<b>&amp;", "&lt;b&gt;&amp;amp;", "\"<b>&amp;\""},
        // Code page 437 above 127 and the glyphs of control codes; NUL, which dot cannot take, left out.
        {"Caf\x82 \x9b\xc9\xcd", "Caf\u00e9 \u00a2\u2554\u2550", "\"Caf\u00e9 \u00a2\u2554\u2550\""},
        {std::string_view("a\0b\x01", 4), "ab\u263a", "\"ab\u263a\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.html);
        EXPECT_EQ(gather::dotHtmlText(c.cp437), c.html);
        EXPECT_EQ(gather::dotQuoted(c.cp437), c.quoted);
    }
}

}  // namespace
