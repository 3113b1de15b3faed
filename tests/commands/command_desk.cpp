/*
 * Scripts the keys of a test, runs the command editor on them and reads back what the screen
 * shows. The typing helpers only queue keys on the desk's terminal; nothing happens until one of
 * the two run functions starts the editor, so a test types first and runs afterwards. The run
 * functions differ in what they take for success: running out of keys, or returning with none
 * left.
 */
#include "tests/commands/command_desk.hpp"

#include <gtest/gtest.h>

#include "commands/command_editor.hpp"
#include "kit/cp437.hpp"
#include "language/tokens.hpp"

namespace commands_testing {

const char* nameOf(kit::DisplayScheme scheme) {
    return scheme == kit::DisplayScheme::Colour ? "colour" : "monochrome";
}

void typeOpening(Desk& desk, std::string_view number, std::string_view text, std::string_view location) {
    desk.terminal.line(number).line(text).line(location);
}

// The category must be a key that has a list, for the result of the lookup is used unchecked. An
// unknown token fails the test but gives 0, so the typing goes on with the first entry.
int entryOf(char category, std::string_view token) {
    const auto tokens = language::categoryForKey(static_cast<std::uint8_t>(category))->tokens;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].name == token) return static_cast<int>(i);
    }
    ADD_FAILURE() << token << " is not in the list of " << category;
    return 0;
}

void typeChoice(Desk& desk, char category, std::string_view token) {
    desk.terminal.key(static_cast<std::uint8_t>(category));
    for (int i = entryOf(category, token); i > 0; --i) desk.terminal.extended(kDown);
    desk.terminal.key('\r');
}

void runUntilKeysRunOut(Desk& desk, kit::DisplayScheme scheme) {
    try {
        commands::runCommandEditor(desk.ui, desk.objectFiles, scheme);
        ADD_FAILURE() << "the editor returned before its keys ran out";
    } catch (const testing_support::ScriptExhausted&) {
    }
}

void runToTheEnd(Desk& desk, kit::DisplayScheme scheme) {
    try {
        commands::runCommandEditor(desk.ui, desk.objectFiles, scheme);
    } catch (const testing_support::ScriptExhausted& exhausted) {
        ADD_FAILURE() << exhausted.what();
    }
    EXPECT_EQ(desk.terminal.keysLeft(), 0u) << "keys were left over";
}

std::vector<std::string> windowRows(const Desk& desk) {
    const kit::Rect window = desk.console.window();
    std::vector<std::string> rows;
    for (int line = window.top; line <= window.bottom; ++line) {
        std::string text = screenText(desk, line, window.left, window.right);
        // In a row of spaces nothing is found, and npos + 1 wraps round to 0, so the whole row is
        // erased.
        text.erase(text.find_last_not_of(' ') + 1);
        rows.push_back(text);
    }
    return rows;
}

// Columns count from 1. The cut comes before the conversion because a cell is one byte in CP437
// but may be several in UTF-8: columns 15 to 31 are 17 bytes from offset 14.
std::string screenText(const Desk& desk, int line, int first, int last) {
    const std::string cells = desk.console.lineText(line);
    return kit::utf8FromCp437(
        cells.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1)));
}

}  // namespace commands_testing
