#include "editors/message_editor.hpp"

#include <gtest/gtest.h>

#include <cerrno>

#include "kit/stops.hpp"
#include "tests/editors/editor_desk.hpp"
#include "tests/support/faulty_file_system.hpp"

namespace {

using editors::MessageEditor;
using editors_testing::CellColours;
using editors_testing::Desk;
using editors_testing::fileNames;
using editors_testing::rowsAboveCursor;
using editors_testing::runUntilScriptEnds;
using editors_testing::windowRows;
using kit::Colour;
using kit::SchemeColour;

constexpr const char* kNumberPrompt = " What is the message number? (1-199)";

TEST(MessageEditor, WorkedExample) {
    for (const kit::DisplayScheme scheme : editors_testing::kSchemes) {
        Desk desk;
        desk.terminal.line("12")
            .type("*")
            .line("The door creaks open.")
            .type("*")
            .line("A cold wind blows in.");
        desk.terminal.type("+");
        MessageEditor(desk.kit, scheme).run();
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
        EXPECT_EQ(windowRows(desk), rows);
    }
}

TEST(MessageEditor, NumberIsAskedUntilItSortsAfterZero) {
    const std::pair<const char*, bool> answers[] = {
        {"", false}, {"0", false}, {" 12", false}, {"00", true}, {"500", true}, {"abc", true},
    };
    for (const auto& [number, taken] : answers) {
        SCOPED_TRACE(std::string("number \"") + number + '"');
        Desk desk;
        desk.terminal.line(number);
        runUntilScriptEnds<MessageEditor>(desk);
        if (taken) {
            EXPECT_EQ(desk.file(std::string(number) + ".mes"), std::string("MESSAGE ") + number + "\r\n");
            EXPECT_EQ(rowsAboveCursor(desk, 2),
                      (std::vector<std::string>{" Press + to finish editing the message.", ""}));
        } else {
            EXPECT_TRUE(fileNames(desk).empty());
            EXPECT_EQ(rowsAboveCursor(desk, 3), (std::vector<std::string>{number, "", kNumberPrompt}));
        }
    }
}

TEST(MessageEditor, PlusAtOnceGivesTheTwoFramingLines) {
    Desk desk;
    desk.terminal.line("0").line("7").type("+");
    MessageEditor(desk.kit, kit::DisplayScheme::Monochrome).run();
    EXPECT_EQ(fileNames(desk), std::vector<std::string>{"7.mes"});
    EXPECT_EQ(desk.file("7.mes"), "MESSAGE 7\r\nEND_MESSAGE\r\n");
}

TEST(MessageEditor, OnlyStarAndPlusCountWhileWaiting) {
    Desk desk;
    desk.terminal.line("3").type("\rx-P");
    desk.terminal.extended(72).type("*").line("").type("\r*").line("END_MESSAGE");
    desk.terminal.type("*").line("caf\x82 \xDB").type("+");
    MessageEditor(desk.kit, kit::DisplayScheme::Colour).run();
    EXPECT_EQ(desk.file("3.mes"), "MESSAGE 3\r\n\r\nEND_MESSAGE\r\ncaf\x82 \xDB\r\nEND_MESSAGE\r\n");
    EXPECT_EQ(desk.terminal.keysLeft(), 0u);
}

TEST(MessageEditor, ScreenBeforeTheText) {
    Desk desk;
    desk.terminal.line("12");
    runUntilScriptEnds<MessageEditor>(desk);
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

TEST(MessageEditor, ColoursOfEachScheme) {
    constexpr SchemeColour kScreenColour{Colour::Black, Colour::LightGrey};
    constexpr SchemeColour kPanel{Colour::LightGrey, Colour::Green};
    constexpr SchemeColour kText{Colour::Black, Colour::White};
    constexpr SchemeColour kBlack{Colour::Black, Colour::Black};
    const std::vector<CellColours> cells = {
        {"screen", {1, 1}, kScreenColour, {}},
        {"screen right of the panel", {71, 8}, kScreenColour, {}},
        {"screen below the panel's left edge", {10, 19}, kScreenColour, {}},
        {"panel", {10, 8}, kPanel, kText},
        {"panel, last cell", {70, 18}, kPanel, kText},
        {"text area", {11, 9}, kPanel, kText},
        {"prompt", {12, 11}, kPanel, kText},
        {"shadow, right", {71, 9}, kBlack, {}},
        {"shadow, bottom", {11, 19}, kBlack, {}},
        {"shadow, corner", {71, 19}, kBlack, {}},
    };
    for (const kit::DisplayScheme scheme : editors_testing::kSchemes) {
        SCOPED_TRACE(scheme == kit::DisplayScheme::Colour ? "colour" : "monochrome");
        Desk desk;
        runUntilScriptEnds<MessageEditor>(desk, scheme);
        editors_testing::expectColours(desk, scheme, cells);
    }
}

TEST(MessageEditor, NumberNamingAMissingFolderEndsInTheRuntimeErrorStop) {
    Desk desk;
    desk.terminal.line("x/12").type("*").line("never written");
    try {
        MessageEditor(desk.kit, kit::DisplayScheme::Monochrome).run();
        FAIL() << "the editor went on";
    } catch (const kit::RuntimeErrorStop& stop) {
        EXPECT_EQ(stop.code, 3);
    }
    EXPECT_TRUE(fileNames(desk).empty());
    EXPECT_NE(desk.console.dump().find("Runtime error 3 at "), std::string::npos);
}

TEST(MessageEditor, AFailedWriteStopsWithTheLinesBeforeOnDisk) {
    Desk desk;
    testing_support::FaultyFileSystem files(3, ENOSPC);
    kit::Kit kit(desk.console, files);
    desk.terminal.line("12").type("*").line("The door creaks open.").type("+");
    try {
        MessageEditor(kit, kit::DisplayScheme::Monochrome).run();
        FAIL() << "the editor went on";
    } catch (const kit::RuntimeErrorStop& stop) {
        EXPECT_EQ(stop.code, 101);
    }
    EXPECT_EQ(desk.file("12.mes"), "MESSAGE 12\r\nThe door creaks open.\r\n");
}

}  // namespace
