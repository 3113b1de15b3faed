// The dump reads a file that an AGT compiler wrote: the sample game, golden 21; and hostile files in time
// and room linear in their size, whatever their index claims.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "compiler/compiler.hpp"
#include "compiler/layout.hpp"
#include "tests/compiler/golden_files.hpp"

namespace {

using compiler::CommandField;
using compiler::RoomField;

// The file with block `number` put anew at its end: those bytes, as `count` records of `recordSize`.
void putBlock(std::string& file, int number, const std::string& bytes, int recordSize) {
    // Points the index entry at bytes appended to the file. The block's former bytes stay where
    // they were, and its entry no longer names them.
    compiler::IndexEntry entry;
    // The offset is the file's size before the append at the end of this function: taken after it,
    // the entry would point past the block's last byte.
    entry.set(compiler::IndexField::Offset, static_cast<std::int64_t>(file.size()));
    entry.set(compiler::IndexField::Size, static_cast<std::int64_t>(bytes.size()));
    // A whole division, so `bytes` has to be a multiple of `recordSize`: 8 bytes of 2-byte tokens
    // make 4 records, and a part of a record left over would not be counted.
    entry.set(compiler::IndexField::Count, static_cast<std::int64_t>(bytes.size()) / recordSize);
    entry.set(compiler::IndexField::RecordSize, recordSize);
    // The index starts at byte 16 and gives each block 16 bytes, so block 5 has its entry at 16 +
    // 80 = 96. The entry is overwritten in place, which leaves every other offset valid.
    file.replace(16 + 16 * static_cast<std::size_t>(number), 16, entry.bytes());
    file += bytes;
}

// Repeats a whole record or token of several bytes, where the constructor of std::string repeats a
// single character. Zero times gives an empty string.
std::string repeated(const std::string& bytes, std::size_t times) {
    std::string all;
    for (std::size_t i = 0; i < times; ++i) all += bytes;
    return all;
}

// Text as the file stores it, each byte XOR 0x72.
std::string stored(std::size_t length, char c) {
    // XOR with the same key undoes itself, so the dump decodes each byte back to `c`. The XOR is
    // done in int, hence the cast back to char.
    return std::string(length, static_cast<char>(c ^ compiler::kTextKey));
}

TEST(DumpAgx, ShowsTheFieldsOfTheCompilersFileByName) {
    const auto file = compiler_tests::fileBytes(compiler_tests::goldenFolder(21) + "GAME.AGX");
    ASSERT_TRUE(file.has_value());
    const std::string dump = compiler::dumpAgx(*file);
    // The number in brackets is the object's own: record #2 is room 14 and record #28 room 40, so
    // the rooms start at 12. A text shows its offset and its length: 48 and 15 are the 13
    // characters of the sentence and two zero bytes.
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
        // The added line end makes the expected text reach the end of its line, so that a value of
        // 1 is not found in a line that shows 15.
        EXPECT_NE(dump.find(std::string(line) + "\n"), std::string::npos) << line;
    }
}

TEST(DumpAgx, ShowsTheBlocksOfDeclarationsAndListsByName) {
    struct Case {
        const char* sample;
        const char* line;
    };
    // Each sample is a small game that fills a block of its own kind. A quote inside a string is
    // expected as \x22, so that it cannot be taken for the end of the string.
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
        // A sample that cannot be read ends the whole test here, before the empty optional is
        // dereferenced; the cases after it are then not run.
        ASSERT_TRUE(file.has_value());
        EXPECT_NE(compiler::dumpAgx(*file).find(std::string(c.line) + "\n"), std::string::npos) << c.line;
    }
}

