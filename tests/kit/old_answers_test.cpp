// What the kit offers of an object's old file: its lines taken by the questions in the order of the file,
// the lines passed on the way written back where they stood, and each question's old answer.
#include "kit/old_answers.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/kit.hpp"
#include "tests/support/desk.hpp"

namespace {

using kit::OldLines;
using Lines = std::vector<std::string>;
using testing_support::Desk;

// Copies the lines not yet taken into a vector, so that they can be compared and printed as a
// whole.
Lines leftOf(const OldLines& old) {
    return {old.left().begin(), old.left().end()};
}

// A successful take removes the matching line and everything before it, and hands the earlier
// lines back as passed. The caller has to write those back, or they are lost from the new file. A
// take without a match changes nothing, so a question whose line is missing does not use up the
// lines of later questions.
TEST(OldLines, QuestionsTakeTheirLinesInTheOrderOfTheFileWithTheLinesBefore) {
    OldLines old({"SIZE 2", "NOUN_SYNONYMS lantern", "! by hand", "WEIGHT 1", "CLOSABLE"});
    EXPECT_TRUE(old.offered());
    EXPECT_FALSE(old.take(kit::isLine("UNMOVABLE"))) << "nothing is taken when the line is not there";
    EXPECT_EQ(leftOf(old).size(), 5u);
    const auto size = old.take(kit::startsWith("SIZE "));
    ASSERT_TRUE(size);
    EXPECT_EQ(size->line, "SIZE 2");
    EXPECT_EQ(size->passed, Lines{});
    // SIZE is gone by now, so the search starts at NOUN_SYNONYMS and finds WEIGHT as the third
    // line left. The two lines before it come back as passed.
    const auto weight = old.take(kit::startsWith("WEIGHT "));
    ASSERT_TRUE(weight);
    EXPECT_EQ(weight->passed, (Lines{"NOUN_SYNONYMS lantern", "! by hand"}));
    EXPECT_FALSE(old.take(kit::startsWith("SIZE "))) << "a line passed is not taken again";
    // Unlike take, takeNext looks at the next line alone. That is CLOSABLE here, so asking for ON
    // fails and leaves it in place for the following call.
    EXPECT_FALSE(old.takeNext(kit::isLine("ON")));
    EXPECT_EQ(old.takeNext(kit::isLine("CLOSABLE")), "CLOSABLE");
    EXPECT_EQ(old.takeRest(), Lines{});
    EXPECT_TRUE(old.offered()) << "once every line is taken the file is still there";

    // A default-built OldLines stands for no old file at all, which is different from an old file
    // with no lines left.
    OldLines none;
    EXPECT_FALSE(none.offered());
    EXPECT_FALSE(none.take(kit::startsWith("")));
    EXPECT_FALSE(none.takeNext(kit::startsWith("")));
}

TEST(OldLines, ABlockIsTakenWithItsEmptyLinesAroundWhenTheyAreItsOwn) {
    struct Case {
        const char* what;
        Lines lines;
        std::size_t opening, closing;
        bool emptyLinesAround;
        Lines passed;
        Lines text;
        Lines left;
    };
    // Opening and closing are indexes from 0 into the lines still left. With emptyLinesAround, at
    // most one empty line on each side belongs to the block and is dropped with it. In the first
    // case the lines at 0 and 4 go, and the second empty line, at 5, stays in left. Without the
    // flag, the empty line before the block is passed like any other.
    const Case cases[] = {
        {"framed by empty lines",
         {"", "TEXT 201", "Read me.", "END_TEXT", "", "", "NOUN_DESCR 201"},
         1,
         3,
         true,
         {},
         {"Read me."},
         {"", "NOUN_DESCR 201"}},
        {"after a line of the author's",
         {"! note", "", "TEXT 201", "END_TEXT", ""},
         2,
         3,
         true,
         {"! note"},
         {},
         {}},
        {"framed, but no empty line after it",
         {"", "TEXT 201", "a", "END_TEXT", "x"},
         1,
         3,
         true,
         {},
         {"a"},
         {"x"}},
        {"without framing", {"", "TEXT 201", "a", "", "END_TEXT", ""}, 1, 4, false, {""}, {"a", ""}, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OldLines old(c.lines);
        const auto block = old.takeBlockAt(c.opening, c.closing, c.emptyLinesAround);
        EXPECT_EQ(block.passed, c.passed);
        EXPECT_EQ(block.text, c.text);
        EXPECT_EQ(leftOf(old), c.left);
    }
}

// A desk whose file and window the questions write to.
struct QuestionDesk : Desk {
    // The base class is built before this member, so objectFiles is ready when the file is opened.
    kit::ObjectFile noun = objectFiles.open("201.non");
    Lines rows(int count) const {
        Lines shown;
        for (int line = 1; line <= count; ++line) shown.push_back(screenLine(line));
        return shown;
    }
};

constexpr kit::LineQuestion kSize{.prompt = {" Size?"}, .keyword = "SIZE "};
// The follow-up is asked only after y. After n its old line still has to be taken, or it would
// remain among the lines left.
constexpr kit::KeyQuestion kLocked{.prompt = {" Locked?"},
                                   .flag = "LOCKED",
                                   .followUp = kit::LineQuestion{.prompt = {" Key?"}, .keyword = "KEY "}};
constexpr kit::ChoiceQuestion kCount{.prompt = {" 1 or m?"},
                                     .firstKey = '1',
                                     .firstLine = "SINGULAR",
                                     .secondKey = 'm',
                                     .secondLine = "PLURAL"};

TEST(OldAnswers, ALineQuestionStartsWithItsOldAnswerInTheLine) {
    struct Case {
        const char* what;
        Lines old;
        std::string keys;
        std::string file;
        Lines shown;
    };
    // A line passed on the way to the old answer is written before the new one, as "! by hand"
    // shows. In the second case the backspace deletes the offered 2 before 3 is typed. WEIGHT 1 is
    // not written in the third case, because a failed take leaves it for a later question.
    const Case cases[] = {
        {"kept with Enter", {"! by hand", "SIZE 2"}, "\r", "! by hand\r\nSIZE 2\r\n", {"", " Size?", "2"}},
        {"changed", {"SIZE 2"}, "\b3\r", "SIZE 3\r\n", {"", " Size?", "3"}},
        {"an old file without its line: Enter alone keeps it out",
         {"WEIGHT 1"},
         "\r",
         "",
         {"", " Size?", ""}},
        {"an old file without its line, answered", {}, "4\r", "SIZE 4\r\n", {"", " Size?", "4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QuestionDesk desk;
        OldLines old(c.old);
        desk.terminal.type(c.keys);
        desk.ui.ask(desk.noun, kSize, old);
        EXPECT_EQ(desk.file("201.non"), c.file);
        EXPECT_EQ(desk.rows(3), c.shown);
    }
}

TEST(OldAnswers, AKeyQuestionNamesItsOldKeyWhichEnterGives) {
    struct Case {
        const char* what;
        Lines old;
        std::string keys;
        std::string file;
        Lines shown;
    };
    const Lines locked = {"LOCKED", "! between", "KEY 202", "EDIBLE"};
    // EDIBLE comes after KEY 202 and no question here takes it, so it is missing from each
    // expected file. In the second case n drops both LOCKED and KEY 202, yet the line between them
    // is still written.
    const Case cases[] = {
        {"kept, its follow-up too",
         locked,
         "\r\r",
         "LOCKED\r\n! between\r\nKEY 202\r\n",
         {"", " Locked?", " The old answer is y: Enter keeps it.", "", " Key?", "202"}},
        {"denied: the follow-up goes, the lines between stay",
         locked,
         "n",
         "! between\r\n",
         {"", " Locked?", " The old answer is y: Enter keeps it.", "", "", ""}},
        {"not in the old file",
         {"EDIBLE"},
         "\r",
         "",
         {"", " Locked?", " The old answer is n: Enter keeps it.", "", "", ""}},
        {"set anew, its follow-up empty",
         {"EDIBLE"},
         "y9\r",
         "LOCKED\r\nKEY 9\r\n",
         {"", " Locked?", " The old answer is n: Enter keeps it.", "", " Key?", "9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QuestionDesk desk;
        OldLines old(c.old);
        desk.terminal.type(c.keys);
        desk.ui.ask(desk.noun, kLocked, kit::Denial::SpacerLine, old);
        EXPECT_EQ(desk.file("201.non"), c.file);
        EXPECT_EQ(desk.rows(6), c.shown);
    }
}

TEST(OldAnswers, AChoiceNamesItsOldKeyOrNeither) {
    struct Case {
        Lines old;
        std::string keys;
        std::string file;
        const char* oldAnswer;
    };
    // The old key is worked out from the line found: PLURAL is the second line, so m is offered.
    // Pressing 1 puts SINGULAR in its place, and with neither line in the old file Enter writes
    // nothing.
    const Case cases[] = {
        {{"PLURAL"}, "\r", "PLURAL\r\n", " The old answer is m: Enter keeps it."},
        {{"PLURAL"}, "1", "SINGULAR\r\n", " The old answer is m: Enter keeps it."},
        {{}, "\r", "", " The old answer is neither: Enter keeps it."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.oldAnswer);
        QuestionDesk desk;
        OldLines old(c.old);
        desk.terminal.type(c.keys);
        desk.ui.ask(desk.noun, kCount, old);
        EXPECT_EQ(desk.file("201.non"), c.file);
        EXPECT_EQ(desk.screenLine(3), c.oldAnswer);
    }
}

TEST(OldAnswers, ATextBlockShowsTheOldTextWhichEnterKeeps) {
    struct Case {
        const char* what;
        std::string keys;
        std::string file;
    };
    // The x in the first case is no answer and is skipped. END_TEXT is part of the old text here
    // and is kept like any line. In the second case the first * discards the old text and starts a
    // line, the second * adds an empty one, and + closes the block.
    const Case cases[] = {
        {"Enter keeps every line", "x\r", "It hums.\r\nEND_TEXT\r\n"},
        {"the add key types it anew", "*New.\r*\r+", "New.\r\n\r\n"},
        {"the close key ends it empty", "+", ""},
    };
    const std::vector<std::string> oldText = {"It hums.", "END_TEXT"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QuestionDesk desk;
        desk.terminal.type(c.keys);
        desk.ui.enterTextBlock(desk.noun, '*', '+', true, oldText);
        EXPECT_EQ(desk.file("201.non"), c.file);
        // The old text and the hint are on the screen before a key is read, so these rows are the
        // same whichever key follows.
        EXPECT_EQ(desk.rows(4),
                  (Lines{" The old text:", " It hums.", " END_TEXT", " Enter keeps it; * types it anew."}));
        EXPECT_EQ(desk.terminal.keysLeft(), 0u);
    }
}

// Ctrl-K keeps the answer of its question, as it stands, and answers each question after it as Enter alone
// would: with its old answer, or nothing where the old file has none; up to a number that Enter cannot
// answer, or a key read of any other kind, which are asked.
TEST(OldAnswers, CtrlKKeepsTheAnswerAndEveryOldAnswerAfterIt) {
    const std::string ctrlK = "\x0b";
    constexpr kit::LineQuestion kWeight{.prompt = {" Weight?"}, .keyword = "WEIGHT "};
    constexpr kit::Prompt kRoom{" Room?"};
    const std::vector<std::string> oldText = {"It hums."};
    {
        QuestionDesk desk;
        OldLines old({"SIZE 2", "LOCKED", "KEY 202", "PLURAL"});
        // The backspace and 3 change the offered 2, and Ctrl-K accepts the line as it then stands.
        // The next four questions and the text block read no key, which leaves the last three keys
        // for askNumber: they delete the offered 0, type 5 and enter it.
        desk.terminal.type("\b3" + ctrlK + "\b5\r");
        desk.ui.ask(desk.noun, kSize, old);
        desk.ui.ask(desk.noun, kLocked, kit::Denial::SpacerLine, old);
        desk.ui.ask(desk.noun, kCount, old);
        // WEIGHT is not among the old lines, so keeping its answer adds nothing to the file.
        desk.ui.ask(desk.noun, kWeight, old);
        desk.ui.enterTextBlock(desk.noun, '*', '+', true, oldText);
        EXPECT_EQ(desk.file("201.non"), "SIZE 3\r\nLOCKED\r\nKEY 202\r\nPLURAL\r\nIt hums.\r\n");
        // The old number 0 is refused: the question is asked, its old answer in the line.
        EXPECT_EQ(desk.ui.askNumber(kRoom, {}, std::string("0")), "5");
        EXPECT_EQ(desk.terminal.keysLeft(), 0u);
    }
    {
        QuestionDesk desk;
        OldLines old({"SIZE 2", "LOCKED", "KEY 202"});
        // askKey has no old answer to give, so it reads x, and that ends the keeping. The n is
        // then read by the lock question. If the keeping went on, LOCKED and KEY 202 would be
        // written and n would be left over.
        desk.terminal.type(ctrlK + "xn");
        desk.ui.ask(desk.noun, kSize, old);
        EXPECT_EQ(desk.ui.askKey(), 'x');
        desk.ui.ask(desk.noun, kLocked, kit::Denial::SpacerLine, old);
        EXPECT_EQ(desk.file("201.non"), "SIZE 2\r\n");
        EXPECT_EQ(desk.terminal.keysLeft(), 0u);
    }
}

// With nothing offered each asks as it does for a new object: the same screen and the same file.
TEST(OldAnswers, WithoutAnOldFileEachAsksAsForANewObject) {
    // The keys in order: 7 and Enter for the size, y for the lock, abc and Enter for its key, 1
    // for the choice, then one line of text and the close key.
    const std::string keys = "7\ryabc\r1*Line.\r+";
    QuestionDesk plain;
    plain.terminal.type(keys);
    plain.ui.ask(plain.noun, kSize);
    plain.ui.ask(plain.noun, kLocked, kit::Denial::SpacerLine);
    plain.ui.ask(plain.noun, kCount);
    plain.ui.enterTextBlock(plain.noun, '*', '+', true);

    QuestionDesk offered;
    offered.terminal.type(keys);
    // This must be a default-built OldLines. One made from an empty list would count as an old
    // file and put the old-answer hints on the screen.
    OldLines none;
    offered.ui.ask(offered.noun, kSize, none);
    offered.ui.ask(offered.noun, kLocked, kit::Denial::SpacerLine, none);
    offered.ui.ask(offered.noun, kCount, none);
    offered.ui.enterTextBlock(offered.noun, '*', '+', true, std::nullopt);

    EXPECT_EQ(offered.file("201.non"), plain.file("201.non"));
    EXPECT_EQ(offered.console.cells(), plain.console.cells());
    // The file is also checked against fixed text, since two runs that went wrong in the same way
    // would still agree with each other.
    EXPECT_EQ(offered.file("201.non"), "SIZE 7\r\nLOCKED\r\nKEY abc\r\nSINGULAR\r\nLine.\r\n");
}

}  // namespace
