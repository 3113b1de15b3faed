// How the compiler reads the parts of a line: its keyword, the value after it, and an END_ line.
#include "compiler/line_reading.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using compiler::Value;

// The keyword keeps its letter case, so "  north3" gives "north" and not "NORTH". Blanks before it
// and between it and the rest are dropped, but another character that ends it stays: "WEST=3"
// leaves "=3". A line that begins with a digit has an empty keyword and is left whole as the rest.
TEST(LineReading, AKeywordIsTheFirstRunOfLettersAndUnderscores) {
    struct Case {
        const char* line;
        const char* keyword;
        const char* rest;
    };
    const Case cases[] = {
        {"NORTH 3", "NORTH", "3"}, {"  north3", "north", "3"},
        {"WEST=3", "WEST", "=3"},  {"END_ROOM", "END_ROOM", ""},
        {"12 x", "", "12 x"},      {"ROOM_SYNONYMS a b", "ROOM_SYNONYMS", "a b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const compiler::KeywordSplit split = compiler::splitKeyword(c.line);
        EXPECT_EQ(split.keyword, c.keyword);
        EXPECT_EQ(split.rest, c.rest);
    }
}

TEST(LineReading, AValueIsTheFirstNumberLabelOrTextAfterWhatIsPassedOver) {
    struct Case {
        const char* text;
        Value::Kind kind;
        // A row that leaves this out expects 0, so the kinds that hold no number must leave the
        // number at 0.
        std::int32_t number = 0;
        const char* inside = "";
        const char* after = "";  ///< the text after the value
    };
    const Case cases[] = {
        {"12", Value::Kind::Number, 12},
        {"-5", Value::Kind::Number, 5},  // no sign is read
        {"1.5", Value::Kind::Number, 1, "", ".5"},
        {"room 13 or 14", Value::Kind::Number, 13, "", " or 14"},
        {"xyz [Hall] 3", Value::Kind::Label, 0, "Hall", " 3"},
        {"[Your Bed", Value::Kind::OpenLabel, 0, "Your Bed"},
        {"\"You can't go \"there\".\" ! x", Value::Kind::Text, 0, "You can't go \"there\".", " ! x"},
        {"big", Value::Kind::None},
        {"", Value::Kind::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string_view text = c.text;
        const Value value = compiler::readValue(text);
        EXPECT_EQ(value.kind, c.kind);
        EXPECT_EQ(value.number, c.number);
        if (c.kind == Value::Kind::Label || c.kind == Value::Kind::OpenLabel || c.kind == Value::Kind::Text) {
            EXPECT_EQ(value.text, c.inside);
        }
        // The end is an offset into the whole text, what was passed over included. For "room 13 or
        // 14" it is 7, which leaves " or 14". For "big", where nothing is found, it must be 3, the
        // text's full length.
        EXPECT_EQ(text.substr(value.end), c.after);
    }
    // Where a number or label is read, a quote is passed over as letters are.
    EXPECT_EQ(compiler::readNumberOrLabel("\"x\" 4").number, 4);
}

TEST(LineReading, AnyEndLineClosesABlockAndOnlyAnotherNameIsNonstandard) {
    EXPECT_EQ(compiler::endOfBlock("  End_Room x"), "Room");
    EXPECT_FALSE(compiler::endOfBlock("ENDROOM").has_value());
    // A line without END_ can end a block too: ROOMS ends an open room, while SOUTH does not.
    EXPECT_TRUE(compiler::endsBlock("ROOMS", "room"));
    EXPECT_FALSE(compiler::endsBlock("SOUTH", "room"));
}

}  // namespace
