/*
 * Runs the message editor on scripted keys and checks the bytes of the file and the rows of the
 * text area. The dialogue takes a number, which names the file, then waits for a star, which opens
 * one line of text, or a plus, which ends the message. Three tests carry it through to the plus;
 * the last stops at the first wait to look at the screen.
 */
#include "editors/message_editor.hpp"

#include <gtest/gtest.h>

#include "tests/editors/editor_desk.hpp"

namespace {

using editors::runMessageEditor;
using editors_testing::Desk;
using editors_testing::fileNames;
using editors_testing::runUntilScriptEnds;
using editors_testing::windowRows;

constexpr const char* kNumberPrompt = " What is the message number? (1-199)";

TEST(MessageEditor, WorkedExample) {
    // The expected file and rows are the same in both schemes: colour must not alter either.
    for (const kit::DisplayScheme scheme : editors_testing::kSchemes) {
        Desk desk;
        desk.terminal.line("12")
            .type("*")
            .line("The door creaks open.")
            .type("*")
            .line("A cold wind blows in.");
        desk.terminal.type("+");
        runMessageEditor(desk.ui, desk.objectFiles, scheme);
        EXPECT_EQ(desk.file("12.mes"),
                  "MESSAGE 12\r\nThe door creaks open.\r\nA cold wind blows in.\r\nEND_MESSAGE\r\n");
        // The typed lines start in the text area's first column; "+" leaves a spacer line below them.
        const std::vector<std::string> rows = {"",
                                               " Please enter the message you wish to use.",
                                               " Press * to enter a new line of text.",
                                               " Press + to finish editing the message.",
                                               "",
                                               "The door creaks open.",
                                               "A cold wind blows in.",
                                               "",
                                               ""};
        // The prompts stand three rows higher than before any text was typed, so the number prompt
        // and its answer have scrolled out of the window.
        EXPECT_EQ(windowRows(desk), rows);
    }
}

TEST(MessageEditor, PlusAtOnceGivesTheTwoFramingLines) {
    Desk desk;
    // 0 lies outside 1-199, so the number is asked again and 7 is taken.
    desk.terminal.line("0").line("7").type("+");
    runMessageEditor(desk.ui, desk.objectFiles, kit::DisplayScheme::Monochrome);
    // The full list of names also shows that the refused number left no file behind.
    EXPECT_EQ(fileNames(desk), std::vector<std::string>{"7.mes"});
    EXPECT_EQ(desk.file("7.mes"), "MESSAGE 7\r\nEND_MESSAGE\r\n");
}

TEST(MessageEditor, OnlyStarAndPlusCountWhileWaiting) {
    Desk desk;
    // None of these four keys is a star or a plus, so they must neither open a line nor end the
    // message.
    desk.terminal.line("3").type("\rx-P");
    // The empty line is kept as text. The Enter before the next star is ignored, and the typed
    // END_MESSAGE is stored like other text, so the file holds that line twice.
    desk.terminal.extended(72).type("*").line("").type("\r*").line("END_MESSAGE");
    // Bytes above 7F must reach the file unchanged, one byte a character.
    desk.terminal.type("*").line("caf\x82 \xDB").type("+");
    runMessageEditor(desk.ui, desk.objectFiles, kit::DisplayScheme::Colour);
    EXPECT_EQ(desk.file("3.mes"), "MESSAGE 3\r\n\r\nEND_MESSAGE\r\ncaf\x82 \xDB\r\nEND_MESSAGE\r\n");
    // The ignored keys were read and dropped, not left in the queue.
    EXPECT_EQ(desk.terminal.keysLeft(), 0u);
}

TEST(MessageEditor, ScreenBeforeTheText) {
    Desk desk;
    desk.terminal.line("12");
    runUntilScriptEnds(desk, runMessageEditor);
    EXPECT_EQ(desk.console.window(), (kit::Rect{11, 9, 69, 17}));
    // The number prompt stood on the third row; the empty line before the text scrolled it up one.
    const std::vector<std::string> rows = {"",
                                           kNumberPrompt,
                                           "12",
                                           "",
                                           " Please enter the message you wish to use.",
                                           " Press * to enter a new line of text.",
                                           " Press + to finish editing the message.",
                                           "",
                                           ""};
    EXPECT_EQ(windowRows(desk), rows);
    EXPECT_EQ(desk.screenLine(10), std::string(10, ' ') + kNumberPrompt);
    EXPECT_EQ(desk.screenLine(8), "");
    EXPECT_EQ(desk.screenLine(18), "");
}

}  // namespace
