// An object file read back by the model of the objects: its opening line, its block up to its END_ line
// after the header lines, what follows it, and why a file cannot be read back.
#include "language/read_back.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using language::ObjectKind;
using Lines = std::vector<std::string>;

// A line ends at the line feed, and one carriage return just before it goes too. A carriage return
// elsewhere is text, so "\r\r\n" leaves a line holding "\r". A line end at the end of the bytes
// opens no further line: "a\r\n" gives one line, "a\r\n\r\n" gives two.
TEST(FileLines, CutAtEachLineEnd) {
    const struct {
        const char* bytes;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\n\r\n", {"a", ""}},
        {"a\nb\r\nc", {"a", "b", "c"}},
        {"a\rb\r\n\r\r\n", {"a\rb", "\r"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(language::fileLines(c.bytes), c.lines);
    }
}

// The lines of a file are shared out in order: the rest of the opening line becomes the number,
// the lines up to the closing line the body, and the remainder stays in after. Empty lines before
// the opening line are skipped.
TEST(ReadBack, TheBlockAndWhatFollowsIt) {
    struct Case {
        const char* what;
        ObjectKind kind;
        const char* bytes;
        std::string number;
        Lines body;
        Lines after;
    };
    // In the first row the three lines after NOUN 201 are taken unread, so the END_NOUN among them
    // does not close the block. The one after SIZE 2 does, and a later END_NOUN inside the
    // description stays in after. In the messages, end_message closes only when no END_MESSAGE in
    // capitals follows.
    const Case cases[] = {
        {"a noun: its header lines are its own, END_ in them too",
         ObjectKind::Noun,
         "NOUN 201\r\nEND_lamp\r\nbrass\r\nEND_NOUN\r\nSIZE 2\r\nEND_NOUN\r\n\r\nNOUN_DESCR "
         "201\r\nEND_NOUN\r\n"
         "END_NOUN_DESCR\r\n\r\n",
         "201",
         {"END_lamp", "brass", "END_NOUN", "SIZE 2"},
         {"", "NOUN_DESCR 201", "END_NOUN", "END_NOUN_DESCR", ""}},
        {"a command after its empty line",
         ObjectKind::Command,
         "\r\nCOMMAND rub lamp\r\nAtlocation 13\r\ndonewithturn\r\nEND_COMMAND\r\n",
         "rub lamp",
         {"Atlocation 13", "donewithturn"},
         {}},
        {"a keyword in another case",
         ObjectKind::Message,
         "message 12\r\nHello.\r\nend_message\r\n! later\r\n",
         "12",
         {"Hello."},
         {"! later"}},
        {"the END_ line as the designer writes it, a text line in another case before it",
         ObjectKind::Message,
         "MESSAGE 12\r\nEnD_MESSAGE\r\nEND_MESSAGE\r\n",
         "12",
         {"EnD_MESSAGE"},
         {}},
        {"a room without END_ROOM",
         ObjectKind::Room,
         "ROOM 2\r\nHall\r\nNORTH 3\r\n",
         "2",
         {"Hall", "NORTH 3"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The last argument says whether a missing END_ line is a problem. The room row has none,
        // so it passes false and expects the body to run to the end of the file with closed false.
        const language::ReadBack read = language::readBack(c.kind, c.bytes, c.kind != ObjectKind::Room);
        EXPECT_EQ(read.problem, "");
        EXPECT_EQ(read.number, c.number);
        EXPECT_EQ(read.body, c.body);
        EXPECT_EQ(read.after, c.after);
        // Tells a block that met its END_ line from one that ended with the file, which an empty
        // problem alone does not show.
        EXPECT_EQ(read.closed, c.kind != ObjectKind::Room);
    }
}

// An empty problem means that the file can be read back. Without the third argument the END_ line
// is required, as the rows with a missing one show.
TEST(ReadBack, WhyAFileCannotBeReadBack) {
    // The checks go beyond the main block: a description block after it must be closed as well,
    // and only by its own keyword, so END_ROOM_DESCR leaves HELP open.
    const struct {
        ObjectKind kind;
        const char* bytes;
        const char* problem;
    } cases[] = {
        {ObjectKind::Noun, "", "it holds no line"},
        {ObjectKind::Noun, "\r\n\r\n", "it holds no line"},
        {ObjectKind::Noun, "ROOM 201\r\nlamp\r\n", "it does not begin with NOUN"},
        {ObjectKind::Creature, "NOUN 301\r\n", "it does not begin with CREATURE"},
        {ObjectKind::Noun, "NOUN 201\r\nlamp\r\nbrass\r\nA lamp.\r\nSIZE 2\r\n",
         "its END_NOUN line is missing"},
        {ObjectKind::Message, "MESSAGE 1\r\nHello.\r\n", "its END_MESSAGE line is missing"},
        {ObjectKind::Noun, "NOUN 201\r\na\r\nb\r\nc\r\nEND_NOUN\r\n\r\nTEXT 201\r\nRead me.\r\n",
         "its TEXT block is left open"},
        {ObjectKind::Room, "ROOM 2\r\nHall\r\nEND_ROOM\r\n\r\n\r\nHELP  2\r\nEND_ROOM_DESCR\r\n",
         "its HELP block is left open"},
        // Its text reads like its closing line and then like a block of its own: it is the designer's.
        {ObjectKind::Room,
         "ROOM 2\r\nHall\r\nEND_ROOM\r\n\r\n\r\nHELP  2\r\nEND_HELP\r\nSPECIAL x\r\nEND_HELP\r\n\r\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(language::readBack(c.kind, c.bytes).problem, c.problem);
    }
}

// A block as the designer writes it comes back whole, whatever its text lines read like; one written
// otherwise is read as the compiler reads it.
TEST(FindBlock, TheBlockAsTheDesignerWritesItFirst) {
    // A row gives the lines of a file and where the block opened by TEXT 201 should be found in
    // them.
    struct Case {
        const char* what;
        Lines lines;
        // Whether an empty line is expected after the closing line, which tells the real closing
        // line from a text line that reads the same.
        bool emptyLineAfter;
        // Both positions are indexes counted from 0, and closing is the index of the END_ line
        // itself; nullopt stands for no complete block.
        std::optional<language::BlockPlace> place;
    };
    // In the second row END_TEXT stands at 2 and at 4. Only the one at 4 has an empty line after
    // it, so the block is 1 to 4. Without that demand the first one wins, as the third row shows.
    // The end of the lines serves as well as an empty line. Exact spelling is tried before the
    // looser reading in any case, so TEXT 201 is preferred to an earlier "text me".
    const Case cases[] = {
        {"its own lines", {"", "TEXT 201", "a", "END_TEXT", ""}, true, language::BlockPlace{1, 3}},
        {"a text line that reads like its closing line, no empty line after it",
         {"", "TEXT 201", "END_TEXT", "x", "END_TEXT", ""},
         true,
         language::BlockPlace{1, 4}},
        {"the same without the empty line after it: the first",
         {"TEXT 201", "END_TEXT", "x", "END_TEXT"},
         false,
         language::BlockPlace{0, 1}},
        {"its closing line at the end", {"TEXT 201", "x", "END_TEXT"}, true, language::BlockPlace{0, 2}},
        {"a closing line in another case is text while its own follows",
         {"TEXT 201", "end_text", "END_TEXT", ""},
         true,
         language::BlockPlace{0, 2}},
        {"its own opening line before a line of its keyword",
         {"text me", "TEXT 201", "END_TEXT", ""},
         true,
         language::BlockPlace{1, 2}},
        {"written otherwise: as the compiler reads it",
         {"! x", "text 5", "y", "end_text", "z"},
         true,
         language::BlockPlace{1, 3}},
        {"never closed", {"TEXT 201", "a"}, true, std::nullopt},
        {"not there", {"PLAY_DESCR 201", "END_PLAY_DESCR"}, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto place = language::findBlock(c.lines, "TEXT 201", c.emptyLineAfter);
        // Fatal, so that the positions are read only when both sides have a place.
        ASSERT_EQ(place.has_value(), c.place.has_value());
        if (place) {
            EXPECT_EQ(place->opening, c.place->opening);
            EXPECT_EQ(place->closing, c.place->closing);
        }
    }
}

// The first word is compared whole, not as a prefix: PLAY_DESCRIPTION does not open PLAY_DESCR,
// and END_PLAY does not close it. Leading spaces before the opening keyword and words after either
// keyword make no difference.
TEST(ReadBack, BlocksOpenAndCloseByTheirFirstWordInAnyCase) {
    EXPECT_TRUE(language::opensBlock("PLAY_DESCR 201", "PLAY_DESCR"));
    EXPECT_TRUE(language::opensBlock("  play_descr", "PLAY_DESCR"));
    EXPECT_FALSE(language::opensBlock("PLAY_DESCRIPTION 201", "PLAY_DESCR"));
    EXPECT_TRUE(language::closesBlock("END_PLAY_DESCR", "PLAY_DESCR"));
    EXPECT_TRUE(language::closesBlock("end_play_descr x", "PLAY_DESCR"));
    EXPECT_FALSE(language::closesBlock("END_PLAY", "PLAY_DESCR"));
    EXPECT_FALSE(language::closesBlock("END_TEXT", "PLAY_DESCR"));
}

}  // namespace