TEST(DumpAgx, SaysWhyBytesAreNoGameFile) {
    const auto file = compiler_tests::fileBytes(compiler_tests::goldenFolder(22) + "GAME.AGX");
    ASSERT_TRUE(file.has_value());
    std::string pastTheEnd = *file;
    // Entry 20 starts at 16 + 320 = 336 and its size is the four bytes from 340, low byte first.
    // With 0x7f on top the size is at least 2130706432, far more than the file holds, and still
    // positive as a signed number.
    pastTheEnd[16 + 16 * 20 + 7] = '\x7f';  // the high byte of the dictionary's size
    std::string shared = *file;
    // Only the four bytes of the offset are copied, so block 21 keeps its size but starts where
    // block 20 does.
    shared.replace(16 + 16 * 21, 4, shared.substr(16 + 16 * 20, 4));  // the dictionary's index on its text
    struct Case {
        std::string bytes;
        const char* why;
    };
    // The cases go from the header through the index to the blocks. The cut at 200 bytes leaves
    // 184 bytes of the index after the 16 of the header, which is eleven entries and a half.
    const Case cases[] = {
        {"GAME", "not an AGX file: shorter than its header\n"},
        {"Y" + file->substr(1), "not an AGX file: its first four bytes are no AGX signature\n"},
        {file->substr(0, 200), "not an AGX file: its index is cut short\n"},
        {pastTheEnd, "not an AGX file: block 20 points past the end of the file\n"},
        {shared, "not an AGX file: blocks 20 and 21 share bytes\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A dump that reads on would be long: its first line is enough.
        const std::string dump = compiler::dumpAgx(c.bytes);
        // Should the dump have no line end, find gives npos, npos + 1 wraps to 0 and the empty
        // string fails the comparison.
        EXPECT_EQ(dump.substr(0, dump.find('\n') + 1), c.why);
    }
}

TEST(DumpAgx, ShowsAHostileFileInRoomLinearInItsSize) {
    const auto golden = compiler_tests::fileBytes(compiler_tests::goldenFolder(22) + "GAME.AGX");
    ASSERT_TRUE(golden.has_value());
    constexpr std::size_t kLong = 100'000;
    compiler::Room room;
    // Each of the three texts claims the same bytes: element 0 is the offset, 0, and element 1 the
    // length, the whole of a block of kLong bytes.
    for (const auto text : {RoomField::Help, RoomField::Description, RoomField::Special}) {
        room.set(text, 0);
        room.set(text, kLong, 1);
    }
    room.set(RoomField::Name, 0);
    const auto commandWith = [](std::int64_t offset, std::int64_t count) {
        compiler::CommandHeader header;
        header.set(CommandField::TokenOffset, offset);
        header.set(CommandField::TokenCount, count);
        return header.bytes();
    };
    // Measured on a header's own bytes, so that the record size put into the index agrees with the
    // records that are appended.
    const auto commandSize = static_cast<int>(commandWith(0, 0).size());
    constexpr std::int64_t kTokens = 30'000;
    // Each `make` damages a fresh copy of the golden file, so no case sees the blocks of another.
    const struct {
        const char* what;
        std::function<void(std::string&)> make;
        std::string line;  // a line of the dump, whole
    } cases[] = {
        {"a command header whose tokens lie outside the token block shows none",
         [&](std::string& file) {
             putBlock(file, 12, std::string(8, '\0'), 2);
             // The token block holds four tokens. 3 + 2 ends at 5, past it, and so does 0 + 5; 4 +
             // 0 starts right at the end and takes nothing, so it is shown as an empty list and
             // not as one outside the block.
             putBlock(file, 5, commandWith(3, 2) + commandWith(4, 0) + commandWith(0, 5), commandSize);
         },
         "12 command tokens of #0: (outside the token block)\n12 command tokens of #1:\n"
         "12 command tokens of #2: (outside the token block)"},
        {"every entry of the dictionary's index is one long word with no end",
         [](std::string& file) {
             putBlock(file, 20, stored(kLong, 'a'), 1);
             // Zero bytes make 25000 entries, each with offset 0: every word starts at the same
             // text of 100000 characters, which has no zero byte to end it.
             putBlock(file, 21, std::string(kLong, '\0'), 4);
             // The length 2 is given because a string made from the literal alone would stop at
             // its zero byte. The two bytes are the word number 1, low byte first.
             putBlock(file, 19, repeated(std::string("\x01\0", 2), kLong / 8), 2);
         },
         "19 word lists [7] 1 \"" + std::string(48, 'a') + "\"..."},
        {"every room shows the whole description text, and its name a string with no end",
         [&](std::string& file) {
             putBlock(file, 11, stored(kLong, 'b'), 1);
             putBlock(file, 13, stored(kLong, 'c'), 1);
             // 2000 rooms with three texts of 100000 characters would come to 600 million
             // characters if written in full; the dump cuts each text at 64.
             putBlock(file, 2, repeated(room.bytes(), 2000), static_cast<int>(room.bytes().size()));
         },
         "2 rooms #1999 (2001) description = 0 100000 \"" + std::string(64, 'b') + "\"..."},
        {"every command shows the whole token block",
         [&](std::string& file) {
             // The two bytes are 0x270f, low byte first, which is 9999 and shown as ?9999, a code
             // without a name. 2000 commands of 30000 tokens would be 60 million; each command
             // shows 64.
             putBlock(file, 12, repeated("\x0f\x27", kTokens), 2);
             putBlock(file, 5, repeated(commandWith(0, kTokens), 2000), commandSize);
         },
         "12 command tokens of #1999:" + repeated(" ?9999", 64) + " ..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string file = *golden;
        c.make(file);
        // The file has to pass the checks of its header and index, or the dump would be one line
        // with the reason and would never reach the damaged blocks.
        ASSERT_EQ(compiler::whyNoAgxFile(file), std::nullopt);
        const std::string dump = compiler::dumpAgx(file);
        EXPECT_NE(dump.find("\n" + c.line + "\n"), std::string::npos);
        // A compiler's file dumps to about ten times its size; each field here shows at most a cut text.
        EXPECT_LT(dump.size(), 200 * file.size());
    }
}

}  // namespace
