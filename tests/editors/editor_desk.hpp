#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/display_scheme.hpp"
#include "kit/kit.hpp"
#include "kit/screen_cells.hpp"
#include "tests/support/desk.hpp"

// What the editors' dialogue tests share: scripts typed in steps, the rows of the text area the dialogue
// writes in, and the colours of its screen.

namespace editors_testing {

using testing_support::Desk;

inline constexpr kit::DisplayScheme kSchemes[] = {kit::DisplayScheme::Monochrome, kit::DisplayScheme::Colour};

/// One editor's dialogue, as the main menu runs it.
using RunEditor = void (*)(kit::Kit&, kit::ObjectFiles&, kit::DisplayScheme);

/// Types every entry of the script, in order.
void type(Desk& desk, const std::vector<std::string>& script);

/// Runs the editor and expects it to be waiting for a key or a line when the script runs out.
void runUntilScriptEnds(Desk& desk, RunEditor run,
                        kit::DisplayScheme scheme = kit::DisplayScheme::Monochrome);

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

/// One step of a dialogue: the keys typed, and the rows just above the cursor while the editor waits
/// after them.
struct Step {
    std::string keys;
    std::vector<std::string> shown;
};

/// For each step in turn, runs the editor afresh on the keys of the steps so far and expects the rows
/// that step shows. Returns the keys of all the steps.
std::vector<std::string> expectEachStepShown(RunEditor run, const std::vector<Step>& steps);

/// The script (one entry a question) up to its entry `entry`, which is replaced by `answer`.
std::vector<std::string> answeredUpTo(std::vector<std::string> script, std::size_t entry, std::string answer);

/// The script with its entries "x" (the key questions, answered with a key none of them names)
/// answered with `key` instead.
std::vector<std::string> keyQuestionsAnswered(std::vector<std::string> script, char key);

/// One key question: the entry of the script that answers it, its last prompt line, what the setting
/// key writes and whether it then asks a follow-up (answered 9), the setting and the denying key, and
/// the lines the file holds past its head before the question.
struct KeyRule {
    std::size_t entry;
    const char* lastPromptLine;
    const char* written;
    bool followUp = false;
    char settingKey = 'y';
    char denyingKey = 'n';
    const char* before = "";
};

/// For each rule and each of the keys y, n, Y, N and x, runs the dialogue of `script` up to the rule's
/// question answered with that key. Only the setting key writes the rule's lines to the file after
/// `head`; the denying key shows one more empty row below the prompt than the other keys, which show
/// only the empty line before the next question. That row is the dialogue's `denial`: a spacer line
/// (a space written at its start) or an empty line (nothing written), told apart by the attribute the
/// space is written in.
void expectKeyQuestions(RunEditor run, kit::Denial denial, const std::vector<std::string>& script,
                        const std::string& fileName, const std::string& head,
                        const std::vector<KeyRule>& rules);

/// The names of the files and folders in the desk's directory.
std::vector<std::string> fileNames(const Desk& desk);

/// One cell of a screen and its colours in each scheme.
struct CellColours {
    std::string element;
    kit::Position cell;
    kit::SchemeColour background;
    /// None where only the background shows (the screen, a shadow).
    std::optional<kit::SchemeColour> text;
};

void expectColours(const Desk& desk, kit::DisplayScheme scheme, const std::vector<CellColours>& cells);

}  // namespace editors_testing
