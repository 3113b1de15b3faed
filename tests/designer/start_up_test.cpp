/*
 * Checks what the designer shows before its main menu: the question that picks the display scheme,
 * the splash drawn over it, and the early end when there is no graphics screen. Keys are queued
 * before each call, and the cells, delays and unread keys are inspected afterwards. The splash
 * tests ask the question first, because its banner must be on the screen when the splash texts
 * fall on it.
 */
#include "designer/start_up.hpp"

#include <gtest/gtest.h>

#include <set>

#include "tests/support/desk.hpp"

namespace {

using kit::DisplayScheme;
using testing_support::Desk;

TEST(SchemeQuestion, BannerAndQuestionInWhiteOnBlack) {
    Desk desk;
    desk.terminal.key('n');
    EXPECT_EQ(designer::askDisplayScheme(desk.ui), DisplayScheme::Colour);
    EXPECT_EQ(desk.screenLine(1), "");
    EXPECT_EQ(desk.screenLine(3), "      _____            We've bottled this product up for too long.");
    EXPECT_EQ(desk.screenLine(4), "     (░_░_░)             It's time the cork was let out of the");
    EXPECT_EQ(desk.screenLine(9), "   |░░░░░░▒▓█|            With this product even a beginner can");
    EXPECT_EQ(desk.screenLine(10), "   |░ZOKRAM██|                program using the AGT system.");
    EXPECT_EQ(desk.screenLine(12), R"(    \\\     /)");
    EXPECT_EQ(desk.screenLine(15), "   (_________)");
    EXPECT_EQ(desk.screenLine(16), "");
    EXPECT_EQ(desk.screenLine(17), " Do you want a monochrome display?");
    EXPECT_EQ(desk.console.cursor(), (kit::Position{1, 18}));
    EXPECT_EQ(desk.console.cell({5, 9}).code, 176);
    for (int line : {3, 17, 25}) EXPECT_EQ(desk.attributeAt(5, line), (kit::Attribute{15, 0, false}));
    // Trailing spaces are part of the banner lines.
    EXPECT_EQ(desk.console.lineText(4).substr(58, 6), " the  ");
}

TEST(SchemeQuestion, OnlyLowerCaseYAndNAnswer) {
    const std::pair<const char*, DisplayScheme> cases[] = {
        {"y", DisplayScheme::Monochrome}, {"n", DisplayScheme::Colour}, {"YN\r x", DisplayScheme::Colour}};
    for (auto [keys, scheme] : cases) {
        SCOPED_TRACE(keys);
        Desk desk;
        desk.terminal.type(keys);
        // The longer string holds only keys that must be ignored, so an n is added to end the
        // question.
        if (std::string_view(keys).size() > 1) desk.terminal.key('n');
        EXPECT_EQ(designer::askDisplayScheme(desk.ui), scheme);
        EXPECT_EQ(desk.terminal.keysLeft(), 0u);
    }
}

TEST(SchemeQuestion, ACursorKeyRedrawsTwice) {
    Desk desk;
    // Up gives 0 and then 72, an H: two more redraws before the y is read.
    desk.terminal.extended(72).key('y');
    // Of the three reads 0, 72 and y, the 72 is already waiting behind the 0, so it needs no show.
    const int showsBefore = desk.terminal.shows();
    EXPECT_EQ(designer::askDisplayScheme(desk.ui), DisplayScheme::Monochrome);
    EXPECT_EQ(desk.terminal.shows() - showsBefore, 2);  // the reads that waited: the first and the y
    EXPECT_EQ(desk.terminal.keysLeft(), 0u);
}

std::vector<std::string> splashScreen(DisplayScheme scheme, Desk& desk) {
    desk.terminal.key('n');
    designer::askDisplayScheme(desk.ui);
    designer::playSplash(desk.console, scheme);
    std::vector<std::string> lines;
    for (int line = 1; line <= 25; ++line) lines.push_back(desk.console.lineText(line));
    return lines;
}

TEST(Splash, MonochromeTextsFallAtTheSamePlacesInEveryRunAndBlink) {
    Desk first, second;
    const auto screen = splashScreen(DisplayScheme::Monochrome, first);
    EXPECT_EQ(screen, splashScreen(DisplayScheme::Monochrome, second));
    // 499 pauses of 10 each, the same 4990 that the colour test checks as a total.
    EXPECT_EQ(first.terminal.delays(), std::vector<int>(499, 10));
    int splashCells = 0;
    for (int line = 1; line <= 25; ++line) {
        for (int column = 1; column <= 80; ++column) {
            const auto attribute = first.attributeAt(column, line);
            // Only the splash texts blink, which tells them from the banner beneath them.
            if (attribute.blink) {
                ++splashCells;
                EXPECT_EQ(attribute, (kit::Attribute{15, 0, true}));
            }
        }
    }
    EXPECT_GT(splashCells, 500);
    // The blink must not stay on for what is written next.
    EXPECT_EQ(first.console.attribute(), (kit::Attribute{15, 0, false}));
}

TEST(Splash, ColourTextsHaveRandomForegroundsOnBlack) {
    Desk first, second;
    const auto screen = splashScreen(DisplayScheme::Colour, first);
    EXPECT_NE(screen, splashScreen(DisplayScheme::Colour, second));
    EXPECT_EQ(first.terminal.totalDelay(), 4990);
    std::set<int> foregrounds;
    for (int line = 1; line <= 25; ++line) {
        for (int column = 1; column <= 80; ++column) {
            if (first.console.cell({column, line}).code != 'Z') continue;
            const auto attribute = first.attributeAt(column, line);
            if (attribute == kit::Attribute{15, 0, false}) continue;  // the banner's own ZOKRAM
            EXPECT_EQ(attribute.background, 0);
            EXPECT_FALSE(attribute.blink);
            EXPECT_LT(attribute.foreground, 10);
            foregrounds.insert(attribute.foreground);
        }
    }
    // Foregrounds may run from 0 to 9. Asking for 8 of the 10 leaves room for chance to miss one
    // or two.
    EXPECT_GE(foregrounds.size(), 8u);
}

TEST(Designer, EndsWithStatusOneWithoutAGraphicsScreen) {
    Desk desk;
    desk.terminal.setGraphicsAvailable(false);
    desk.terminal.type("ne");
    EXPECT_EQ(designer::runDesigner(desk.ui, desk.objectFiles, "/nonexistent"), 1);
    // The n would answer the question and the e would leave the menu. Both are still queued, so
    // the designer stopped before it read a key.
    EXPECT_EQ(desk.terminal.keysLeft(), 2u);
    EXPECT_EQ(desk.terminal.shows(), 0);
}

}  // namespace
