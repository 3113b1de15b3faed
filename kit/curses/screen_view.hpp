#pragma once

#include "kit/screen_cells.hpp"

namespace kit {

/// The lines of the console that a terminal shows: `lines` lines from `firstLine` on.
struct ScreenView {
    int firstLine = 1;
    int lines = kLines;

    constexpr int lastLine() const { return firstLine + lines - 1; }
    constexpr bool shows(int line) const { return line >= firstLine && line <= lastLine(); }
    friend constexpr bool operator==(ScreenView, ScreenView) = default;
};

/// What a terminal of `terminalLines` lines (at least one) shows: all 25 lines when it has room for them,
/// else as many as it has from line 1 on, or as far down as it takes to show the cursor's line (at 24
/// lines: 1-24 while the cursor is on one of them, 2-25 while it is on line 25).
ScreenView screenView(int terminalLines, int cursorLine);

}  // namespace kit
