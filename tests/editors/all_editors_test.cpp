// What every editor does alike, tested over a table of the editors: the colours and panels of its
// screen; and, for the three editors that ask for a number first, how that number is asked and what a
// file that cannot be opened or written does.

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "editors/creature_editor.hpp"
#include "editors/message_editor.hpp"
#include "editors/noun_editor.hpp"
#include "editors/title_editor.hpp"
#include "kit/stops.hpp"
#include "tests/editors/editor_desk.hpp"
#include "tests/support/faulty_file_system.hpp"

namespace {

using editors_testing::CellColours;
using editors_testing::Desk;
using editors_testing::fileNames;
using editors_testing::rowsAboveCursor;
using kit::Colour;
using kit::SchemeColour;
using Rows = std::vector<std::string>;

using editors_testing::RunEditor;
using editors_testing::runUntilScriptEnds;

const char* nameOf(kit::DisplayScheme scheme) {
    return scheme == kit::DisplayScheme::Colour ? "colour" : "monochrome";
}

// ---- the screen of every editor ----

struct PanelRow {
    std::string name;
    kit::Rect area;
    SchemeColour background;
};

struct EditorScreen {
    const char* editor;
    RunEditor run;
    /// Typed before the screen is looked at.
    std::string keys;
    /// In the order they are drawn; the text area is inside the last.
    std::vector<PanelRow> panels;
    kit::Rect textArea;
    SchemeColour text;
    /// A cell of the first line the editor writes, that line's number and the whole line.
    kit::Position firstText;
    int firstLine;
    std::string firstLineText;
};

const std::vector<EditorScreen>& editorScreens() {
    static const std::vector<EditorScreen> screens = {
        {.editor = "creature",
         .run = editors::runCreatureEditor,
         .keys = "",
         .panels = {{"panel", {10, 8, 70, 18}, {Colour::LightGrey, Colour::Blue}}},
         .textArea = {11, 9, 69, 17},
         .text = {Colour::Black, Colour::White},
         .firstText = {12, 10},
         .firstLine = 10,
         .firstLineText = std::string(10, ' ') + " What is the number of the Creature?"},
        {.editor = "noun",
         .run = editors::runNounEditor,
         .keys = "",
         .panels = {{"panel", {10, 5, 70, 20}, {Colour::LightGrey, Colour::Green}}},
         .textArea = {11, 6, 69, 19},
         .text = {Colour::Black, Colour::Black},
         .firstText = {12, 7},
         .firstLine = 7,
         .firstLineText = std::string(10, ' ') + " Please enter the noun number (200-299)."},
        {.editor = "message",
         .run = editors::runMessageEditor,
         .keys = "",
         .panels = {{"panel", {10, 8, 70, 18}, {Colour::LightGrey, Colour::Green}}},
         .textArea = {11, 9, 69, 17},
         .text = {Colour::Black, Colour::White},
         .firstText = {12, 11},
         .firstLine = 11,
         .firstLineText = std::string(10, ' ') + " What is the message number? (1-199)"},
        {.editor = "title",
         .run = editors::runTitleEditor,
         .keys = "*title\r",
         .panels = {{"instruction panel", {9, 4, 69, 5}, {Colour::LightGrey, Colour::Green}},
                    {"text panel", {9, 9, 69, 19}, {Colour::LightGrey, Colour::Blue}}},
         .textArea = {10, 10, 68, 18},
         .text = {Colour::Black, Colour::White},
         .firstText = {10, 4},
         .firstLine = 4,
         .firstLineText = "         Press * to enter a new line of text."},
    };
    return screens;
}

const PanelRow& panelHolding(const EditorScreen& screen, kit::Position cell) {
    for (auto panel = screen.panels.rbegin(); panel != screen.panels.rend(); ++panel) {
        const kit::Rect area = panel->area;
        if (cell.column >= area.left && cell.column <= area.right && cell.line >= area.top &&
            cell.line <= area.bottom) {
            return *panel;
        }
    }
    ADD_FAILURE() << "no panel holds " << cell.column << ", " << cell.line;
    return screen.panels.front();
}

// The cells to look at: the screen around each panel, the panel's corners and its shadow, the text
// area and the first line written.
std::vector<CellColours> cellsOf(const EditorScreen& screen) {
    constexpr SchemeColour kScreenColour{Colour::Black, Colour::LightGrey};
    constexpr SchemeColour kBlack{Colour::Black, Colour::Black};
    std::vector<CellColours> cells = {{"screen", {1, 1}, kScreenColour, {}}};
    for (const PanelRow& panel : screen.panels) {
        const kit::Rect a = panel.area;
        const std::string& name = panel.name;
        cells.push_back({"screen right of the " + name, {a.right + 1, a.top}, kScreenColour, {}});
        cells.push_back(
            {"screen below the " + name + "'s left edge", {a.left, a.bottom + 1}, kScreenColour, {}});
        cells.push_back({name, {a.left, a.top}, panel.background, screen.text});
        cells.push_back({name + ", last cell", {a.right, a.bottom}, panel.background, screen.text});
        cells.push_back({name + " shadow, right", {a.right + 1, a.top + 1}, kBlack, {}});
        cells.push_back({name + " shadow, bottom", {a.left + 1, a.bottom + 1}, kBlack, {}});
        cells.push_back({name + " shadow, corner", {a.right + 1, a.bottom + 1}, kBlack, {}});
    }
    const kit::Position areaStart{screen.textArea.left, screen.textArea.top};
    cells.push_back({"text area", areaStart, panelHolding(screen, areaStart).background, screen.text});
    cells.push_back({"first line written", screen.firstText,
                     panelHolding(screen, screen.firstText).background, screen.text});
    return cells;
}

TEST(AllEditors, ColoursOfEachScheme) {
    for (const EditorScreen& screen : editorScreens()) {
        const std::vector<CellColours> cells = cellsOf(screen);
        for (const kit::DisplayScheme scheme : editors_testing::kSchemes) {
            SCOPED_TRACE(std::string(screen.editor) + " editor, " + nameOf(scheme));
            Desk desk;
            desk.terminal.type(screen.keys);
            runUntilScriptEnds(desk, screen.run, scheme);
            editors_testing::expectColours(desk, scheme, cells);
            EXPECT_EQ(desk.console.window(), screen.textArea);
            EXPECT_EQ(desk.screenLine(screen.firstLine), screen.firstLineText);
        }
    }
}

// ---- the editors that ask for a number first ----

struct NumberedEditor {
    const char* editor;
    RunEditor run;
    const char* numberPrompt;
    /// The file of a number is the prefix, the number and the extension.
    const char* filePrefix;
    const char* fileExtension;
    /// The file's first line is the keyword and the number.
    const char* keyword;
    /// Typed after the number ("" when the file opens at once), and the line it writes.
    std::string nameKeys;
    std::string nameLine;
    /// The rows below the number once the name is typed, down to the cursor.
    Rows rowsAfterNumber;
    /// Keys that answer the questions with a number that names a missing folder.
    std::string missingFolderKeys;
    /// A dialogue whose `failingWrite`th line fails, and the lines on disk before it.
    std::string failedWriteKeys;
    int failingWrite;
    std::string failedWriteFile;
    std::string linesBeforeFailure;
};

const std::vector<NumberedEditor>& numberedEditors() {
    static const std::vector<NumberedEditor> editors = {
        {.editor = "creature",
         .run = editors::runCreatureEditor,
         .numberPrompt = " What is the number of the Creature?",
         .filePrefix = "c",
         .fileExtension = ".chr",
         .keyword = "CREATURE ",
         .nameKeys = "troll\r",
         .nameLine = "troll\r\n",
         .rowsAfterNumber = {"", " What is the name of the creature?", "troll", "",
                             " Enter an adjective to describe the creature."},
         .missingFolderKeys = "x/301\rtroll\rugly\r",
         .failedWriteKeys = "301\rtroll\rugly\rAn ugly troll.\r7\ry205\ry3\rnnnmn+",
         .failingWrite = 7,
         .failedWriteFile = "c301.chr",
         .linesBeforeFailure =
             "CREATURE 301\r\ntroll\r\nugly\r\nAn ugly troll.\r\nLOCATION  7\r\nWEAPON 205\r\n"},
        {.editor = "noun",
         .run = editors::runNounEditor,
         .numberPrompt = " Please enter the noun number (200-299).",
         .filePrefix = "",
         .fileExtension = ".non",
         .keyword = "NOUN ",
         .nameKeys = "lamp\r",
         .nameLine = "lamp\r\n",
         .rowsAfterNumber = {"", " Now enter the name of the noun.", "lamp",
                             " Now enter an adjective for the noun."},
         .missingFolderKeys = "x/201\rlamp\rbrass\r",
         .failedWriteKeys = "201\rlamp\rbrass\rA brass lamp.\r2\r",
         .failingWrite = 5,
         .failedWriteFile = "201.non",
         .linesBeforeFailure = "NOUN 201\r\nlamp\r\nbrass\r\nA brass lamp.\r\n"},
        {.editor = "message",
         .run = editors::runMessageEditor,
         .numberPrompt = " What is the message number? (1-199)",
         .filePrefix = "",
         .fileExtension = ".mes",
         .keyword = "MESSAGE ",
         .nameKeys = "",
         .nameLine = "",
         .rowsAfterNumber = {"", " Please enter the message you wish to use.",
                             " Press * to enter a new line of text.",
                             " Press + to finish editing the message.", ""},
         .missingFolderKeys = "x/12\r*never written\r",
         .failedWriteKeys = "12\r*The door creaks open.\r+",
         .failingWrite = 3,
         .failedWriteFile = "12.mes",
         .linesBeforeFailure = "MESSAGE 12\r\nThe door creaks open.\r\n"},
    };
    return editors;
}

TEST(AllEditors, NumberIsAskedUntilItSortsAfterZero) {
    // A number after a space is refused, whatever the number.
    const std::pair<const char*, bool> answers[] = {
        {"", false},  {"0", false}, {"-5", false}, {" 12", false}, {" 201", false}, {" 301", false},
        {"00", true}, {"5", true},  {"500", true}, {"abc", true},  {"999", true},
    };
    for (const NumberedEditor& editor : numberedEditors()) {
        for (const auto& [number, taken] : answers) {
            SCOPED_TRACE(std::string(editor.editor) + " editor, number \"" + number + '"');
            Desk desk;
            desk.terminal.line(number);
            if (taken) desk.terminal.type(editor.nameKeys);
            runUntilScriptEnds(desk, editor.run);
            if (taken) {
                const std::string fileName = editor.filePrefix + std::string(number) + editor.fileExtension;
                EXPECT_EQ(fileNames(desk), Rows{fileName});
                EXPECT_EQ(desk.file(fileName),
                          editor.keyword + std::string(number) + "\r\n" + editor.nameLine);
                Rows shown = {number};
                shown.insert(shown.end(), editor.rowsAfterNumber.begin(), editor.rowsAfterNumber.end());
                EXPECT_EQ(rowsAboveCursor(desk, shown.size()), shown);
            } else {
                EXPECT_TRUE(fileNames(desk).empty());
                EXPECT_EQ(rowsAboveCursor(desk, 3), (Rows{number, "", editor.numberPrompt}));
            }
        }
    }
}

TEST(AllEditors, NumberNamingAMissingFolderEndsInTheRuntimeErrorStop) {
    for (const NumberedEditor& editor : numberedEditors()) {
        SCOPED_TRACE(std::string(editor.editor) + " editor");
        Desk desk;
        desk.terminal.type(editor.missingFolderKeys);
        try {
            editor.run(desk.kit, kit::DisplayScheme::Monochrome);
            ADD_FAILURE() << "the editor went on";
        } catch (const kit::RuntimeErrorStop& stop) {
            EXPECT_EQ(stop.code, 3);
        }
        EXPECT_TRUE(fileNames(desk).empty());
        EXPECT_NE(desk.console.dump().find("Runtime error 3 at "), std::string::npos);
    }
}

TEST(AllEditors, AFailedWriteStopsWithTheLinesBeforeOnDisk) {
    for (const NumberedEditor& editor : numberedEditors()) {
        SCOPED_TRACE(std::string(editor.editor) + " editor");
        Desk desk;
        testing_support::FaultyFileSystem files(editor.failingWrite, ENOSPC);
        kit::Kit kit(desk.console, files);
        desk.terminal.type(editor.failedWriteKeys);
        try {
            editor.run(kit, kit::DisplayScheme::Monochrome);
            ADD_FAILURE() << "the editor went on";
        } catch (const kit::RuntimeErrorStop& stop) {
            EXPECT_EQ(stop.code, 101);
        }
        EXPECT_EQ(desk.file(editor.failedWriteFile), editor.linesBeforeFailure);
        EXPECT_NE(desk.console.dump().find("Runtime error 101 at "), std::string::npos);
    }
}

}  // namespace
