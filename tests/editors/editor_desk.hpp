#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/display_scheme.hpp"
#include "kit/screen_cells.hpp"
#include "tests/support/desk.hpp"

// What the editors' dialogue tests share: scripts typed in steps, the rows of the text area the dialogue
// writes in, and the colours of its screen.

namespace editors_testing {

using testing_support::Desk;

inline constexpr kit::DisplayScheme kSchemes[] = {kit::DisplayScheme::Monochrome, kit::DisplayScheme::Colour};

/// Types every entry of the script, in order.
void type(Desk& desk, const std::vector<std::string>& script);

/// Runs the editor and expects it to be waiting for a key or a line when the script runs out.
template <class Editor>
void runUntilScriptEnds(Desk& desk, kit::DisplayScheme scheme = kit::DisplayScheme::Monochrome) {
    EXPECT_THROW(Editor(desk.kit, scheme).run(), testing_support::ScriptExhausted);
}

/// The rows of the window (the text area the dialogue writes in), top first, each cut to the window's
/// columns, trailing spaces cut, as UTF-8.
std::vector<std::string> windowRows(const Desk& desk);

/// The `count` rows of the window just above the cursor's row, top first. Also expects the cursor at
/// the window's first column, where a question leaves it.
std::vector<std::string> rowsAboveCursor(const Desk& desk, std::size_t count);

/// How many empty rows of the window follow the lowest row that reads `text`; -1 when none reads it.
int emptyRowsAfter(const Desk& desk, std::string_view text);

/// How many empty rows of the window stand above the lowest row that reads `text`, up to a row with
/// text or the window's top; -1 when none reads it.
int emptyRowsBefore(const Desk& desk, std::string_view text);

/// The names of the files and folders in the desk's directory.
std::vector<std::string> fileNames(const Desk& desk);

/// One cell of a screen and its colours in each scheme.
struct CellColours {
    const char* element;
    kit::Position cell;
    kit::SchemeColour background;
    /// None where only the background shows (the screen, a shadow).
    std::optional<kit::SchemeColour> text;
};

void expectColours(const Desk& desk, kit::DisplayScheme scheme, const std::vector<CellColours>& cells);

}  // namespace editors_testing
