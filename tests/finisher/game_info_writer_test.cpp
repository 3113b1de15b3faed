/*
 * Drives the game info dialogue with scripted answers and checks game.inf, the screen and the
 * console state at each stage. The dialogue creates the file, asks four questions and writes each
 * answer before the next question, waits for a closing key, then writes two empty lines, closes
 * the file and shows instructions. Tests stop it at a chosen stage in one of two ways: a script
 * that runs out of keys throws ScriptExhausted, and an injected file failure throws
 * RuntimeErrorStop. Either way the Desk outlives the exception, so its file and screen can still
 * be examined.
 */
#include "finisher/game_info_writer.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <optional>
#include <string>
#include <string_view>

#include "kit/stops.hpp"
#include "tests/support/desk.hpp"

namespace {

using testing_support::Desk;
using testing_support::ScriptExhausted;

using Answers = std::array<std::string, 4>;

// Columns count from 1, so text in this column has ten spaces before it on the screen.
constexpr int kTextColumn = 11;

// A screen line of the question screen with `text` starting in the text area's first column.
std::string inTextArea(const std::string& text) {
    return std::string(kTextColumn - 1, ' ') + text;
}

// The file's first eight lines, written by the time the closing key is asked for.
std::string keywordLines(const Answers& a) {
    return "\r\nSTARTING_ROOM " + a[0] + "\r\n\r\nMAXIMUM_SCORE " + a[1] + "\r\n\r\nRESURRECTION_ROOM " +
           a[2] + "\r\n\r\nMAX_LIVES " + a[3] + "\r\n";
}

// Each answer takes one key more than its characters, for the Enter that ends it; the closing key
// is not included and has to be queued separately.
void typeAnswers(Desk& desk, const Answers& answers) {
    for (const auto& answer : answers) desk.terminal.line(answer);
}

// Runs the dialogue on a script that ends just before the closing key; true when the read of that key
// was the one that found the script empty.
bool runUntilClosingKey(Desk& desk, const Answers& answers) {
    typeAnswers(desk, answers);
    try {
        finisher::runGameInfoWriter(desk.ui, desk.objectFiles);
    } catch (const ScriptExhausted&) {
        // The prompt tells this stop from an earlier one: if a question had used up the script too
        // soon, row 18 would not show it. Returning normally also counts as false, since then no
        // closing key was waited for.
        return desk.screenLine(18) == inTextArea(" Press a key to finish compiling game.");
    }
    return false;
}

TEST(GameInfoWriter, WritesTheAnswersAsTypedAfterTheirKeywords) {
    struct Case {
        const char* name;
        Answers answers;
    };
    const Case cases[] = {
        {"four empty answers", {"", "", "", ""}},
        {"words and spaces", {"five", "1 2", " 7", "-1"}},
        {"code page 437 bytes", {"caf\x82", "\xDB\xDB", "0", "00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Desk desk;
        typeAnswers(desk, c.answers);
        desk.terminal.key('x');
        finisher::runGameInfoWriter(desk.ui, desk.objectFiles);
        // Answers are neither trimmed nor checked as numbers: " 7" is written after the keyword's
        // own space, giving two spaces, and an empty answer leaves the keyword with that one
        // trailing space.
        EXPECT_EQ(desk.file("game.inf"), keywordLines(c.answers) + "\r\n\r\n");
        EXPECT_EQ(desk.terminal.keysLeft(), 0U);
    }
}

TEST(GameInfoWriter, TheExampleByteForByte) {
    Desk desk;
    desk.terminal.line("1").line("250").line("1").line("3").key(' ');
    finisher::runGameInfoWriter(desk.ui, desk.objectFiles);
    EXPECT_EQ(desk.file("game.inf"),
              "\r\nSTARTING_ROOM 1\r\n\r\nMAXIMUM_SCORE 250\r\n\r\nRESURRECTION_ROOM 1\r\n\r\n"
              "MAX_LIVES 3\r\n\r\n\r\n");
}

TEST(GameInfoWriter, AnyKeyFinishes) {
    struct Case {
        const char* name;
        kit::KeyEvent key;
    };
    const Case cases[] = {
        {"a letter", kit::KeyEvent::character('n')},
        {"Escape", kit::KeyEvent::character(27)},
        {"Enter", kit::KeyEvent::character('\r')},
        {"F1", kit::KeyEvent::extended(59)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Desk desk;
        typeAnswers(desk, {"1", "2", "3", "4"});
        desk.terminal.event(c.key);
        finisher::runGameInfoWriter(desk.ui, desk.objectFiles);
        // An extended key such as F1 must be taken as one event, with nothing of it left in the
        // queue.
        EXPECT_EQ(desk.terminal.keysLeft(), 0U);
        // Row 4 belongs to the closing screen, so finding this text shows that the key did end the
        // wait.
        EXPECT_EQ(desk.screenLine(4), "directory, type COMPILE GAME and press enter.");
    }
}

TEST(GameInfoWriter, TheFileIsCompletedOnlyAfterTheClosingKey) {
    const Answers answers{"12", "300", "7", "5"};
    Desk waiting;
    ASSERT_TRUE(runUntilClosingKey(waiting, answers)) << waiting.console.dump();
    // Only the eight keyword lines are there while the key is awaited; the finished run below
    // differs by exactly two empty lines.
    EXPECT_EQ(waiting.file("game.inf"), keywordLines(answers));

    Desk finished;
    typeAnswers(finished, answers);
    finished.terminal.key('x');
    finisher::runGameInfoWriter(finished.ui, finished.objectFiles);
    EXPECT_EQ(finished.file("game.inf"), keywordLines(answers) + "\r\n\r\n");
}

TEST(GameInfoWriter, AnExistingFileIsEmptiedBeforeTheFirstQuestion) {
    Desk desk;
    desk.files.putFile("game.inf", "STARTING_ROOM 99\r\nMAX_LIVES 9\r\n");
    // No key is queued, so the very first read throws; whatever has happened to the file by then
    // happened before any answer.
    EXPECT_THROW(finisher::runGameInfoWriter(desk.ui, desk.objectFiles), ScriptExhausted);
    EXPECT_EQ(desk.file("game.inf"), "");
    // The first question waits, its answer to be typed at the start of the line below it.
    EXPECT_EQ(desk.screenLine(6), "");
    EXPECT_EQ(desk.screenLine(7), inTextArea("In which room does your game start?"));
    EXPECT_EQ(desk.console.cursor(), (kit::Position{kTextColumn, 8}));
}

TEST(GameInfoWriter, TheTextAreaHasScrolledWhenTheClosingKeyIsAskedFor) {
    Desk desk;
    ASSERT_TRUE(runUntilClosingKey(desk, {"1", "250", "42", "3"})) << desk.console.dump();
    // Eighteen lines went into fourteen: the first question and its answer have scrolled out.
    // clang-format off
    const std::array<std::string, 25> expected = {
        "", "", "", "", "",
        inTextArea("250"),
        "",
        inTextArea("When the player dies what is the number of the room in"),
        inTextArea("which he/she is placed?"),
        inTextArea("42"),
        "",
        inTextArea("How many lives does the player have?"),
        inTextArea("3"),
        "",
        "",
        inTextArea(" Your game will now finish compiling."),
        "",
        inTextArea(" Press a key to finish compiling game."),
        "",
        "", "", "", "", "", "",
    };
    // clang-format on
    for (int line = 1; line <= 25; ++line) {
        // The eighteen lines and the cursor's own row make nineteen, five more than the window's
        // fourteen, so the sixth line, the answer 250, stands in row 6. The array counts from 0
        // and the screen from 1.
        EXPECT_EQ(desk.screenLine(line), expected[line - 1]) << "line " << line << "\n"
                                                             << desk.console.dump();
    }
    EXPECT_EQ(desk.console.window(), (kit::Rect{.left = 11, .top = 6, .right = 69, .bottom = 19}));
    EXPECT_EQ(desk.console.cursor(), (kit::Position{kTextColumn, 19}));
}

TEST(GameInfoWriter, ColoursKeepTheForegroundOfTheStart) {
    struct Case {
        const char* name;
        // Optional because 0 is a real colour here and could not also mean "leave the console as
        // it is".
        std::optional<std::uint8_t> startForeground;  // set on the console before the run
        std::uint8_t expected;
    };
    const Case cases[] = {
        {"a fresh console", std::nullopt, 7},
        {"yellow", 14, 14},
        {"black", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Desk desk;
        // Tests whether a value is present, not whether it is nonzero, so the case with foreground
        // 0 is set as well.
        if (c.startForeground) desk.console.setForeground(*c.startForeground);
        const auto attribute = [&](std::uint8_t background) {
            return kit::Attribute{c.expected, background};
        };

        ASSERT_TRUE(runUntilClosingKey(desk, {"1", "250", "1", "3"})) << desk.console.dump();
        // The cells sit on both sides of each edge. The panel covers columns 10 to 70 and rows 5
        // to 20; its shadow is the same rectangle moved one column right and one row down, so (71,
        // 6) and (11, 21) are shadow while (10, 21) and (72, 21) are still screen.
        const std::pair<kit::Position, std::uint8_t> cells[] = {
            {{1, 1}, 7},   {{80, 25}, 7}, {{10, 21}, 7}, {{72, 21}, 7}, {{71, 22}, 7},  // screen
            {{71, 6}, 0},  {{71, 21}, 0}, {{11, 21}, 0}, {{40, 21}, 0},                 // shadow
            {{10, 5}, 1},  {{70, 5}, 1},  {{10, 20}, 1}, {{70, 20}, 1},                 // panel
            {{11, 6}, 1},  {{69, 19}, 1},                                               // text area
            {{11, 12}, 1}, {{12, 16}, 1}, {{11, 13}, 1},                                // its texts
        };
        for (auto [cell, background] : cells) {
            EXPECT_EQ(desk.attributeAt(cell.column, cell.line), attribute(background))
                << "column " << cell.column << ", line " << cell.line;
        }

        // A new Desk is needed because the first run was abandoned at the closing key and cannot
        // be resumed.
        Desk finished;
        if (c.startForeground) finished.console.setForeground(*c.startForeground);
        typeAnswers(finished, {"1", "250", "1", "3"});
        finished.terminal.key('x');
        finisher::runGameInfoWriter(finished.ui, finished.objectFiles);
        for (auto cell :
             {kit::Position{1, 1}, kit::Position{2, 3}, kit::Position{40, 12}, kit::Position{80, 25}}) {
            EXPECT_EQ(finished.attributeAt(cell.column, cell.line), attribute(0))
                << "closing screen, column " << cell.column << ", line " << cell.line;
        }
    }
}

TEST(GameInfoWriter, TheClosingScreenHoldsTheInstructions) {
    Desk desk;
    typeAnswers(desk, {"1", "250", "1", "3"});
    desk.terminal.key('x');
    finisher::runGameInfoWriter(desk.ui, desk.objectFiles);
    // Whole screen lines of 80 cells.
    const auto padded = [](std::string text) { return text + std::string(80 - text.size(), ' '); };
    const std::array<std::string, 8> instructions = {
        " To compile the game make sure the file COMPILE.EXE is in the current",
        "directory, type COMPILE GAME and press enter.",
        "",
        "Your game should compile without any errors.",
        "",
        " If you have any problems phone us and we will fix it as soon as is ",
        "possible.",
        "",
    };
    for (int line = 1; line <= 25; ++line) {
        const bool instruction = line >= 3 && line <= 10;
        // The index is evaluated for rows 3 to 10 alone, giving 0 to 7; the other rows must be
        // blank, which also shows that nothing of the question panel is left.
        EXPECT_EQ(desk.console.lineText(line), padded(instruction ? instructions[line - 3] : ""))
            << "line " << line << "\n"
            << desk.console.dump();
    }
    EXPECT_EQ(desk.console.window(), kit::kWholeScreen);
    EXPECT_EQ(desk.console.cursor(), (kit::Position{1, 11}));
}

// Runs the dialogue to the runtime error stop and returns its code.
int stopCode(Desk& desk) {
    // Only the runtime error stop is caught. A ScriptExhausted passes through and fails the test,
    // so a dialogue that went on asking is not mistaken for one that stopped.
    try {
        finisher::runGameInfoWriter(desk.ui, desk.objectFiles);
    } catch (const kit::RuntimeErrorStop& stop) {
        return stop.code;
    }
    // ADD_FAILURE is used because googletest's FAIL returns without a value and so needs a void
    // function; -1 matches no code expected here.
    ADD_FAILURE() << "no runtime error stop";
    return -1;
}

TEST(GameInfoWriter, AFileThatCannotBeCreatedStopsBeforeAnyQuestion) {
    Desk desk;
    desk.files.makeDirectory("game.inf");
    typeAnswers(desk, {"1", "250", "1", "3"});
    desk.terminal.key('x');
    // Counted before the run, so that an equal count afterwards proves that not even one key was
    // read.
    const auto keys = desk.terminal.keysLeft();

    EXPECT_EQ(stopCode(desk), 5);
    EXPECT_EQ(desk.terminal.keysLeft(), keys);
    // Nothing was drawn: the error line stands alone on the screen of the start.
    EXPECT_EQ(desk.screenLine(1), "Runtime error 5 at 0001:0000.");
    for (int line = 2; line <= 25; ++line) EXPECT_EQ(desk.screenLine(line), "") << "line " << line;
    // This cell lies inside the question panel, so it would have another background if the panel
    // had been drawn.
    EXPECT_EQ(desk.attributeAt(40, 12), (kit::Attribute{7, 0}));
}

TEST(GameInfoWriter, AReadOnlyFileIsNotTouched) {
    Desk desk;
    desk.files.putFile("game.inf", "old\r\n");
    desk.files.failCreate(1, EACCES);
    desk.terminal.line("1");
    EXPECT_EQ(stopCode(desk), 5);
    EXPECT_EQ(desk.screenLine(1), "Runtime error 5 at 0001:0000.");
    EXPECT_EQ(desk.screenLine(2), "");
    // The two keys are the "1" and its Enter, both still unread.
    EXPECT_EQ(desk.terminal.keysLeft(), 2u);
    EXPECT_EQ(desk.file("game.inf"), "old\r\n");
}

TEST(GameInfoWriter, AFailedWriteStopsAtOnce) {
    struct Case {
        const char* name;
        // Counts from 1, one write for each line. Writes 1 and 2 are the empty line and
        // STARTING_ROOM, so failing the third keeps just those two. The four answers take eight
        // writes, which makes the ninth the first one after the closing key.
        int failingWrite;
        std::string kept;       // the file's bytes after the stop
        kit::Position errorAt;  // where the error line starts
        std::string error;
    };
    // clang-format off
    const Case cases[] = {
        {"the second answer's empty line", 3, "\r\nSTARTING_ROOM 1\r\n", {kTextColumn, 12},
         "Runtime error 101 at 0002:0003."},
        {"the first line after the closing key", 9, keywordLines({"1", "250", "1", "3"}), {1, 3},
         "Runtime error 101 at 0002:0009."},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Desk desk;
        desk.files.failWrite(c.failingWrite, ENOSPC);
        desk.terminal.line("1").line("250").line("1").line("3").key('x');

        EXPECT_EQ(stopCode(desk), 101);
        EXPECT_EQ(desk.file("game.inf"), c.kept);
        const std::string line = desk.console.lineText(c.errorAt.line);
        // Only the stretch where the error line should stand is compared; the column is lowered by
        // one because the string counts from 0.
        EXPECT_EQ(line.substr(c.errorAt.column - 1, c.error.size()), c.error) << desk.console.dump();
        // Nothing follows the error line: no further question, no instructions.
        EXPECT_EQ(desk.console.cursor(), (kit::Position{c.errorAt.column, c.errorAt.line + 1}));
        EXPECT_EQ(desk.console.lineText(c.errorAt.line + 1).find_first_not_of(' '), std::string::npos)
            << desk.console.dump();
    }
}

TEST(GameInfoWriter, TheFileIsClosedBeforeTheInstructionsAppear) {
    Desk desk;
    // Closing the file fails as a full disk does when it cannot take the rest of a file.
    desk.files.failClose(1, ENOSPC);
    desk.terminal.line("1").line("250").line("1").line("3").key('x');

    EXPECT_EQ(stopCode(desk), 101);
    // All ten lines are in the file even though closing it fails; the stop comes from the close
    // itself, with the same code as a failed write.
    EXPECT_EQ(desk.file("game.inf"), keywordLines({"1", "250", "1", "3"}) + "\r\n\r\n");
    // The error stands in row 3, where the first instruction would otherwise be, so the close
    // comes before any of them is printed.
    EXPECT_EQ(desk.console.lineText(3).substr(0, 31), "Runtime error 101 at 0003:000A.")
        << desk.console.dump();
    EXPECT_EQ(desk.console.cursor(), (kit::Position{1, 4}));
}

}  // namespace
