/*
 * Checks the kit's rules for typed answers, and its panels, text areas and text blocks. The answer
 * rules are tables run through free functions. The screen tests each get a fresh desk: they draw
 * or type through its ui, then read back the cells, window, cursor or file that resulted.
 * Positions give the column first and count both from 1.
 */
#include "kit/kit.hpp"

#include <gtest/gtest.h>

#include "tests/support/desk.hpp"

namespace {

using kit::Colour;

// The comparison goes by bytes, not by value: "/" comes just before "0" and fails, ":" comes just
// after "9" and passes. "00" passes because it is longer than "0", and "\x82" passes only if bytes
// compare as unsigned.
TEST(SortsAfterZero, ComparesByCharacterCodes) {
    const std::pair<const char*, bool> cases[] = {
        {"", false},   {"0", false}, {" 1", false}, {"-5", false}, {"+3", false},
        {".", false},  {"/", false}, {"00", true},  {"05", true},  {"1", true},
        {"abc", true}, {"0 ", true}, {":", true},   {"9", true},   {"\x82", true},
    };
    for (auto [answer, passes] : cases) {
        EXPECT_EQ(kit::sortsAfterZero(answer), passes) << '"' << answer << '"';
    }
}

TEST(ObjectNumber, SortsAfterZeroAndNamesNoFolder) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the bytes after an embedded zero. From a plain C string only "12" would
    // reach the checks, and that row would prove nothing.
    const struct {
        std::string_view answer;
        bool staysInFolder;
        bool isObjectNumber;
    } kCases[] = {
        {"12"sv, true, true},          {"0"sv, true, false},
        {".."sv, true, false},         {"sub/../../escaped"sv, false, false},
        {"/12"sv, false, false},       {"12/"sv, false, false},
        {"12\0/../x"sv, false, false}, {"\0"sv, false, false},
        {"12\\x"sv, true, true},       {"caf\x82"sv, true, true},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(std::string(row.answer));
        EXPECT_EQ(kit::staysInFolder(row.answer), row.staysInFolder);
        EXPECT_EQ(kit::isObjectNumber(row.answer), row.isObjectNumber);
    }
}

struct KitTest : ::testing::Test {
    testing_support::Desk desk;
};

TEST_F(KitTest, DrawPanelClearsTheShadowThenThePanel) {
    desk.ui.clearScreen(Colour::LightGrey);
    desk.ui.drawPanel({10, 5, 20, 8}, Colour::Blue, Colour::White);
    // The high digit is the background and the low one the foreground: blue 1 and white 15 make
    // 0x1F.
    EXPECT_EQ(desk.console.cell({10, 5}).attribute, 0x1F);
    EXPECT_EQ(desk.console.cell({20, 8}).attribute, 0x1F);
    // The shadow is cleared before the panel's foreground is set.
    EXPECT_EQ(desk.console.cell({21, 6}).attribute, 0x07);
    // The shadow is the panel moved one column right and one row down, so it reaches {21, 9} but
    // leaves {10, 9} and {21, 5} alone.
    EXPECT_EQ(desk.console.cell({11, 9}).attribute, 0x07);
    EXPECT_EQ(desk.console.cell({10, 9}).attribute, 0x77);  // the screen, untouched
    EXPECT_EQ(desk.console.cell({21, 5}).attribute, 0x77);
    EXPECT_EQ(desk.console.attribute(), (kit::Attribute{15, 1, false}));
    EXPECT_EQ(desk.console.window(), (kit::Rect{10, 5, 20, 8}));
    EXPECT_EQ(desk.console.cursor(), (kit::Position{10, 5}));
}

TEST_F(KitTest, TextAreaIsClearedInThePanelColours) {
    desk.ui.drawPanel({10, 5, 20, 8}, Colour::Green, Colour::Black);
    desk.ui.openTextArea({11, 6, 19, 7});
    desk.ui.writeLine("abc");
    EXPECT_EQ(desk.console.window(), (kit::Rect{11, 6, 19, 7}));
    EXPECT_EQ(desk.screenLine(6), "          abc");
    EXPECT_EQ(desk.console.cell({11, 6}).attribute, 0x20);
    EXPECT_EQ(desk.console.cursor(), (kit::Position{11, 7}));
}

TEST_F(KitTest, BlankAndSpacerLinesLookAlikeButDiffer) {
    desk.ui.writeBlankLine();
    desk.ui.writeSpacerLine();
    desk.ui.writeText("x");
    EXPECT_EQ(desk.console.cursor(), (kit::Position{2, 3}));
    EXPECT_EQ(desk.screenLine(3), "x");
}

TEST_F(KitTest, TextBlockWritesALineForEachAddKey) {
    auto file = desk.objectFiles.open("block.txt");
    // The x and the lone Enter are neither the add key nor the close key, so they are read and
    // dropped. END is stored like any other line; only + ends the block.
    desk.terminal.type("x*").line("first").type("*").line("").type("\r*").line("END").type("+");
    desk.ui.enterTextBlock(file, '*', '+', true);
    file.close();
    EXPECT_EQ(desk.file("block.txt"), "first\r\n\r\nEND\r\n");
    EXPECT_EQ(desk.screenLine(1), " first");
    EXPECT_EQ(desk.screenLine(2), "");
    EXPECT_EQ(desk.screenLine(3), " END");
    EXPECT_EQ(desk.terminal.keysLeft(), 0u);
}

TEST_F(KitTest, TextBlockWithoutSpaceStartsInTheFirstColumn) {
    auto file = desk.objectFiles.open("block.txt");
    desk.terminal.type("+").line("one").type("-");
    desk.ui.enterTextBlock(file, '+', '-', false);
    EXPECT_EQ(desk.screenLine(1), "one");
}

}  // namespace
