// gather's stages on the object files of a game: the compiler's findings at the author's file and line,
// with gather's own beside them, and the game files and GAME.AGX exactly when no error stands.
#include "gather/judge/gathering.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/gather/clean_game.hpp"

namespace {

using gather::Finding;
using gather::Severity;
using gather::SourceFile;
using gather_testing::cleanGame;
using gather_testing::rubNote;

Finding finding(const char* file, int line, Severity severity, std::string message) {
    return {.file = file, .line = line, .severity = severity, .message = std::move(message)};
}

/// The clean game with files replaced or added, and others taken away.
std::vector<SourceFile> changedGame(const std::vector<SourceFile>& changed,
                                    const std::vector<std::string>& removed = {}) {
    std::vector<SourceFile> files = cleanGame();
    // Files about to be replaced go out together with the removed ones, so the old text does not
    // stay beside the new. Names must match exactly: 002.dta does not displace the clean game's
    // 2.dta, and the row with one room number in two files needs both to stay.
    std::erase_if(files, [&](const SourceFile& file) {
        return std::ranges::find(removed, file.name) != removed.end() ||
               std::ranges::find(changed, file.name, &SourceFile::name) != changed.end();
    });
    // Changed files land at the end whatever their place was before, so a test cannot count on the
    // order of this list. The findings expected for a changed 10.dta still come ahead of
    // rubNote().
    files.insert(files.end(), changed.begin(), changed.end());
    return files;
}

const std::string kRoom10Open = "ROOM 10\r\nCave\r\nSOUTH 2\r\n";
// The clean game's lamp, its first four lines and then its points, and the end of its file.
constexpr const char* kLampAbove = "NOUN 200\r\nlamp\r\nbrass\r\nA brass lamp.\r\n";
constexpr const char* kLampBelow = "POINTS 5\r\nEND_NOUN\r\n\r\nNOUN_DESCR 200\r\nOld.\r\nEND_NOUN_DESCR\r\n";

TEST(Gathering, TheCleanGameGivesItsFourFilesByteForByteAndTheCompilersGameFile) {
    const std::vector<SourceFile> files = cleanGame();
    const gather::Gathering gathering = gather::gatherGame(files);
    // Even the clean game has one finding, a note, so the other tests must expect it as well. A
    // note does not hold back the files.
    EXPECT_EQ(gathering.findings, std::vector<Finding>{rubNote()});
    ASSERT_TRUE(gathering.files.has_value());
    const auto expected = gather_testing::cleanGameFiles();
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(gathering.files->text(i), expected[i]) << i;
    // The reference game file is compiled straight from the expected texts, without gather, so the
    // byte comparison checks gather's output against the compiler alone.
    const compiler::Compilation compiled =
        compiler::compile(compiler::gameFilesSource(expected[0], expected[1], expected[2], expected[3]));
    // Both results are tested before they are dereferenced. An ASSERT leaves the test here, where
    // an EXPECT would go on to read an empty result.
    ASSERT_TRUE(compiled.agx && gathering.agx);
    EXPECT_TRUE(gathering.agx->bytes() == compiled.agx->bytes());
    EXPECT_EQ(gathering.counts.rooms, 2);
    EXPECT_EQ(gathering.counts.commands, 2);
}

// Each row: the clean game with a few files changed, and the findings that stand beside rubNote().
TEST(Gathering, FindingsAreTheCompilersAndGathersOwnAtTheObjectFilesLines) {
    // The fields changed and removed go to changedGame() as they are. The list in expected is
    // complete and in order: an additional finding, a missing one or two swapped ones fail the
    // row.
    struct Case {
        const char* what;
        std::vector<SourceFile> changed;
        std::vector<std::string> removed;
        std::vector<Finding> expected;
    };
    // Each row but the last lists this note. In the last the compiler stops at the #include, and
    // the include error is the only finding left.
    const Finding rub = rubNote();
    const Case cases[] = {
        {"a keyword misspelt and one of another kind: warnings, and the game is made",
         {{"10.dta",
           "ROOM 10\r\nCave\r\nSOUTHH 2\r\nHOSTILE\r\nEND_ROOM\r\n\r\n\r\nROOM_DESCR 10\r\nDamp.\r\n"
           "END_ROOM_DESCR\r\n"}},
         {},
         {finding("10.dta", 3, Severity::Warning, "Unrecognized keyword."),
          finding("10.dta", 4, Severity::Warning, "Invalid keyword in ROOM structure."), rub}},
        {"a room left open: the compiler reads the next object into it",
         {{"10.dta", kRoom10Open}},
         {},
         {finding("10.dta", 1, Severity::Error,
                  "this room block is not closed in its file: an AGT compiler reads the lines of the next "
                  "file into it"),
          finding("10.dta", 1, Severity::Warning,
                  "the room has no ROOM_DESCR: the game shows nothing when the player comes in"),
          rub}},
        {"an exit with nothing after it, which takes the lines below for its message",
         {{"10.dta",
           "ROOM 10\r\nCave\r\nNORTH\r\nEND_ROOM\r\n\r\n\r\nROOM_DESCR 10\r\nDamp.\r\nEND_ROOM_DESCR\r\n"}},
         {},
         {finding("10.dta", 3, Severity::Error,
                  "NORTH has no room number: an AGT compiler takes the lines after it, up to the next END_ "
                  "line, for the exit's message"),
          rub}},
        {"a number where the compiler reads none",
         {{"200.non", std::string(kLampAbove) + "SIZE big\r\n" + kLampBelow}},
         {},
         {finding("200.non", 5, Severity::Error, "Expected label or number, found nothing."),
          finding("200.non", 5, Severity::Note,
                  "answer the noun editor's question \"Now enter the size of the noun.\" again (designer "
                  "--edit offers the other answers as they are)"),
          rub}},
        {"an exit and a starting room out of range: the questions that wrote them",
         {{"10.dta",
           "ROOM 10\r\nCave\r\nSOUTH 2\r\nEAST 500\r\nEND_ROOM\r\n\r\n\r\nROOM_DESCR 10\r\nDamp.\r\n"
           "END_ROOM_DESCR\r\n"},
          {"game.inf", "\r\nSTARTING_ROOM 300\r\n"}},
         {},
         {finding("game.inf", 2, Severity::Warning, "Value out of range for object."),
          finding("game.inf", 2, Severity::Note,
                  "answer the finisher's question \"In which room does your game start?\" again: the "
                  "finisher asks all four anew"),
          finding("10.dta", 4, Severity::Warning, "Value out of range for exit."),
          finding("10.dta", 4, Severity::Note,
                  "answer the room editor's question \"Which room is to the east of this one?\" again "
                  "(designer --edit offers the other answers as they are)"),
          rub}},
        {"a room of one number in two files, and a file named for another room",
         {{"002.dta", "ROOM 2\r\nHall again\r\nEND_ROOM\r\n"},
          {"11.dta", "ROOM 13\r\nShed\r\nEND_ROOM\r\n\r\nROOM_DESCR 13\r\nx\r\nEND_ROOM_DESCR\r\n"}},
         {},
         {finding("2.dta", 1, Severity::Error, "Duplicate ROOM definition."),
          finding("2.dta", 1, Severity::Note,
                  "answer the room editor's question \"Please enter the room number (2-199).\" again, for a "
                  "file of its own"),
          finding("11.dta", 1, Severity::Warning,
                  "the file is named for room 11 but holds ROOM 13: the game knows the object by this line"),
          rub}},
        {"a name that begins with a comment character, which the compiler passes over",
         {{"200.non",
           "NOUN 200\r\n!lamp\r\nbrass\r\nA brass lamp.\r\nshiny\r\nPOINTS 5\r\nEND_NOUN\r\n\r\n"
           "NOUN_DESCR 200\r\nOld.\r\nEND_NOUN_DESCR\r\n"}},
         {},
         {finding("200.non", 2, Severity::Error,
                  "the name begins with a comment character (! ; * >): the compiler passes over the line and "
                  "takes the next one, the adjective, for the noun's name; give the noun a name that begins "
                  "otherwise"),
          finding("200.non", 4, Severity::Warning, "Multiple words treated as one word."),
          finding("2.cmd", 2, Severity::Error, "Unrecognized preposition 'lamp'; ignoring."), rub}},
        {"a message number of letters: the question of the number, for a file of its own",
         {{"one.mes", "MESSAGE one\r\nHi.\r\nEND_MESSAGE\r\n"}},
         {},
         {finding("one.mes", 0, Severity::Warning, "the message number \"one\" is not made of digits"),
          // In both of the compiler's passes, as it says it.
          finding("one.mes", 1, Severity::Error, "Expected label or number, found nothing."),
          finding("one.mes", 1, Severity::Error, "Expected label or number, found nothing."),
          finding("one.mes", 1, Severity::Note,
                  "answer the message editor's question \"What is the message number? (1-199)\" again, for a "
                  "file of its own"),
          rub}},
        {"a description that no flag shows, and a flag with no description",
         {{"200.non", std::string(kLampAbove) +
                          "POINTS 5\r\nTURNABLE\r\nEND_NOUN\r\n\r\nPULL_DESCR 200\r\nIt comes.\r\n"
                          "END_PULL_DESCR\r\n\r\nNOUN_DESCR 200\r\nOld.\r\nEND_NOUN_DESCR\r\n"}},
         {},
         {finding("200.non", 1, Severity::Warning,
                  "the noun is TURNABLE but has no TURN_DESCR: the game says nothing when it is done"),
          finding("200.non", 9, Severity::Warning,
                  "PULL_DESCR of a noun that is not PULLABLE: the game never shows it"),
          rub}},
        {"no game.inf, and an empty message file",
         {{"1.mes", ""}},
         {"game.inf"},
         {finding("game.inf", 0, Severity::Warning, "no such file: run the finisher to write it"),
          finding("1.mes", 0, Severity::Warning, "the file is empty: the game has nothing of it"), rub,
          finding("2.cmd", 5, Severity::Warning, "Value out of range for message.")}},
        {"an #include of a file that is not there stops the compiler",
         {{"1.mes", "#include more.mes\r\n"}},
         {},
         {finding("1.mes", 1, Severity::Error, "Couldn't open include file more.mes.")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<SourceFile> files = changedGame(c.changed, c.removed);
        const gather::Gathering gathering = gather::gatherGame(files);
        EXPECT_EQ(gathering.findings, c.expected);
        // Whether files are due is worked out from the row's own list, so a row needs no field for
        // it. Warnings and notes do not count: the first row has two warnings and still gives a
        // game.
        const bool error =
            std::ranges::any_of(c.expected, [](const Finding& f) { return f.severity == Severity::Error; });
        EXPECT_EQ(gathering.files.has_value(), !error) << "the game files exactly when no error stands";
        EXPECT_EQ(gathering.agx.has_value(), !error);
    }
}

// AGiliTy loads a game file of at most 26,214 command headers (measured): one more is a warning of the game.
TEST(Gathering, MoreCommandHeadersThanTheInterpreterLoadsIsAWarning) {
    // The clean game's own headers are counted first, so that the loop below adds just the
    // difference and the totals hit the limit exactly, even if the clean game changes.
    const int clean = gather::gatherGame(cleanGame()).compilation.model.commandHeaders;
    // The last count that loads and the first that does not: the warning has to begin between
    // these two.
    for (const int headers : {26'214, 26'215}) {
        SCOPED_TRACE(headers);
        std::string commands;
        // Each block adds one header, so starting at clean and stopping before headers brings the
        // whole game to exactly that number.
        for (int i = clean; i < headers; ++i) commands += "COMMAND look\r\nDoneWithTurn\r\nEND_COMMAND\r\n";
        const gather::Gathering gathering = gather::gatherGame(changedGame({{"3.cmd", commands}}));
        const bool told = std::ranges::any_of(gathering.findings, [](const Finding& f) {
            return f.severity == Severity::Warning &&
                   f.message.starts_with("the game has 26215 command headers");
        });
        // The text searched for names 26215, so it must turn up in the second run and be absent in
        // the first.
        EXPECT_EQ(told, headers > 26'214);
        // Too many headers is only a warning, so the game file is made on both sides of the limit.
        EXPECT_TRUE(gathering.agx.has_value());
    }
}

// The second argument of gatherGame() is the reader of included files. With it the #include that
// stops the compiler in the table above succeeds, and the compiler goes on into the included text.
TEST(Gathering, AnIncludedFilesFindingsNameIt) {
    const std::vector<SourceFile> files = changedGame({{"1.mes", "#include more.mes\r\n"}});
    const std::string more = "MESSAGE 1\r\nThe lamp glows.\r\nEND_MESSAGE\r\nFROB\r\n";
    const gather::Gathering gathering =
        gather::gatherGame(files, [&](std::string_view name) -> std::optional<compiler::SourceFile> {
            // An empty optional says that there is no such file. The name returned differs in case
            // from the name asked for, which shows that findings carry the reader's name and not
            // the one written in the #include.
            if (name != "more.mes") return std::nullopt;
            return compiler::SourceFile{.name = "MORE.MES", .bytes = more};
        });
    EXPECT_EQ(gathering.findings, (std::vector<Finding>{rubNote(), finding("MORE.MES", 4, Severity::Warning,
                                                                           "Unrecognized directive.")}));
    EXPECT_TRUE(gathering.agx.has_value());
}

// The three commands each try one case: polish is new and takes the next number, RUB in capitals
// is the rub already declared and gets no second entry, and pick up brings no declaration at all.
TEST(Gathering, VerbsOfTheGamesOwnAreDeclaredOnceEachInTheOrderOfTheCommands) {
    const std::vector<SourceFile> files = changedGame(
        {{"3.cmd", "\r\nCOMMAND polish the brass lamp\r\nAtlocation 2\r\ndonewithturn\r\nEND_COMMAND\r\n"},
         {"4.cmd", "\r\nCOMMAND RUB troll\r\nAtlocation 2\r\ndonewithturn\r\nEND_COMMAND\r\n"},
         {"5.cmd", "\r\nCOMMAND pick up ANY\r\nAtlocation 2\r\ndonewithturn\r\nEND_COMMAND\r\n"}});
    const gather::Gathering gathering = gather::gatherGame(files);
    // The list has one note for each declared verb, at the first command that uses it. Nothing is
    // expected for 4.cmd or 5.cmd.
    EXPECT_EQ(
        gathering.findings,
        (std::vector<Finding>{rubNote(), finding("3.cmd", 2, Severity::Note,
                                                 "\"polish\" is not one of AGT's verbs: GAME.DAT declares it "
                                                 "as DUMMY_VERB2")}));
    ASSERT_TRUE(gathering.files.has_value());
    // The VERB block stands ahead of the text of game.inf. The empty line with which game.inf
    // begins is one of the line ends between END_VERB and STARTING_ROOM.
    EXPECT_TRUE(gathering.files->text(0).starts_with(
        "VERB\r\nDUMMY_VERB1 rub\r\nDUMMY_VERB2 polish\r\nEND_VERB\r\n\r\n\r\nSTARTING_ROOM 2\r\n"));
}

TEST(Gathering, ANounWithAReadDescriptionGetsReadableInGameDatBeforeItsEndNoun) {
    const std::string lamp =
        "NOUN 200\r\nlamp\r\nbrass\r\nA brass lamp.\r\nSIZE 2\r\nPOINTS 5\r\nEND_NOUN\r\n\r\nTEXT 200\r\n"
        "Made in Taiwan.\r\nEND_TEXT\r\n\r\n\r\nNOUN_DESCR 200\r\nLamp.\r\nEND_NOUN_DESCR\r\n\r\n";
    // The book has its READABLE already, so it must come through unchanged and without a note.
    const std::string book =
        "NOUN 201\r\nbook\r\nred\r\nA red book.\r\nREADABLE\r\nEND_NOUN\r\n\r\nTEXT 201\r\nHello.\r\n"
        "END_TEXT\r\n\r\n\r\nNOUN_DESCR 201\r\nA book.\r\nEND_NOUN_DESCR\r\n\r\n";
    const std::vector<SourceFile> files = changedGame({{"200.non", lamp}, {"201.non", book}});
    const gather::Gathering gathering = gather::gatherGame(files);
    EXPECT_EQ(
        gathering.findings,
        (std::vector<Finding>{finding("200.non", 9, Severity::Note,
                                      "a READ description (TEXT) without READABLE: GAME.DAT gets READABLE "
                                      "before this noun's END_NOUN, so that the game shows it"),
                              rubNote()}));
    ASSERT_TRUE(gathering.files.has_value());
    // The lamp as GAME.DAT should hold it: READABLE between POINTS and END_NOUN, and one more
    // empty line at the end, which gather puts after each object file. The book gets its own from
    // the line end before CREATURE 300.
    const std::string readableLamp =
        "NOUN 200\r\nlamp\r\nbrass\r\nA brass lamp.\r\nSIZE 2\r\nPOINTS "
        "5\r\nREADABLE\r\nEND_NOUN\r\n\r\nTEXT 200\r\n"
        "Made in Taiwan.\r\nEND_TEXT\r\n\r\n\r\nNOUN_DESCR 200\r\nLamp.\r\nEND_NOUN_DESCR\r\n\r\n\r\n";
    // The texts are numbered in the order that gameFilesSource() takes them: GAME.DAT, the
    // commands, the messages, the title.
    const std::string data = gathering.files->text(0);
    EXPECT_NE(data.find(readableLamp + book + "\r\nCREATURE 300"), std::string::npos) << data;
    // The game file is the one that the compiler makes of GAME.DAT as written.
    const std::string commands = gathering.files->text(1);
    const std::string messages = gathering.files->text(2);
    const std::string title = gathering.files->text(3);
    // Compiling the written texts anew shows that the added READABLE is in the game file too, and
    // not only in GAME.DAT.
    const compiler::Compilation compiled =
        compiler::compile(compiler::gameFilesSource(data, commands, messages, title));
    ASSERT_TRUE(compiled.agx && gathering.agx);
    EXPECT_TRUE(compiled.agx->bytes() == gathering.agx->bytes());
}

TEST(Gathering, AControlCharacterOrACtrlZIsAWarningAtItsLine) {
    struct Case {
        const char* what;
        std::string message;
        std::vector<std::pair<int, std::string>> warnings;  ///< line, the start of what it says
    };
    const Case cases[] = {
        {"a control character, the first of the file's only, a tab none",
         "MESSAGE 1\r\nThe\tlamp\r\nThe \x07lamp\r\nglows\x7f.\r\nEND_MESSAGE\r\n",
         {{3, "a control character \"\\x07\" in the line"}}},
        {"a Ctrl-Z, after a line end that is no CR LF",
         "MESSAGE 1\nThe lamp\r\nglows.\r\nEND_MESSAGE\r\n\x1a\r\n",
         {{5, "a Ctrl-Z, where the compiler stops reading"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const gather::Gathering gathering = gather::gatherGame(changedGame({{"1.mes", c.message}}));
        std::vector<std::pair<int, std::string>> warnings;
        for (const Finding& finding : gathering.findings) {
            // Notes are left out, since the lone LF of the second text brings one about line ends,
            // and so are findings of other files, such as rubNote().
            if (finding.file == "1.mes" && finding.severity == Severity::Warning)
                warnings.emplace_back(finding.line, finding.message);
        }
        // The sizes must agree before the loop below indexes both lists by one counter.
        ASSERT_EQ(warnings.size(), c.warnings.size());
        for (std::size_t i = 0; i < warnings.size(); ++i) {
            EXPECT_EQ(warnings[i].first, c.warnings[i].first);
            // Only the start of the message is compared, so its further wording may change without
            // touching this test.
            EXPECT_TRUE(warnings[i].second.starts_with(c.warnings[i].second)) << warnings[i].second;
        }
    }
}

TEST(Gathering, LineEndsOfHandEditedFilesBecomeCrLf) {
    // LF alone, CR alone, and a last line without its line end.
    const std::vector<SourceFile> files =
        changedGame({{"1.mes", "MESSAGE 1\nThe lamp\rglows.\r\nEND_MESSAGE"}});
    const gather::Gathering gathering = gather::gatherGame(files);
    ASSERT_TRUE(gathering.files.has_value());
    // Each of the four kinds of ending counts as one line end and comes out as CR LF, with the CR
    // LF pair not doubled. The last CR LF is the empty line after the file.
    EXPECT_EQ(gathering.files->text(2), "MESSAGE 1\r\nThe lamp\r\nglows.\r\nEND_MESSAGE\r\n\r\n");
    EXPECT_EQ(
        gathering.findings.front(),
        finding("1.mes", 0, Severity::Note, "its lines do not all end with CR LF: GAME.* have them so"));
}

// The error has an empty file name because no file is there to carry it. It alone keeps the game
// files from being made: a missing game.inf or game.ttl is only a warning.
TEST(Gathering, AnEmptyFolderIsNoGame) {
    const gather::Gathering gathering = gather::gatherGame({});
    EXPECT_EQ(gathering.findings,
              (std::vector<Finding>{
                  finding("", 0, Severity::Error,
                          "there is no room file (NUMBER.dta) here: a game needs at least one room"),
                  finding("game.inf", 0, Severity::Warning, "no such file: run the finisher to write it"),
                  finding("game.ttl", 0, Severity::Warning,
                          "no such file: the game has no title screen (t in the designer's menu)"),
              }));
    EXPECT_FALSE(gathering.files.has_value());
}

}  // namespace
