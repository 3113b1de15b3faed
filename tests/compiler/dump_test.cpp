// The dump reads a file that an AGT compiler wrote: the sample game, golden 21.
#include <gtest/gtest.h>

#include <string>

#include "compiler/compiler.hpp"
#include "tests/compiler/golden_files.hpp"

namespace {

TEST(DumpAgx, ShowsTheFieldsOfTheCompilersFileByName) {
    const auto file = compiler_tests::fileBytes(compiler_tests::goldenFolder(21) + "GAME.AGX");
    ASSERT_TRUE(file.has_value());
    const std::string dump = compiler::dumpAgx(*file);
    const char* lines[] = {
        // The index, and a record size.
        "index 0 index: offset=16 size=480 count=30 record_size=16",
        "index 3 nouns: offset=3341 size=4500 count=50 record_size=90",
        "index 36 itemised flags: offset=10685 size=0 count=0 record_size=8",
        // Texts stored XOR 0x72, decoded.
        "11 description text @48 \"Say the word.\"",
        "13 static strings @8 \"Dark Cave\"",
        "2 rooms #2 (14) help = 48 15 \"Say the word.\\0\\0\"",
        // A special exit, and the text of the room it leads to.
        "2 rooms #2 (14) exits = 0 0 0 0 0 0 0 0 0 0 0 0 40",
        "2 rooms #28 (40) special = 29 19 \"Through the crack.\\0\"",
        "2 rooms #2 (14) synonym_verb = 135 \"magic_word\"",
        // A noun that is locked but not lockable, closed and plural.
        "3 nouns #49 (250) locked = 1",
        "3 nouns #49 (250) lockable = 0",
        "3 nouns #49 (250) open = 0",
        "3 nouns #49 (250) plural = 1",
        "3 nouns #49 (250) key = 201",
        "4 creatures #1 (302) gender = 1",
        // NOT and OR in a token list.
        "12 command tokens of #0: AtLocation 12 | IsCarrying 201 | NOT | IsLocated 301 12 | OR | FlagON 3 | "
        "PrintMessage 1 | PlusScore 5 | SendToRoom 302 13 | TurnFlagOn 3 | SetVariableTo 2 7 | DoneWithTurn "
        "|",
        "5 command headers #0 verb = 215 \"dummy_verb1\"",
        "1 game header #0 signature = 5659",
        "15 verb synonym lists [77] 1",
        "19 word lists [7] 225 \"green\"",
    };
    for (const char* line : lines) {
        EXPECT_NE(dump.find(std::string(line) + "\n"), std::string::npos) << line;
    }
}

TEST(DumpAgx, ShowsTheBlocksOfDeclarationsAndListsByName) {
    struct Case {
        const char* sample;
        const char* line;
    };
    const Case cases[] = {
        {"object-flags", "32 object flag table #0 on = 35 \"dark\""},
        {"object-flags", "32 object flag table #0 creature = -1"},
        {"object-properties", "33 object property table #2 creature = 5"},
        {"object-properties", "34 property strings [2] 45 \"tiny\""},
        {"declaration-texts", "35 itemised variables #2 text_count = 3"},
        {"user-strings", "10 user strings [2] \"\\x22Quoted\\x22\""},
        {"menu-vocabulary", "27 menu vocabulary #0 verb = 162 \"menu\""},
        {"subroutines", "14 subroutine names [0] 215 \"subroutine1\""},
        {"file-lists", "23 picture files [1] 21 \"sky\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        const auto file = compiler_tests::fileBytes(std::string(SAMPLES_DIR) + "/" + c.sample + "/GAME.AGX");
        ASSERT_TRUE(file.has_value());
        EXPECT_NE(compiler::dumpAgx(*file).find(std::string(c.line) + "\n"), std::string::npos) << c.line;
    }
}

TEST(DumpAgx, SaysWhyBytesAreNoGameFile) {
    const auto file = compiler_tests::fileBytes(compiler_tests::goldenFolder(22) + "GAME.AGX");
    ASSERT_TRUE(file.has_value());
    std::string pastTheEnd = *file;
    pastTheEnd[16 + 16 * 20 + 7] = '\x7f';  // the high byte of the dictionary's size
    struct Case {
        std::string bytes;
        const char* why;
    };
    const Case cases[] = {
        {"GAME", "not an AGX file: shorter than its header\n"},
        {"Y" + file->substr(1), "not an AGX file: its first four bytes are no AGX signature\n"},
        {file->substr(0, 200), "not an AGX file: its index is cut short\n"},
        {pastTheEnd, "not an AGX file: block 20 points past the end of the file\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A dump that reads on would be long: its first line is enough.
        const std::string dump = compiler::dumpAgx(c.bytes);
        EXPECT_EQ(dump.substr(0, dump.find('\n') + 1), c.why);
    }
}

}  // namespace
