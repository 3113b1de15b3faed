/*
 * Checks the decoding of one UTF-8 sequence at a given place, and that encoding is its inverse at
 * the limits of each sequence length.
 */
#include "kit/utf8.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Utf8, ASequenceIsItsCharacterAndAnythingElseOneByteOfNone) {
    struct Case {
        const char* what;
        std::string bytes;
        std::size_t length;
        std::optional<char32_t> character;
        std::size_t missing;
    };
    // Bytes that form no character have length 1, so a caller can step over one byte and try
    // again. Missing is above 0 only when the text ends too early: F0 announces four bytes and two
    // are there, so 2 are missing. E2 followed by x is broken, and more bytes would not mend it.
    const Case cases[] = {
        {"ASCII", "a", 1, U'a', 0},
        {"two bytes", "\xC3\xA9", 2, U'é', 0},
        {"three bytes", "\xE2\x96\x88x", 3, U'█', 0},
        {"four bytes", "\xF0\x9F\x98\x80", 4, U'\U0001F600', 0},
        {"a continuation byte alone", "\xA9", 1, std::nullopt, 0},
        {"an overlong form", "\xC0\xAF", 1, std::nullopt, 0},
        {"a surrogate", "\xED\xA0\x80", 1, std::nullopt, 0},
        {"past U+10FFFF", "\xF4\x90\x80\x80", 1, std::nullopt, 0},
        {"broken by ASCII", "\xE2x", 1, std::nullopt, 0},
        {"cut off by the end", "\xF0\x9F", 1, std::nullopt, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const kit::Utf8Sequence sequence = kit::utf8SequenceAt(c.bytes, 0);
        EXPECT_EQ(sequence.length, c.length);
        EXPECT_EQ(sequence.character, c.character);
        EXPECT_EQ(sequence.missing, c.missing);
    }
}

TEST(Utf8, EachLengthsFirstAndLastCharacterDecodesAsAppended) {
    // These are the borders where the length changes: U+007F takes one byte and U+0080 two, and
    // U+10FFFF is the last character there is.
    const std::pair<char32_t, std::string> cases[] = {
        {U'\x7F', "\x7F"},
        {U'\u0080', "\xC2\x80"},
        {U'\u07FF', "\xDF\xBF"},
        {U'\u0800', "\xE0\xA0\x80"},
        {U'\uFFFF', "\xEF\xBF\xBF"},
        {U'\U00010000', "\xF0\x90\x80\x80"},
        {U'\U0010FFFF', "\xF4\x8F\xBF\xBF"},
    };
    for (const auto& [character, bytes] : cases) {
        SCOPED_TRACE(static_cast<unsigned>(character));
        std::string appended;
        kit::appendUtf8(appended, character);
        EXPECT_EQ(appended, bytes);
        EXPECT_EQ(kit::utf8SequenceAt(appended, 0).character, character);
    }
}

}  // namespace
