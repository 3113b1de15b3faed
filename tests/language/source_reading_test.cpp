// How the compiler reads a game's lines: comments, the END_ lines that close blocks, numbers, tabs.
#include "language/source_reading.hpp"

#include <gtest/gtest.h>

namespace {

TEST(ProcessedLine, CutsAtTheFirstCommentCharacterOutsideQuotesAndBrackets) {
    struct Case {
        const char* line;
        const char* read;
    };
    // Quotes and brackets shield the comment characters inside them, and a bracket left open
    // shields the rest of the line. A closed (* *) is replaced by one space, so the space before
    // it and the new one both stand in front of the 5. Spaces before a cut are kept.
    const Case cases[] = {
        {"NORTH 5 ! to the hall", "NORTH 5 "},
        {"ROOM_SYNONYMS MAGIC_WORD x!y", "ROOM_SYNONYMS MAGIC_WORD x"},
        {"PrintMessage 1;2", "PrintMessage 1"},
        {"POSITION \"on a > b\" > here", "POSITION \"on a > b\" "},
        {"WEST [a;b] 3", "WEST [a;b] 3"},
        {"NORTH (* not this *)5", "NORTH  5"},
        // An open (* is no comment of its own: its * is the first comment character.
        {"NORTH (* open", "NORTH ("},
        {"NORTH [5 ; 6", "NORTH [5 ; 6"},
        {"* all of it", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(language::processedLine(c.line), c.read);
    }
    EXPECT_TRUE(language::isCommentLine("  ; a note"));
    EXPECT_FALSE(language::isCommentLine("NORTH 5 ; a note"));
}

TEST(EndWord, IsTheFirstWordOfALineBeginningWithEndUnderscoreInAnyCase) {
    // The word comes back as written, without leading spaces and with its case kept.
    EXPECT_EQ(language::endWord("END_ROOM"), "END_ROOM");
    EXPECT_EQ(language::endWord("  end_of_the_tale is here"), "end_of_the_tale");
    EXPECT_EQ(language::endWord("END_"), "END_");
    EXPECT_FALSE(language::endWord("ENDING").has_value());
    EXPECT_FALSE(language::endWord("The END_ROOM").has_value());
}

TEST(ReadNumberRun, SkipsToTheFirstDigitAndKeepsThirtyTwoBits) {
    // The search starts at index from; begin and end enclose the digits, with end one past the
    // last. The sign is not part of the run, so "-5" starts at 1 and has the value 5.
    struct Case {
        const char* text;
        std::size_t from;
        bool found;
        std::size_t begin;
        std::size_t end;
        std::int32_t value;
        std::int16_t stored;
    };
    // Values wrap instead of failing. 99999999999 less 23 times 2^32 is 1215752191, whose low 16
    // bits are 59391, stored as 59391 - 65536 = -6145. In the same way 40000 is stored as -25536.
    const Case cases[] = {
        {"12", 0, true, 0, 2, 12, 12},
        {"-5", 0, true, 1, 2, 5, 5},
        {"3.5", 0, true, 0, 1, 3, 3},
        {"3.5", 1, true, 2, 3, 5, 5},
        {"40000", 0, true, 0, 5, 40000, -25536},
        {"99999999999", 0, true, 0, 11, 1215752191, -6145},
        {"abc", 0, false, 0, 0, 0, 0},
        {"", 0, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto run = language::readNumberRun(c.text, c.from);
        ASSERT_EQ(run.has_value(), c.found);
        // Without a run there is nothing to dereference, so the other columns of such a case go
        // unused.
        if (!run) continue;
        EXPECT_EQ(run->begin, c.begin);
        EXPECT_EQ(run->end, c.end);
        EXPECT_EQ(run->value, c.value);
        EXPECT_EQ(run->stored(), c.stored);
    }
}

TEST(ExpandedTabs, ReachTheNextColumnThatIsAMultipleOfEight) {
    // The word tab ends at column 3, so five spaces reach column 8. A tab that already stands on a
    // multiple of eight still adds eight.
    EXPECT_EQ(language::expandedTabs("tab\there"), "tab     here");
    EXPECT_EQ(language::expandedTabs("\tx"), "        x");
    EXPECT_EQ(language::expandedTabs("12345678\tx"), "12345678        x");
    EXPECT_EQ(language::expandedTabs("plain"), "plain");
}

}  // namespace
