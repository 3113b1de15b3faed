/*
 * Compares two screens cell by cell and gathers neighbouring changes into runs.
 */
#include "kit/curses/screen_damage.hpp"

namespace kit {

std::vector<CellRun> changedRuns(const ScreenCells& shown, const ScreenCells& now, bool shownValid) {
    std::vector<CellRun> runs;
    for (int line = 1; line <= kLines; ++line) {
        const auto& before = shown[line - 1];
        const auto& after = now[line - 1];
        for (int column = 1; column <= kColumns; ++column) {
            if (shownValid && before[column - 1] == after[column - 1]) continue;
            // The line must match too: otherwise a run over columns 3-4 of one line would take in
            // the next line's first change at column 5.
            const bool extends = !runs.empty() && runs.back().line == line &&
                                 runs.back().column + runs.back().length == column;
            if (extends) {
                ++runs.back().length;
            } else {
                runs.push_back({.line = line, .column = column, .length = 1});
            }
        }
    }
    return runs;
}

}  // namespace kit
