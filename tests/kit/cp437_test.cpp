/*
 * Checks the mapping between code page 437 bytes and Unicode, for single characters and for whole
 * texts. The two directions are not exact inverses: codes such as 1 and 127 have a glyph to show,
 * but that glyph does not map back to a typed character.
 */
#include "kit/cp437.hpp"

#include <gtest/gtest.h>

#include <set>

namespace {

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
    // The euro sign is not in the code page and becomes a question mark.
    EXPECT_EQ(kit::cp437FromUtf8("╔═╗ ░▒▓█ é€"), "\xC9\xCD\xBB \xB0\xB1\xB2\xDB \x82?");
    EXPECT_EQ(kit::utf8FromCp437("\xC9\xCD x\x01"), "╔═ x☺");
    // Byte 1 stays a control code here, while utf8FromCp437 turns it into its glyph.
    EXPECT_EQ(kit::utf8FromTypedCp437("a\x82\x01"), "aé\x01");
}

}  // namespace
