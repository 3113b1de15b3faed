/*
 * Puts questions, panels, notices and bars on a desk with a scripted terminal, and compares the
 * rows, colours and cursor they leave with the expected ones. Answers are queued before the call,
 * since the call reads them as it runs; the keys left over afterwards show how many it took.
 * Questions are played in a text area set in from the edges, the other parts on the whole screen.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kit/kit.hpp"
#include "tests/support/desk.hpp"

namespace {

using kit::Attribute;
using kit::Colour;
using kit::DisplayScheme;
using Rows = std::vector<std::string>;
using testing_support::Desk;

constexpr kit::Rect kArea{5, 3, 40, 20};

/// A desk whose window is the text area.
struct AreaDesk : Desk {
    // The Desk base is complete before this body runs, so ui can be used here.
    AreaDesk() { ui.openTextArea(kArea); }

    /// The first rows of the text area, trailing spaces cut.
    Rows rows(std::size_t count) const {
        Rows shown;
        for (int line = kArea.top; line < kArea.top + static_cast<int>(count); ++line) {
            const std::string text = screenLine(line);
            // With a left edge of 5, the area's text starts at offset 4. A blank or short screen
            // line may end before that, and substr throws when its start lies past the end, so
            // such a line counts as empty.
            shown.push_back(text.size() < std::size_t{kArea.left} ? "" : text.substr(kArea.left - 1));
        }
        return shown;
    }
};

TEST(Dialogue, FramingSetsOutThePromptAndTheMarkBeforeTheAnswer) {
    struct Case {
        const char* what;
        kit::Prompt prompt;
        kit::Framing framing;
        Rows shown;
    };
    // The typed answer begins with a space of its own, which follows the mark in the last row: " :
    // " gives " :  x y" with two spaces. The empty framing of the first case shows the defaults:
    // one blank line before, none after, and no mark.
    const Case cases[] = {
        {"an empty line first; empty prompt lines are not written",
         {"Q1", "", "Q2"},
         {},
         {"", "Q1", "Q2", " x y"}},
        {"the dot after an empty line",
         {"Q"},
         {.blankLinesBefore = 0, .blankLineAfter = true, .mark = "."},
         {"Q", "", ". x y"}},
        {"a space after two empty lines",
         {"Q"},
         {.blankLinesBefore = 2, .mark = " "},
         {"", "", "Q", "  x y"}},
        {"the colon of the directory tools",
         {"Q1", "Q2"},
         {.blankLinesBefore = 0, .blankLineAfter = true, .mark = " : "},
         {"Q1", "Q2", "", " :  x y"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AreaDesk desk;
        desk.terminal.line(" x y ");
        // The answer comes back as typed, its spaces kept.
        EXPECT_EQ(desk.ui.askAnswer(c.prompt, c.framing), " x y ");
        EXPECT_EQ(desk.rows(c.shown.size()), c.shown);
        EXPECT_EQ(desk.console.cursor(),
                  (kit::Position{kArea.left, kArea.top + static_cast<int>(c.shown.size())}));
    }
}

TEST(Dialogue, KeyAnswerIsReadAtTheMarkWithoutEcho) {
    AreaDesk desk;
    desk.terminal.type("y");
    EXPECT_EQ(desk.ui.askKeyAnswer({"Q"}, {.blankLinesBefore = 0, .mark = " "}), 'y');
    EXPECT_EQ(desk.rows(3), (Rows{"Q", "", ""}));
    // The mark is one space wide, so the cursor waits one column in, on the second row. An echo
    // would have moved it on.
    EXPECT_EQ(desk.console.cursor(), (kit::Position{kArea.left + 1, kArea.top + 1}));
}

TEST(Dialogue, NumberIsAskedAgainBelowEachRefusedAnswer) {
    AreaDesk desk;
    // The empty line, 0 and the 7 with a space before it are refused. 07 is accepted and comes
    // back as text with its zero. The 8 is there to show that reading stops at the first good
    // answer.
    desk.terminal.line("").line("0").line(" 7").line("07").line("8");
    EXPECT_EQ(desk.ui.askNumber({"Q"}, {.blankLinesBefore = 0, .blankLineAfter = true, .mark = "."}), "07");
    // Each round takes three rows: the prompt, the blank line, and the mark with the echo. Four
    // rounds fill twelve, and the thirteenth must still be empty.
    EXPECT_EQ(desk.rows(13), (Rows{"Q", "", ".", "Q", "", ".0", "Q", "", ". 7", "Q", "", ".07", ""}));
    EXPECT_EQ(desk.terminal.keysLeft(), 2u);  // the 8 and its Enter
}

TEST(Dialogue, PanelWithoutShadowSetsItsTextColourAndLeavesTheShadowAlone) {
    for (const DisplayScheme scheme : {DisplayScheme::Monochrome, DisplayScheme::Colour}) {
        SCOPED_TRACE(scheme == DisplayScheme::Colour ? "colour" : "monochrome");
        for (const bool shadow : {true, false}) {
            SCOPED_TRACE(shadow ? "over its shadow" : "without a shadow");
            Desk desk;
            // Magenta marks cells nothing has drawn on, so a black shadow stands out from a
            // missing one.
            desk.ui.clearScreen(Colour::Magenta);
            const kit::Panel panel{
                .area = {10, 5, 20, 8}, .background = kit::roles::kBluePanel, .shadow = shadow};
            desk.ui.drawPanel(scheme, panel);
            const Attribute inPanel{kit::number(kit::roles::kPanelText.in(scheme)),
                                    kit::number(kit::roles::kBluePanel.in(scheme))};
            EXPECT_EQ(desk.attributeAt(10, 5), inPanel);
            EXPECT_EQ(desk.attributeAt(20, 8), inPanel);
            // Text written after the panel takes the console's attribute, so that has to match the
            // panel as well as its cells.
            EXPECT_EQ(desk.console.attribute(), inPanel);
            EXPECT_EQ(desk.console.window(), panel.area);
            // The shadow, one column right and one line down, is black; without one the screen shows.
            const auto shadowBackground = shadow ? kit::number(Colour::Black) : kit::number(Colour::Magenta);
            EXPECT_EQ(desk.attributeAt(21, 6).background, shadowBackground);
            EXPECT_EQ(desk.attributeAt(11, 9).background, shadowBackground);
            // Beside the panel's top line the screen shows in both cases, as the shadow starts one
            // line lower.
            EXPECT_EQ(desk.attributeAt(21, 5).background, kit::number(Colour::Magenta));
        }
    }
}

TEST(Dialogue, NoticeWritesItsLinesWhereItsTextAreaSaysAndReadsOneKey) {
    const std::string_view lines[] = {"", "No.", "", "Press a key."};
    const kit::Panel panel{.area = {9, 7, 69, 14}, .background = kit::roles::kRedPanel};
    struct Case {
        const char* what;
        std::optional<kit::Rect> textArea;
        kit::Position firstCell;
    };
    const Case cases[] = {
        {"in its text area", kit::Rect{10, 8, 68, 13}, {10, 8}},
        {"in the panel itself", std::nullopt, {9, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Desk desk;
        // Two keys, so that one left over proves a single read.
        desk.terminal.type("xy");
        desk.ui.showNotice(DisplayScheme::Colour, {.panel = panel, .textArea = c.textArea, .lines = lines});
        EXPECT_EQ(desk.terminal.keysLeft(), 1u);
        EXPECT_EQ(desk.screenLine(c.firstCell.line), "");
        EXPECT_EQ(desk.screenLine(c.firstCell.line + 1).substr(c.firstCell.column - 1), "No.");
        EXPECT_EQ(desk.screenLine(c.firstCell.line + 3).substr(c.firstCell.column - 1), "Press a key.");
        // This cell is outside the panel, so it tells whether the rest of the screen was coloured
        // too.
        EXPECT_EQ(desk.attributeAt(1, 1).background,
                  kit::number(kit::roles::kScreen.in(DisplayScheme::Colour)));
    }
}

TEST(Dialogue, BarWritesEachPieceInItsColour) {
    constexpr kit::BarPiece kPieces[] = {
        {.text = " Q", .highlighted = true}, {.text = "uit "}, {.text = "H", .highlighted = true}};
    constexpr kit::SchemeColour kNormal{Colour::Black, Colour::White};
    constexpr kit::SchemeColour kHighlight{Colour::LightGrey, Colour::Cyan};
    for (const DisplayScheme scheme : {DisplayScheme::Monochrome, DisplayScheme::Colour}) {
        SCOPED_TRACE(scheme == DisplayScheme::Colour ? "colour" : "monochrome");
        Desk desk;
        desk.ui.writeBar(scheme, kPieces, kNormal, kHighlight);
        EXPECT_EQ(desk.screenLine(1), " Quit H");
        // The pieces cover columns 1 to 2, 3 to 6 and 7, so these cells are the first and last of
        // each. A colour changed one column early or late would be caught.
        const std::pair<int, kit::SchemeColour> cells[] = {
            {1, kHighlight}, {2, kHighlight}, {3, kNormal}, {6, kNormal}, {7, kHighlight}};
        for (const auto& [column, colour] : cells) {
            EXPECT_EQ(desk.attributeAt(column, 1).foreground, kit::number(colour.in(scheme))) << column;
        }
        EXPECT_EQ(desk.console.cursor(), (kit::Position{8, 1}));
    }
}

}  // namespace
