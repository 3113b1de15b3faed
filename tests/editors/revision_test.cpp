// The title, message, noun and creature editors on an object's old file (the designer's --edit): every
// answer kept gives the old file byte for byte, one answer changed the old file with that change alone;
// the lines that no question asks for are kept where they stand, and a file that cannot be read back is
// answered as a new one.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "editors/creature_editor.hpp"
#include "editors/message_editor.hpp"
#include "editors/noun_editor.hpp"
#include "editors/title_editor.hpp"
#include "kit/cp437.hpp"
#include "kit/file_system.hpp"
#include "tests/editors/editor_desk.hpp"
#include "tests/support/golden_objects.hpp"
#include "tests/support/temp_directory.hpp"

namespace {

using editors_testing::Desk;
using editors_testing::RunEditor;
using testing_support::MemoryFileSystem;
using Rows = std::vector<std::string>;

// More Enters than any of the files below asks questions: what is left of them is not read.
const std::string kEnters(120, '\r');

/// A file as the editor writes it for the keys.
std::string written(RunEditor run, const std::string& keys, const std::string& name) {
    Desk desk;
    desk.terminal.type(keys);
    run(desk.ui, desk.objectFiles, kit::DisplayScheme::Monochrome);
    return desk.file(name);
}

/// A desk whose directory holds the old file.
struct OldFileDesk : Desk {
    OldFileDesk(const std::string& fileName, const std::string& bytes) : name(fileName) {
        files.putFile(std::string(MemoryFileSystem::kStartDirectory) + "/" + name, bytes);
    }
    /// Runs the editor on the keys and returns the file it wrote.
    std::string revise(RunEditor run, const std::string& keys, kit::DisplayScheme scheme) {
        terminal.type(keys);
        run(ui, objectFiles, scheme);
        return file(name);
    }
    std::string name;
};

struct Editor {
    const char* editor;
    RunEditor fresh;
    RunEditor revise;
};

const Editor kTitle{"title", editors::runTitleEditor, editors::reviseTitle};
const Editor kMessage{"message", editors::runMessageEditor, editors::reviseMessage};
const Editor kNoun{"noun", editors::runNounEditor, editors::reviseNoun};
const Editor kCreature{"creature", editors::runCreatureEditor, editors::reviseCreature};

// A noun with every kind of answer: flags set and denied, both follow-ups, the plural, two of the optional
// descriptions (one of them empty) and a noun description of two lines.
const std::string kLampKeys =
    "201\rlamp\rbrass\rA brass lamp.\r2\r1\r12\r"
    "n"
    "y"
    "y"
    "n"
    "y202\r"
    "n"
    "n"
    "n"
    "n"
    "n"
    "n"
    "n"
    "y"
    "n"
    "5\r"
    "n"
    "y6\r"
    "n"
    "on the table\r"
    "m"
    "y*It hums.\r*\r+"
    "n"
    "n"
    "y+"
    "n"
    "*An old lamp.\r*Made in caf\x82.\r+";
const std::string kTrollKeys =
    "301\rtroll\rugly\rAn ugly troll.\r7\ry205\ry3\rnn"
    "y"
    "f"
    "yogre brute\r*It blocks the bridge.\r+";
const std::string kGenieKeys = "12\r*A genie rises.\r*\r*END_MESSAGE\r+";
const std::string kTitleKeys = "*THE DARK CAVE\r*\r*  by me\r+";

struct Written {
    const Editor* editor;
    std::string name;
    std::string keys;  ///< what wrote it
};

const Written kWritten[] = {
    {&kNoun, "201.non", kLampKeys},
    {&kNoun, "202.non", "202\r\r\r\r\r\r\rxxxxxxxxxxxxxx\rxxx\rxxxxxx+"},
    {&kCreature, "c301.chr", kTrollKeys},
    {&kCreature, "c302.chr", "302\r\r\r\r\rxxxxxxx+"},
    {&kMessage, "12.mes", kGenieKeys},
    {&kMessage, "13.mes", "13\r+"},
    {&kMessage, "14.mes", "14\r*A genie rises.\r*EnD_MESSAGE\r+"},
    {&kTitle, "game.ttl", kTitleKeys},
    {&kTitle, "game.ttl", "+"},
};

// What keeps every answer: the number, when the editor asks one, and Enter for every question after it.
std::string keepingEverything(const std::string& name) {
    if (name == "game.ttl") return kEnters;
    const std::size_t start = name.front() == 'c' ? 1 : 0;
    return name.substr(start, name.find('.') - start) + "\r" + kEnters;
}

// Ctrl-K, which keeps the answer of the question it is pressed at and every answer after it.
const std::string kKeepTheRest = "\x0b";

// What keeps every answer with Ctrl-K at the first question after the number (a second one for the
// notice that an old file may show first): Enters after them, which are not read.
std::string keepingTheRest(const std::string& name) {
    const std::string keys = kKeepTheRest + kKeepTheRest + kEnters;
    if (name == "game.ttl") return keys;
    const std::size_t start = name.front() == 'c' ? 1 : 0;
    return name.substr(start, name.find('.') - start) + "\r" + keys;
}

const Editor* editorOf(const std::string& name) {
    if (name == "game.ttl") return &kTitle;
    if (name.ends_with(".mes")) return &kMessage;
    if (name.ends_with(".non")) return &kNoun;
    if (name.ends_with(".chr")) return &kCreature;
    return nullptr;
}

TEST(Revision, EveryAnswerKeptGivesTheOldFileByteForByteAndKeepsItsCopy) {
    std::vector<testing_support::GoldenObject> files;
    for (const Written& w : kWritten) files.push_back({"", w.name, written(w.editor->fresh, w.keys, w.name)});
    for (auto& golden : testing_support::goldenObjects()) {
        if (editorOf(golden.name) != nullptr) files.push_back(std::move(golden));
    }
    ASSERT_GT(files.size(), 100u);
    for (const auto& old : files) {
        SCOPED_TRACE(old.game + " " + old.name + ":\n" + old.bytes);
        for (const auto scheme : editors_testing::kSchemes) {
            OldFileDesk desk(old.name, old.bytes);
            EXPECT_EQ(desk.revise(editorOf(old.name)->revise, keepingEverything(old.name), scheme),
                      old.bytes);
            EXPECT_EQ(desk.file(old.name + ".~1~"), old.bytes.empty() ? "<missing>" : old.bytes);
            OldFileDesk kept(old.name, old.bytes);
            EXPECT_EQ(kept.revise(editorOf(old.name)->revise, keepingTheRest(old.name), scheme), old.bytes);
            EXPECT_GE(kept.terminal.keysLeft(), kEnters.size()) << "an Enter after Ctrl-K was read";
        }
    }
}

TEST(Revision, OneAnswerChangedGivesTheOldFileWithThatChangeAlone) {
    struct Case {
        const char* what;
        const Written& old;
        std::string keys;
        std::string from;
        std::string to;
    };
    const std::string esc = "\x1b";
    const Case cases[] = {
        {"the noun's name", kWritten[0], "201\r" + esc + "lantern\r", "lamp\r\n", "lantern\r\n"},
        {"the noun's size, one character", kWritten[0], "201\r\r\r\r\b3\r", "SIZE 2\r\n", "SIZE 3\r\n"},
        {"the move question: y", kWritten[0], "201\r\r\r\r\r\r\ry", "UNMOVABLE\r\n", ""},
        {"closed: n", kWritten[0], std::string("201\r") + std::string(8, '\r') + "n", "CLOSED\r\n", ""},
        {"locked: n takes its key with it", kWritten[0], std::string("201\r") + std::string(10, '\r') + "n",
         "LOCKED\r\nKEY 202\r\n", ""},
        {"the key noun", kWritten[0], std::string("201\r") + std::string(11, '\r') + "\b3\r", "KEY 202\r\n",
         "KEY 203\r\n"},
        {"edible: y", kWritten[0], std::string("201\r") + std::string(12, '\r') + "y", "KEY 202\r\n",
         "KEY 202\r\nEDIBLE\r\n"},
        {"one or more: 1", kWritten[0], std::string("201\r") + std::string(27, '\r') + "1", "PLURAL\r\n",
         "SINGULAR\r\n"},
        {"the PLAY description typed anew", kWritten[0],
         std::string("201\r") + std::string(29, '\r') + "*Hum.\r+", "It hums.\r\n\r\n", "Hum.\r\n"},
        {"the READ description taken", kWritten[0],
         std::string("201\r") + std::string(30, '\r') + "y*Read me.\r+", "END_PLAY_DESCR\r\n\r\n",
         "END_PLAY_DESCR\r\n\r\n\r\nTEXT 201\r\nRead me.\r\nEND_TEXT\r\n\r\n"},
        {"the PULL description left out", kWritten[0], std::string("201\r") + std::string(32, '\r') + "n",
         "\r\nPULL_DESCR 201\r\nEND_PULL_DESCR\r\n\r\n", ""},
        {"the noun description closed empty", kWritten[0], std::string("201\r") + std::string(35, '\r') + "+",
         "An old lamp.\r\nMade in caf\x82.\r\n", ""},
        {"the creature's room", kWritten[2], "301\r\r\r\r" + esc + "8\r", "LOCATION  7\r\n",
         "LOCATION  8\r\n"},
        {"the creature's weapon: n", kWritten[2], "301\r\r\r\r\rn", "WEAPON 205\r\n", ""},
        {"its gender: m", kWritten[2], std::string("301\r") + std::string(11, '\r') + "m", "FEMALE\r\n",
         "MALE\r\n"},
        {"its description", kWritten[2], std::string("301\r") + std::string(14, '\r') + "*Grr.\r+",
         "It blocks the bridge.\r\n", "Grr.\r\n"},
        // The message ends at the first END_MESSAGE, a text line here: the line after it is kept, and a
        // notice says so first.
        {"the message's text", kWritten[4], "12\r *One line.\r+", "A genie rises.\r\n\r\n", "One line.\r\n"},
        {"the title's lines", kWritten[7], "*THE CAVE\r+", "THE DARK CAVE\r\n\r\n  by me\r\n",
         "THE CAVE\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string old = written(c.old.editor->fresh, c.old.keys, c.old.name);
        ASSERT_NE(old.find(c.from), std::string::npos) << old;
        std::string expected = old;
        expected.replace(old.find(c.from), c.from.size(), c.to);
        OldFileDesk desk(c.old.name, old);
        EXPECT_EQ(desk.revise(c.old.editor->revise, c.keys + kEnters, kit::DisplayScheme::Colour), expected);
        // Ctrl-K after the change keeps every answer after it, with no Enter.
        OldFileDesk kept(c.old.name, old);
        EXPECT_EQ(kept.revise(c.old.editor->revise, c.keys + kKeepTheRest, kit::DisplayScheme::Colour),
                  expected);
    }
}

/// The rows of the notice about an old file, lines 6 to 17 of the screen, from its text area's column 10.
Rows noticeRows(const Desk& desk) {
    Rows rows;
    for (int line = 6; line <= 17; ++line) {
        const std::string text = desk.screenLine(line);
        rows.push_back(text.size() > 9 ? text.substr(9) : "");
    }
    return rows;
}

TEST(Revision, LinesNoQuestionAsksForAreListedAndKeptWhereTheyStand) {
    const std::string old =
        "NOUN 201\r\nlamp\r\nbrass\r\nA brass lamp.\r\nSIZE 2\r\nWEIGHT 1\r\nLOCATION 12\r\n"
        "NOUN_SYNONYMS lantern light\r\nPOINTS 5\r\nPOSITION on the table\r\nEND_NOUN\r\n"
        "! made by hand\r\n\r\nNOUN_DESCR 201\r\nAn old lamp.\r\nEND_NOUN_DESCR\r\n\r\nREM the last line\r\n";
    for (const auto scheme : editors_testing::kSchemes) {
        OldFileDesk waiting("201.non", old);
        waiting.terminal.type("201\r");
        editors_testing::runUntilScriptEnds(waiting, editors::reviseNoun, scheme);
        EXPECT_EQ(noticeRows(waiting),
                  (Rows{"", "201.non holds lines that no question asks for. They are",
                        "kept where they stand:", "  NOUN_SYNONYMS lantern light", "  ! made by hand",
                        "  REM the last line", "", "Press a key to continue.", "", "", "", ""}));
        const bool colour = scheme == kit::DisplayScheme::Colour;
        EXPECT_EQ(waiting.attributeAt(9, 5), colour ? (kit::Attribute{15, 4}) : (kit::Attribute{0, 7}));
        EXPECT_EQ(waiting.attributeAt(70, 6).background, 0);  // the shadow
        EXPECT_EQ(waiting.attributeAt(1, 1).background, colour ? 7 : 0);
    }
    // A key leaves the notice; the size changed, the lines stay where they stood.
    OldFileDesk desk("201.non", old);
    std::string expected = old;
    expected.replace(expected.find("SIZE 2"), 6, "SIZE 3");
    EXPECT_EQ(desk.revise(editors::reviseNoun, "201\r \r\r\r\b3\r" + kEnters, kit::DisplayScheme::Colour),
              expected);
}

TEST(Revision, ANoticeListsTheLinesThatFitAndHowManyMore) {
    std::string old = "MESSAGE 12\r\nHello.\r\nEND_MESSAGE\r\n";
    for (int i = 1; i <= 9; ++i) old += "! " + std::to_string(i) + std::string(70, '-') + "\r\n";
    OldFileDesk desk("12.mes", old);
    desk.terminal.type("12\r");
    editors_testing::runUntilScriptEnds(desk, editors::reviseMessage);
    const Rows rows = noticeRows(desk);
    EXPECT_EQ(rows[0], "");
    EXPECT_EQ(rows[3], "  ! 1" + std::string(53, '-'));
    EXPECT_EQ(rows[7], "  ! 5" + std::string(53, '-'));
    EXPECT_EQ(rows[8], "  ... and 4 more.");
    EXPECT_EQ(rows[10], "Press a key to continue.");
}

// A file that does not read back as its editor writes it is answered as a new object, after a notice that
// says why; the old file is kept as its numbered copy.
TEST(Revision, AFileThatCannotBeReadBackIsAnsweredAsANewOne) {
    struct Case {
        const Editor& editor;
        std::string name;
        std::string old;
        Rows why;
        std::string keys;  // after the number and the key that leaves the notice
        std::string file;
    };
    const Case cases[] = {
        {kNoun,
         "201.non",
         "ROOM 201\r\nCave\r\n",
         {"201.non cannot be read back: it does not begin with NOUN.",
          "Its questions start empty, as for a new noun; the old file",
          "is kept as a numbered copy when it is written anew."},
         "lantern\r",
         "NOUN 201\r\nlantern\r\n"},
        {kCreature,
         "c301.chr",
         "CREATURE 301\r\ntroll\r\nugly\r\nAn ugly troll.\r\nLOCATION  7\r\n",
         {"c301.chr cannot be read back: its END_CREATURE line is",
          "missing. Its questions start empty, as for a new creature;",
          "the old file is kept as a numbered copy when it is written", "anew."},
         "orc\r",
         "CREATURE 301\r\norc\r\n"},
        {kMessage,
         "12.mes",
         "MESSAGE 12\r\nHello.\r\nEND_MESSAGE\r\nMESSAGE 13\r\nBye.\r\n",
         {"12.mes cannot be read back: its MESSAGE block is left",
          "open. Its questions start empty, as for a new message; the",
          "old file is kept as a numbered copy when it is written", "anew."},
         "*Hi.\r",
         "MESSAGE 12\r\nHi.\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string number =
            keepingEverything(c.name).substr(0, keepingEverything(c.name).find('\r') + 1);
        OldFileDesk waiting(c.name, c.old);
        waiting.terminal.type(number);
        editors_testing::runUntilScriptEnds(waiting, c.editor.revise);
        Rows why = c.why;
        why.insert(why.begin(), "");
        why.insert(why.end(), {"", "Press a key to continue."});
        why.resize(12);
        EXPECT_EQ(noticeRows(waiting), why);

        OldFileDesk desk(c.name, c.old);
        desk.terminal.type(number + " " + c.keys);
        editors_testing::runUntilScriptEnds(desk, c.editor.revise);
        EXPECT_EQ(desk.file(c.name).substr(0, c.file.size()), c.file);
        EXPECT_EQ(desk.file(c.name + ".~1~"), c.old);
    }
}

// A symbolic link at the old file's name is not followed, as the create that writes the file does not follow
// it: a notice says so, the questions start empty, and the link itself is kept as the numbered copy, the
// file it points to neither read nor written.
TEST(Revision, ALinkAtTheOldFilesNameIsNotFollowed) {
    namespace fs = std::filesystem;
    const testing_support::TempDirectory directory;
    fs::create_directory("other game");
    const std::string elsewhere = "NOUN 201\r\nlamp\r\nbrass\r\nA brass lamp.\r\nEND_NOUN\r\n";
    std::ofstream("other game/201.non", std::ios::binary) << elsewhere;
    fs::create_symlink("other game/201.non", "201.non");
    testing_support::ScriptedTerminal terminal;
    kit::Console console{terminal};
    kit::Kit ui{console};
    kit::PosixFileSystem fileSystem;
    kit::ObjectFiles files{fileSystem, console};
    terminal.type("201\r");
    EXPECT_THROW(editors::reviseNoun(ui, files, kit::DisplayScheme::Monochrome),
                 testing_support::ScriptExhausted);
    Rows shown;
    for (int line = 7; line <= 10; ++line) {
        std::string text = kit::utf8FromCp437(console.lineText(line)).substr(9);
        shown.push_back(text.erase(text.find_last_not_of(' ') + 1));
    }
    EXPECT_EQ(shown, (Rows{"201.non cannot be read back: it is a symbolic link, which",
                           "is not followed. Its questions start empty, as for a new",
                           "noun; the old file is kept as a numbered copy when it is", "written anew."}));

    // Again, past the notice: the name asked as for a new noun, and its lines written through at once.
    terminal.type("201\r lantern\r");
    EXPECT_THROW(editors::reviseNoun(ui, files, kit::DisplayScheme::Monochrome),
                 testing_support::ScriptExhausted);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status("201.non")));
    EXPECT_EQ(testing_support::readFile("201.non"), "NOUN 201\r\nlantern\r\n");
    EXPECT_TRUE(fs::is_symlink("201.non.~1~"));
    EXPECT_EQ(fs::read_symlink("201.non.~1~"), "other game/201.non");
    EXPECT_EQ(testing_support::readFile("other game/201.non"), elsewhere);
}

}  // namespace
