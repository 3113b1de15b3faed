#include "kit/graphics/hershey_font.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "kit/graphics/graphics_screen.hpp"
#include "tests/support/temp_directory.hpp"

namespace {

using kit::FontPoint;
using kit::Glyph;
using Stroke = std::vector<FontPoint>;

// Two records: a vertical bar and a cross stroke, cut over two lines just before a pen-up pair (as the
// original files cut their long records), then a space. The second line ends in CR LF.
constexpr std::string_view kTwoGlyphs =
    " 2001  6JZRFR[\n"
    " RNPVP\r\n"
    "    2  1LT\n";

TEST(JhfReader, ReadsEdgesStrokesAndPenUpsOverSeveralLines) {
    const auto glyphs = kit::parseJhf(kTwoGlyphs);
    ASSERT_TRUE(glyphs);
    ASSERT_EQ(glyphs->size(), 2u);

    const Glyph& bar = (*glyphs)[0];
    EXPECT_EQ(bar.left, -8);
    EXPECT_EQ(bar.right, 8);
    ASSERT_EQ(bar.strokes.size(), 2u);
    EXPECT_EQ(bar.strokes[0], (Stroke{{0, -12}, {0, 9}}));
    EXPECT_EQ(bar.strokes[1], (Stroke{{-4, -2}, {4, -2}}));

    const Glyph& space = (*glyphs)[1];
    EXPECT_EQ(space.left, -6);
    EXPECT_EQ(space.right, 2);
    EXPECT_EQ(space.width(), 8);
    EXPECT_TRUE(space.strokes.empty());
}

TEST(JhfReader, RefusesBrokenRecords) {
    const std::string_view broken[] = {
        " 2001  6JZRFR[ RNP",  // cut short
        " 2001  xJZ",          // count not a number
        " 2001  0JZ",          // no edges
        " 20",                 // header cut short
    };
    for (const auto text : broken) {
        SCOPED_TRACE(std::string(text));
        EXPECT_FALSE(kit::parseJhf(text));
    }
}

TEST(JhfReader, ReadsTheInstalledFonts) {
    for (const char* file : {"rowmant.jhf", "rowmans.jhf", "gothiceng.jhf"}) {
        SCOPED_TRACE(file);
        const auto font = kit::loadJhfFont(kit::installedFontFolder() / file);
        ASSERT_TRUE(font) << "install the Debian package hershey-fonts-data (scripts/setup does)";
        EXPECT_EQ(font->top(), -16);
        EXPECT_EQ(font->bottom(), 16);
    }
    // The simplex capital A of rowmans: two slanted strokes and the bar.
    const auto sans = kit::loadJhfFont(kit::installedFontFolder() / "rowmans.jhf");
    ASSERT_TRUE(sans);
    const Glyph& a = sans->glyph('A');
    EXPECT_EQ(a.left, -9);
    EXPECT_EQ(a.right, 9);
    EXPECT_EQ(a.strokes, (std::vector<Stroke>{{{0, -12}, {-8, 9}}, {{0, -12}, {8, 9}}, {{-5, 2}, {5, 2}}}));
    EXPECT_TRUE(sans->glyph(' ').strokes.empty());
    EXPECT_EQ(&sans->glyph('\x7f'), &sans->glyph('?'));
}

TEST(JhfReader, AFontNeedsEveryPrintableCharacter) {
    testing_support::TempDirectory directory;
    const auto shortFont = directory.path() / "short.jhf";
    std::ofstream(shortFont) << kTwoGlyphs;
    EXPECT_FALSE(kit::loadJhfFont(shortFont));
    EXPECT_FALSE(kit::loadJhfFont(directory.path() / "missing.jhf"));
    EXPECT_FALSE(kit::loadJhfFont(directory.path()));
}

}  // namespace
