// Fuzz target: the console's writing rules. Random windows (valid or not), go-tos (inside the window or
// not), colours, clears and texts of every code: the window is always a valid rectangle, the cursor
// always inside it, and no cell outside the window ever changes.
#include <algorithm>

#include "fuzz/fuzz_input.hpp"
#include "kit/console.hpp"
#include "tests/support/scripted_terminal.hpp"

namespace {

using fuzzing::require;

// Both corners belong to the window and count from 1, so a window of a single cell, with left
// equal to right and top to bottom, is valid.
bool validWindow(kit::Rect r) {
    return r.left >= 1 && r.top >= 1 && r.right <= kit::kColumns && r.bottom <= kit::kLines &&
           r.left <= r.right && r.top <= r.bottom;
}

// Positions count from 1 and the cell arrays from 0, hence the subtractions below. The first cell
// that differs outside the window settles the answer.
bool sameOutside(const kit::ScreenCells& before, const kit::ScreenCells& after, kit::Rect window) {
    for (int line = 1; line <= kit::kLines; ++line) {
        for (int column = 1; column <= kit::kColumns; ++column) {
            if (window.contains({column, line})) continue;
            if (before[line - 1][column - 1] != after[line - 1][column - 1]) return false;
        }
    }
    return true;
}

void setWindow(kit::Console& console, fuzzing::FuzzInput& input) {
    // Braces evaluate their values from left to right, so the input's bytes fill left, top, right
    // and bottom in that order and a saved input replays the same window.
    const kit::Rect asked{input.number(-2, 84), input.number(-2, 28), input.number(-2, 84),
                          input.number(-2, 28)};
    // Window and cursor are noted before the call, because a refused window must leave both as
    // they were.
    const kit::Rect window = console.window();
    const kit::Position cursor = console.cursor();
    console.setWindow(asked);
    if (validWindow(asked)) {
        require(console.window() == asked, "a valid window is taken");
        require(console.cursor() == kit::Position{asked.left, asked.top}, "the cursor at its top-left cell");
    } else {
        require(console.window() == window && console.cursor() == cursor, "an invalid window is ignored");
    }
}

void goTo(kit::Console& console, fuzzing::FuzzInput& input) {
    const int column = input.number(-3, 84);
    const int line = input.number(-3, 28);
    const kit::Rect window = console.window();
    // A go-to counts from 1 at the window's own corner: with the window's left at 10, column 3 is
    // screen column 12, and column 0 would be 9, just outside.
    const kit::Position target{window.left + column - 1, window.top + line - 1};
    const kit::Position cursor = console.cursor();
    console.gotoXY(column, line);
    const bool inside = column >= 1 && line >= 1 && window.contains(target);
    require(console.cursor() == (inside ? target : cursor), "a go-to moves inside the window only");
}

void write(kit::Console& console, fuzzing::FuzzInput& input, testing_support::ScriptedTerminal& terminal) {
    // One byte chooses the length, and the text comes out shorter when the input ends first. The
    // beeps are therefore counted in the text itself, not taken from the length asked for.
    const std::string text = input.text(input.number(0, 255));
    // The terminal's count runs on over the steps, so only the difference across this write tells
    // its own beeps.
    const int beeps = terminal.beeps();
    console.write(text);
    require(terminal.beeps() - beeps == static_cast<int>(std::count(text.begin(), text.end(), '\a')),
            "each code 7 beeps once");
}

void clear(kit::Console& console) {
    console.clearWindow();
    const kit::Rect window = console.window();
    // The expected blank carries the attribute now in force, which earlier colour steps may have
    // changed.
    const kit::Cell blank{' ', console.attribute().byte()};
    for (int line = window.top; line <= window.bottom; ++line) {
        for (int column = window.left; column <= window.right; ++column) {
            require(console.cell({column, line}) == blank, "a clear blanks the window in the attribute");
        }
    }
    require(console.cursor() == kit::Position{window.left, window.top}, "a clear puts the cursor top-left");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    testing_support::ScriptedTerminal terminal;
    kit::Console console{terminal};
    fuzzing::FuzzInput input({data, size});
    // Window, cursor, colours and text carry over from step to step, so later steps start from
    // whatever state the earlier ones left. Each turn takes at least the byte that picks the step,
    // which is what ends the loop.
    while (!input.empty()) {
        const kit::ScreenCells before = console.cells();
        // The divisor must equal the number of cases: with a larger one some bytes would do
        // nothing, with a smaller one the last cases would not be reached.
        switch (input.byte() % 7) {
            case 0:
                setWindow(console, input);
                break;
            case 1:
                goTo(console, input);
                break;
            case 2:
                write(console, input, terminal);
                break;
            case 3:
                clear(console);
                break;
            case 4:
                console.setAttribute(input.byte());
                break;
            case 5:
                console.setForeground(input.byte());
                break;
            case 6:
                console.setBackground(input.byte());
                break;
        }
        // These three rules are checked after whichever step ran, on top of the step's own checks.
        require(validWindow(console.window()), "the window is a valid rectangle");
        require(console.window().contains(console.cursor()), "the cursor stays inside the window");
        require(sameOutside(before, console.cells(), console.window()), "no cell outside the window changes");
    }
    return 0;
}
