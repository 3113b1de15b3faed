/*
 * Runs the title editor on scripted keys and compares the resulting game.ttl and the screen with
 * what is expected. Each test queues its keys on a Desk before the run, because the editor reads
 * them as it goes. A script that ends in "+" lets the editor return, so the file can be checked as
 * a whole. A script without it leaves the editor waiting for a key, which suits a look at the
 * screen during editing.
 */
#include "editors/title_editor.hpp"

#include <gtest/gtest.h>

#include "kit/stops.hpp"
#include "tests/editors/editor_desk.hpp"

namespace {

using editors::runTitleEditor;
using editors_testing::Desk;
using editors_testing::runUntilScriptEnds;
using editors_testing::windowRows;

TEST(TitleEditor, WritesOnlyTheTypedLines) {
    for (const kit::DisplayScheme scheme : editors_testing::kSchemes) {
        Desk desk;
        // Keys other than * and + do nothing: x, Enter, a minus sign, an upper-case letter, a cursor key.
        desk.terminal.type("x\r-P").type("*").line("  THE CAVES OF \x82TERNITY");
        desk.terminal.extended(72).type("*").line("").type("*").line("END_TITLE").type("+");
        runTitleEditor(desk.ui, desk.objectFiles, scheme);
        // Leading spaces, the empty line and the text END_TITLE come back as typed, so no word in
        // a title can end it.
        EXPECT_EQ(desk.file("game.ttl"), "  THE CAVES OF \x82TERNITY\r\n\r\nEND_TITLE\r\n");
        EXPECT_EQ(desk.terminal.keysLeft(), 0u);
    }
}

TEST(TitleEditor, PlusAtOnceLeavesAnEmptyFile) {
    Desk desk;
    {
        auto old = desk.objectFiles.open("game.ttl");
        old.writeLine("an old title");
        old.close();
    }
    desk.terminal.type("+");
    runTitleEditor(desk.ui, desk.objectFiles, kit::DisplayScheme::Colour);
    // The old title must be gone although no line was typed: opening the file for the new title
    // empties it.
    EXPECT_EQ(desk.file("game.ttl"), "");
}

TEST(TitleEditor, InstructionsFillTheirPanelAndTextStartsInTheTextArea) {
    Desk desk;
    desk.terminal.type("*").line("Once upon a time");
    runUntilScriptEnds(desk, runTitleEditor);
    // The second instruction ends without a line end, so the two-line panel keeps both.
    EXPECT_EQ(desk.screenLine(4), "         Press * to enter a new line of text.");
    EXPECT_EQ(desk.screenLine(5), "         Press + when you are finished creating the title.");
    EXPECT_EQ(desk.screenLine(10), "         Once upon a time");
    // Left, top, right, bottom: nine rows, and column 10 accounts for the nine spaces before the
    // text above.
    EXPECT_EQ(desk.console.window(), (kit::Rect{10, 10, 68, 18}));
}

TEST(TitleEditor, TextAreaScrollsWithinThePanel) {
    Desk desk;
    std::string expected;
    for (int n = 1; n <= 11; ++n) {
        desk.terminal.type("*").line("line " + std::to_string(n));
        expected += "line " + std::to_string(n) + "\r\n";
    }
    desk.terminal.type("+");
    runTitleEditor(desk.ui, desk.objectFiles, kit::DisplayScheme::Colour);
    EXPECT_EQ(desk.file("game.ttl"), expected);
    // Nine rows: the last seven lines, then the cursor's row and the empty line written after "+".
    const std::vector<std::string> rows = {"line 5",  "line 6",  "line 7", "line 8", "line 9",
                                           "line 10", "line 11", "",       ""};
    EXPECT_EQ(windowRows(desk), rows);
    EXPECT_EQ(desk.screenLine(9), "");
    EXPECT_EQ(desk.screenLine(19), "");
    EXPECT_EQ(desk.attributeAt(30, 19), (kit::Attribute{15, 1, false}));
    EXPECT_EQ(desk.screenLine(4), "         Press * to enter a new line of text.");
}

TEST(TitleEditor, AnUnwritableTitleFileEndsInTheRuntimeErrorStop) {
    Desk desk;
    desk.files.makeDirectory("game.ttl");
    desk.terminal.type("*").line("never written");
    try {
        runTitleEditor(desk.ui, desk.objectFiles, kit::DisplayScheme::Monochrome);
        FAIL() << "the editor went on";
    } catch (const kit::RuntimeErrorStop& stop) {
        EXPECT_EQ(stop.code, 5);
    }
    EXPECT_NE(desk.console.dump().find("Runtime error 5 at "), std::string::npos);
}

}  // namespace
