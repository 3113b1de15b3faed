/*
 * Pins which cells are sent to the terminal when a frame changes. Each case copies a screen full
 * of text, changes some cells and compares the runs kit::changedRuns finds between the two, in
 * order as well as in content. When the terminal's contents are not known, the comparison no
 * longer counts and each line is sent whole.
 */
#include "kit/curses/screen_damage.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace kit {
// Stands in the namespace of CellRun so that GoogleTest finds it by argument-dependent lookup and
// prints a failing run by its fields.
std::ostream& operator<<(std::ostream& out, const CellRun& run) {
    return out << "{line " << run.line << ", column " << run.column << ", length " << run.length << "}";
}
}  // namespace kit

namespace {

using kit::Cell;
using kit::CellRun;
using kit::ScreenCells;

// A screen with text on it, as the terminal shows it before the frame.
ScreenCells shownScreen() {
    ScreenCells cells{};
    for (int line = 0; line < kit::kLines; ++line) {
        for (int column = 0; column < kit::kColumns; ++column) {
            // The letter moves on by one with each column and each line, so a cell differs from
            // the ones beside, above and below it, and a comparison that is off by one shows up.
            cells[line][column] = Cell{static_cast<std::uint8_t>('A' + (line + column) % 26), 0x17};
        }
    }
    return cells;
}

struct Change {
    int line;
    int column;
    // The default differs from shownScreen() in its character, as '*' is not a letter, so a change
    // given only by its place is a real one.
    Cell cell{'*', 0x17};
};

TEST(ScreenDamage, TheRunsOfChangedCellsLineByLine) {
    const ScreenCells shown = shownScreen();
    std::vector<Change> wholeLine;
    for (int column = 1; column <= kit::kColumns; ++column) wholeLine.push_back({5, column});
    struct Case {
        const char* what;
        std::vector<Change> changes;
        std::vector<CellRun> runs;
    };
    const Case cases[] = {
        {"nothing changed", {}, {}},
        {"one cell", {{3, 10}}, {{3, 10, 1}}},
        {"only the attribute", {{3, 10, Cell{shown[2][9].code, 0x1F}}}, {{3, 10, 1}}},
        {"a cell written again as it was", {{4, 4, shown[3][3]}}, {}},
        {"neighbours make one run", {{3, 10}, {3, 11}, {3, 12}}, {{3, 10, 3}}},
        {"an unchanged cell between splits the run", {{3, 10}, {3, 12}}, {{3, 10, 1}, {3, 12, 1}}},
        {"the first and the last column", {{1, 1}, {1, 80}}, {{1, 1, 1}, {1, 80, 1}}},
        {"a run ends with its line", {{1, 80}, {2, 1}}, {{1, 80, 1}, {2, 1, 1}}},
        {"a whole line", wholeLine, {{5, 1, 80}}},
        {"lines from the top, whatever the order of the changes",
         {{20, 5}, {2, 7}, {25, 80}},
         {{2, 7, 1}, {20, 5, 1}, {25, 80, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScreenCells now = shown;
        // Changes and runs count from 1 and the arrays from 0, so {3, 10} is the cell [2][9].
        for (const Change& change : c.changes) now[change.line - 1][change.column - 1] = change.cell;
        EXPECT_EQ(kit::changedRuns(shown, now, true), c.runs);
    }
}

TEST(ScreenDamage, WhatTheTerminalShowsNotKnownEveryLineIsSentWhole) {
    const ScreenCells shown = shownScreen();
    ScreenCells now = shown;
    now[9][39] = Cell{'*', 0x4E};
    std::vector<CellRun> everyLine;
    for (int line = 1; line <= kit::kLines; ++line) everyLine.push_back({line, 1, kit::kColumns});
    EXPECT_EQ(kit::changedRuns(shown, shown, false), everyLine);
    EXPECT_EQ(kit::changedRuns(shown, now, false), everyLine);
}

}  // namespace
