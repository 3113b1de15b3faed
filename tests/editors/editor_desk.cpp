/*
 * Plays scripted keys to an editor and reads back what it left in the console's window and in its
 * file. The script is queued before the run, so an editor that asks for more than it holds stops
 * with ScriptExhausted and leaves the screen as it stood while waiting. The row helpers read that
 * screen, and expectEachStepShown and expectKeyQuestions build on them, each time replaying the
 * dialogue from its first question on a new desk.
 */
#include "tests/editors/editor_desk.hpp"

#include <utility>

#include "kit/cp437.hpp"

namespace editors_testing {

void type(Desk& desk, const std::vector<std::string>& script) {
    for (const std::string& keys : script) desk.terminal.type(keys);
}

void runUntilScriptEnds(Desk& desk, RunEditor run, kit::DisplayScheme scheme) {
    // An editor that returns normally fails here, so the script must stop short of the dialogue's
    // end.
    EXPECT_THROW(run(desk.ui, desk.objectFiles, scheme), testing_support::ScriptExhausted);
}

std::vector<std::string> expectEachStepShown(RunEditor run, const std::vector<Step>& steps) {
    std::vector<std::string> script;
    for (const Step& step : steps) {
        // The script grows by one step a pass: the third pass types steps one to three again on an
        // empty desk.
        script.push_back(step.keys);
        SCOPED_TRACE("waiting after \"" + step.keys + "\", step " + std::to_string(script.size()));
        Desk desk;
        type(desk, script);
        runUntilScriptEnds(desk, run);
        EXPECT_EQ(rowsAboveCursor(desk, step.shown.size()), step.shown);
    }
    return script;
}

namespace {

std::string windowRow(const Desk& desk, int line) {
    const kit::Rect window = desk.console.window();
    // Columns count from 1 and string indexes from 0: a window whose left column is 11 starts at
    // index 10.
    std::string text = desk.console.lineText(line).substr(window.left - 1, window.width());
    // In a blank row the search finds nothing and returns npos; adding 1 wraps it to 0, so the
    // whole row is erased. The counts of empty rows rely on that.
    text.erase(text.find_last_not_of(' ') + 1);
    // Converted last, because the cut above counts one byte a column and a UTF-8 character may
    // take several.
    return kit::utf8FromCp437(text);
}

}  // namespace

std::vector<std::string> windowRows(const Desk& desk) {
    std::vector<std::string> rows;
    const kit::Rect window = desk.console.window();
    for (int line = window.top; line <= window.bottom; ++line) rows.push_back(windowRow(desk, line));
    return rows;
}

std::vector<std::string> rowsAboveCursor(const Desk& desk, std::size_t count) {
    const kit::Position cursor = desk.console.cursor();
    const kit::Rect window = desk.console.window();
    EXPECT_EQ(cursor.column, window.left) << "the cursor is not at the start of a row";
    std::vector<std::string> rows;
    for (int line = cursor.line - static_cast<int>(count); line < cursor.line; ++line) {
        rows.push_back(line < window.top ? "<above the window>" : windowRow(desk, line));
    }
    return rows;
}

namespace {

// No screen of the editors blinks: a space written in this attribute after a key is a spacer line.
constexpr kit::Attribute kMarked{.foreground = 14, .background = 4, .blink = true};

// The index of the lowest window row that reads `text`, or -1 when none does.
int lowestRowReading(const Desk& desk, std::string_view text) {
    const std::vector<std::string> rows = windowRows(desk);
    // The test comes before the decrement, so the unsigned index can reach row 0 and still end the
    // loop: nine rows are tried from 8 down to 0.
    for (std::size_t row = rows.size(); row-- > 0;) {
        if (rows[row] == text) return static_cast<int>(row);
    }
    return -1;
}

}  // namespace

int emptyRowsAfter(const Desk& desk, std::string_view text) {
    const int row = lowestRowReading(desk, text);
    if (row < 0) return -1;
    const std::vector<std::string> rows = windowRows(desk);
    // The bound is tested before the row is read, so a run of empty rows ends at the window's
    // bottom.
    int count = 0;
    while (row + 1 + count < static_cast<int>(rows.size()) && rows[row + 1 + count].empty()) ++count;
    return count;
}

int emptyRowsBefore(const Desk& desk, std::string_view text) {
    const int row = lowestRowReading(desk, text);
    if (row < 0) return -1;
    const std::vector<std::string> rows = windowRows(desk);
    // With the text in row 3, rows 2 and 1 empty and row 0 filled, the count stops at 2; it can't
    // exceed `row`, which keeps the index from going below 0.
    int count = 0;
    while (count < row && rows[row - 1 - count].empty()) ++count;
    return count;
}

std::vector<std::string> answeredUpTo(std::vector<std::string> script, std::size_t entry,
                                      std::string answer) {
    // Entry 7 leaves eight entries, 0 to 7, so the run stops at the question after the replaced
    // answer.
    script.resize(entry + 1);
    script[entry] = std::move(answer);
    return script;
}

std::vector<std::string> keyQuestionsAnswered(std::vector<std::string> script, char key) {
    for (std::string& entry : script) {
        // The whole entry is compared, so a typed text that merely contains an x stays as it is.
        if (entry == "x") entry = std::string(1, key);
    }
    return script;
}

void expectKeyQuestions(RunEditor run, kit::Denial denial, const std::vector<std::string>& script,
                        const std::string& fileName, const std::string& head,
                        const std::vector<KeyRule>& rules) {
    for (const KeyRule& rule : rules) {
        for (const char key : {'y', 'n', 'Y', 'N', 'x'}) {
            SCOPED_TRACE(std::string(rule.lastPromptLine) + " answered " + key);
            // Upper and lower case differ: under a rule set by y and denied by n, Y and N must act
            // like x.
            const bool setting = key == rule.settingKey;
            const bool denying = key == rule.denyingKey;
            Desk desk;
            // The follow-up's answer is typed only after the setting key; after another key it
            // would go to the next question.
            type(desk, answeredUpTo(script, rule.entry,
                                    std::string(1, key) + (setting && rule.followUp ? "9\r" : "")));
            // A spacer line's space takes the current attribute, so it shows kMarked, while a row
            // to which nothing is written keeps its earlier attribute.
            if (denying) desk.terminal.whenRead([&desk] { desk.console.setAttribute(kMarked.byte()); });
            runUntilScriptEnds(desk, run);
            // The dialogue is still open here, so the answer's lines must reach the file before
            // the next question waits.
            EXPECT_EQ(desk.file(fileName), head + rule.before + (setting ? rule.written : ""));
            EXPECT_EQ(emptyRowsAfter(desk, rule.lastPromptLine), denying ? 2 : 1);
            if (denying) {
                const bool spacer = denial == kit::Denial::SpacerLine;
                const kit::Rect window = desk.console.window();
                const int line = window.top + lowestRowReading(desk, rule.lastPromptLine) + 1;
                EXPECT_EQ(desk.attributeAt(window.left, line) == kMarked, spacer)
                    << "the row below the prompt is not " << (spacer ? "a spacer line" : "an empty line");
            }
        }
    }
}

std::vector<std::string> fileNames(const Desk& desk) {
    return desk.files.names(testing_support::MemoryFileSystem::kStartDirectory);
}

void expectColours(const Desk& desk, kit::DisplayScheme scheme, const std::vector<CellColours>& cells) {
    for (const CellColours& expected : cells) {
        SCOPED_TRACE(expected.element);
        const kit::Attribute shown = desk.attributeAt(expected.cell.column, expected.cell.line);
        EXPECT_EQ(shown.background, kit::number(expected.background.in(scheme)));
        // Without a text colour, only the background and the blink are checked.
        if (expected.text) {
            EXPECT_EQ(shown.foreground, kit::number(expected.text->in(scheme)));
        }
        EXPECT_FALSE(shown.blink);
    }
}

}  // namespace editors_testing
