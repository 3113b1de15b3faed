#pragma once

#include <vector>

#include "kit/screen_cells.hpp"

namespace kit {

/// Cells of one line to send to the terminal: `length` cells from `column` on, line and column counted
/// from 1.
struct CellRun {
    int line = 1;
    int column = 1;
    int length = 0;
    friend constexpr bool operator==(CellRun, CellRun) = default;
};

/// The runs of the cells of `now` that differ from `shown`, what the terminal shows: line by line from the
/// left, each run as long as the changed cells next to each other on its line. When `shownValid` is false
/// (what the terminal shows is not known), every line is one run.
std::vector<CellRun> changedRuns(const ScreenCells& shown, const ScreenCells& now, bool shownValid);

}  // namespace kit
