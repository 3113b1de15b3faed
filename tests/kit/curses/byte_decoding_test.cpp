/*
 * Checks how typed bytes become characters when a terminal may send either UTF-8 or code page 437.
 * Bytes that form a valid UTF-8 sequence give its one character, and the others give their code
 * page 437 characters one by one. The second test carries such characters on through
 * kit::consoleKey, back to the byte they came from. The last covers kit::utf8BytesWanted, which
 * tells how many bytes the sequence at the end of the input still lacks.
 */
#include "kit/curses/byte_decoding.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "kit/curses/key_mapping.hpp"

namespace {

// Code points as hexadecimal numbers, so that a failure shows which character went wrong.
std::string codePoints(const std::u32string& characters) {
    std::string text;
    for (const char32_t c : characters) {
        if (!text.empty()) text += ' ';
        // Twelve places hold the longest result, eight hexadecimal digits and the closing zero.
        char number[12];
        std::snprintf(number, sizeof number, "%X", static_cast<unsigned>(c));
        text += number;
    }
    return text;
}

TEST(ByteDecoding, UTF8SequencesAreTheirCharactersOtherBytesTheirCodePage437Characters) {
    struct Case {
        const char* what;
        std::string bytes;
        std::u32string characters;
    };
    // One string can hold both encodings: in C3 A9 82 the first two bytes are é in UTF-8, and 82
    // is é in code page 437. A sequence that fails falls apart into single bytes, so C0 AF gives
    // two characters.
    const Case cases[] = {
        {"nothing", "", U""},
        {"ASCII", "Caf 12~", U"Caf 12~"},
        {"control codes", "\x1b\r\x7f\x01", U"\x1b\r\x7f\x01"},
        {"e acute in UTF-8", "Caf\xC3\xA9", U"Café"},
        {"e acute in code page 437", "Caf\x82", U"Café"},
        {"both in one burst", "\xC3\xA9\x82", U"éé"},
        {"three bytes: a full block", "\xE2\x96\x88", U"█"},
        {"four bytes: a character code page 437 lacks", "\xF0\x9F\x98\x80", U"\U0001F600"},
        {"the highest two-byte character", "\xDF\xBF", U"\u07FF"},
        {"the highest code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
        {"a lead byte alone", "\xC3", U"├"},
        {"a lead byte before ASCII", "\xC3(", U"├("},
        {"a sequence cut short", "\xE2\x96", U"Γû"},
        {"a continuation byte alone", "\xA9", U"⌐"},
        {"an overlong form", "\xC0\xAF", U"└»"},
        {"an overlong three-byte form", "\xE0\x80\xAF", U"αÇ»"},
        {"a surrogate", "\xED\xA0\x80", U"φáÇ"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", U"⌠ÉÇÇ"},
        {"not a lead byte at all", "\xFF\xFE", U"\u00A0■"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(codePoints(kit::charactersOfTypedBytes(c.bytes)), codePoints(c.characters));
    }
}

TEST(ByteDecoding, EveryByteThatFormsNoUTF8TypesItsOwnCode) {
    // Codes below 128 are left out, as consoleKey does not keep them all: DEL, 127, becomes 8, and
    // 3 becomes Ctrl-Break.
    for (int code = 128; code < 256; ++code) {
        SCOPED_TRACE(code);
        const std::u32string characters =
            kit::charactersOfTypedBytes(std::string(1, static_cast<char>(code)));
        // The next line reads the first character, so the test must stop here if there is none.
        ASSERT_EQ(characters.size(), 1u);
        const kit::TerminalKey key{.kind = kit::TerminalKey::Kind::Character, .character = characters[0]};
        // For example 130 becomes é, which consoleKey turns back into 130.
        EXPECT_EQ(kit::consoleKey(key), kit::KeyEvent::character(static_cast<std::uint8_t>(code)));
    }
}

TEST(ByteDecoding, BytesStillWantedByTheSequenceAtTheEnd) {
    struct Case {
        const char* what;
        std::string bytes;
        std::size_t wanted;
    };
    // E2 opens three bytes, so two are wanted after it and one after E2 96. E0 80 wants none,
    // because no further byte can make an overlong start valid.
    const Case cases[] = {
        {"nothing", "", 0},
        {"ASCII", "a", 0},
        {"a whole sequence", "\xC3\xA9", 0},
        {"a code page 437 byte", "\x82", 0},
        {"a two-byte lead", "\xC3", 1},
        {"a three-byte lead", "\xE2", 2},
        {"a three-byte lead and one more", "\xE2\x96", 1},
        {"a four-byte lead", "\xF0", 3},
        {"a four-byte sequence but its last byte", "\xF0\x9F\x98", 1},
        {"a lead behind ASCII", "a\xC3", 1},
        {"a lead behind a whole sequence", "\xC3\xA9\xE2", 2},
        {"a byte that leads nothing", "\xC0", 0},
        {"an overlong start", "\xE0\x80", 0},
        {"a lead broken by ASCII", "\xE2x", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(kit::utf8BytesWanted(c.bytes), c.wanted);
    }
}

}  // namespace
