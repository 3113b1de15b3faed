#include "kit/cp437.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string_view>

namespace {

// Code page 437 as IBM published it and Unicode maps it, sixteen codes a row from code 0, written here
// apart from the program's table; for the control codes 1-31 and 127 the glyphs the console shows for
// them, and a space for code 0.
constexpr std::u32string_view kCodePage437 =
    U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼"
    U"►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    U" !\"#$%&'()*+,-./"
    U"0123456789:;<=>?"
    U"@ABCDEFGHIJKLMNO"
    U"PQRSTUVWXYZ[\\]^_"
    U"`abcdefghijklmno"
    U"pqrstuvwxyz{|}~⌂"
    U"ÇüéâäàåçêëèïîìÄÅ"
    U"ÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»"
    U"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧"
    U"╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩"
    U"≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";

TEST(Cp437, EveryCodeShowsAsThePublishedTableHasIt) {
    ASSERT_EQ(kCodePage437.size(), 256u);
    for (int code = 0; code < 256; ++code) {
        SCOPED_TRACE(code);
        const char32_t glyph = kCodePage437[static_cast<std::size_t>(code)];
        EXPECT_EQ(static_cast<std::uint32_t>(kit::unicodeOf(static_cast<std::uint8_t>(code))),
                  static_cast<std::uint32_t>(glyph));
        // Typed, a printable character is its code; the glyph of a control code types nothing, and code
        // 0's space is the space's.
        const bool printable = code >= 32 && code != 127;
        const std::optional<std::uint8_t> typed = code == 0   ? std::optional<std::uint8_t>(' ')
                                                  : printable ? std::optional<std::uint8_t>(code)
                                                              : std::nullopt;
        EXPECT_EQ(kit::cp437Of(glyph), typed);
    }
}

TEST(Cp437, EveryCodeHasADistinctGlyph) {
    std::set<char32_t> glyphs;
    for (int code = 1; code < 256; ++code) glyphs.insert(kit::unicodeOf(static_cast<std::uint8_t>(code)));
    // Code 0 and 32 both show as a space; every other code has a glyph of its own.
    EXPECT_EQ(glyphs.size(), 255u);
}

TEST(Cp437, TheCharactersTheProgramsDraw) {
    const std::pair<std::uint8_t, char32_t> cases[] = {
        {176, U'░'}, {177, U'▒'}, {178, U'▓'}, {219, U'█'}, {201, U'╔'}, {205, U'═'},
        {187, U'╗'}, {186, U'║'}, {200, U'╚'}, {188, U'╝'}, {179, U'│'}, {196, U'─'},
        {193, U'┴'}, {194, U'┬'}, {130, U'é'}, {1, U'☺'},   {127, U'⌂'}, {'A', U'A'},
    };
    for (auto [code, glyph] : cases) {
        EXPECT_EQ(kit::unicodeOf(code), glyph) << int(code);
    }
}

TEST(Cp437, TypedCharactersMapBackOnlyWhenPrintable) {
    EXPECT_EQ(kit::cp437Of(U'é'), 130);
    EXPECT_EQ(kit::cp437Of(U'a'), 'a');
    EXPECT_EQ(kit::cp437Of(U'█'), 219);
    EXPECT_EQ(kit::cp437Of(U'β'), 225);
    EXPECT_EQ(kit::cp437Of(U'€'), std::nullopt);
    EXPECT_EQ(kit::cp437Of(U'☺'), std::nullopt);  // the glyph of code 1 is no way to type Ctrl-A
    EXPECT_EQ(kit::cp437Of(U'⌂'), std::nullopt);
    // From 128 up, each code must survive the way to Unicode and back.
    for (int code = 128; code < 256; ++code) {
        EXPECT_EQ(kit::cp437Of(kit::unicodeOf(static_cast<std::uint8_t>(code))), code);
    }
}

TEST(Cp437, ConvertsTextBothWays) {
    EXPECT_EQ(kit::cp437FromUtf8("╔═╗ ░▒▓█ é€"), "\xC9\xCD\xBB \xB0\xB1\xB2\xDB \x82?");
    EXPECT_EQ(kit::utf8FromCp437("\xC9\xCD x\x01"), "╔═ x☺");
    EXPECT_EQ(kit::utf8FromTypedCp437("a\x82\x01"), "aé\x01");
    // Each byte that is no UTF-8 (of a folder named in Latin-1, of a sequence cut short) is a ?.
    EXPECT_EQ(kit::cp437FromUtf8("caf\xE9 \xE2\x96"), "caf? ??");
}

}  // namespace
