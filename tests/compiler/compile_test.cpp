// What the compiler makes of the rules that the golden games do not show, and what it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "compiler/compiler.hpp"

namespace {

// A room 2, a brass lamp 200 there, and message 1.
const std::string kData =
    "ROOM 2\r\nHall\r\nPOINTS 7\r\nEND_ROOM\r\n\r\nROOM_DESCR 2\r\nA hall.\r\nEND_ROOM_DESCR\r\n\r\n"
    "NOUN 200\r\nlamp\r\nbrass\r\nA lamp.\r\nLOCATION 2\r\nPOINTS 5\r\nEND_NOUN\r\n";
const std::string kMessages = "MESSAGE 1\r\nHello.\r\nEND_MESSAGE\r\n";

// Compiles from strings in memory. The commands change from case to case, while the messages can
// be left out and then hold only message 1.
compiler::Compilation compiled(const std::string& data, const std::string& commands,
                               const std::string& messages = kMessages) {
    return compiler::compile(compiler::gameFilesSource(data, commands, messages, "T\r\n"));
}

// One "file:line: message" line for each diagnostic, in the order reported. It explains failed
// checks and also serves to compare two compilations; the severity is not part of it.
std::string said(const compiler::Compilation& compilation) {
    std::string text;
    for (const compiler::Diagnostic& diagnostic : compilation.diagnostics)
        text += diagnostic.file + ":" + std::to_string(diagnostic.line) + ": " + diagnostic.message + "\n";
    return text;
}

std::string command(const std::string& header, const std::string& body) {
    return "COMMAND " + header + "\r\n" + body + "END_COMMAND\r\n";
}

// Each case compiles a small game and looks for lines in the dump of the result. RedirectTo, for
// instance, takes the first token, so its own header starts at offset 1 and counts 0 tokens,
// although a PrintMessage follows in the source. The maximum score of 12 is the 7 points of the
// room plus the 5 of the lamp.
TEST(CompileGame, FollowsTheCompilersRules) {
    struct Case {
        const char* what;
        std::string data;
        std::string commands;
        std::vector<std::string> lines;  ///< of the dump
    };
    const Case cases[] = {
        {"RedirectTo: a header of its own after its command's, for the player negated; nothing after it",
         kData,
         command("look", "RedirectTo get the lamp\r\nPrintMessage 1\r\n"),
         {"12 command tokens of #0: RedirectTo |", "5 command headers #0 token_count = 1",
          "5 command headers #1 actor = -1", "5 command headers #1 verb = 33 \"get\"",
          "5 command headers #1 noun = 215 \"lamp\"", "5 command headers #1 token_offset = 1",
          "5 command headers #1 token_count = 0"}},
        {"after DoneWithTurn one more line, then none",
         kData,
         command("look", "DoneWithTurn\r\nPrintMessage 1\r\nPlusScore 1\r\n"),
         {"12 command tokens of #0: DoneWithTurn | PrintMessage 1 |"}},
        {"a header's verb that is a word of the game but no verb becomes a dummy verb",
         kData,
         command("lamp", "PrintMessage 1\r\n"),
         {"5 command headers #0 verb = 217 \"dummy_verb1\"", "15 verb synonym lists [77] 2",
          "19 word lists [2] 215 \"lamp\""}},
        {"TURN ON with no first noun takes the second for it",
         kData,
         command("turn on lamp", "PrintMessage 1\r\n"),
         {"5 command headers #0 noun = 215 \"lamp\"", "5 command headers #0 preposition = 83 \"on\"",
          "5 command headers #0 object = 0"}},
        {"a number outside its kind's range becomes the first of the kind, or 0",
         kData,
         command("look", "IsCarrying 299\r\nPrintMessage 7\r\nTurnFlagOn 40000\r\n"),
         {"12 command tokens of #0: IsCarrying 200 | PrintMessage 0 | TurnFlagOn 0 |"}},
        {"MAXIMUM_SCORE 0 is the sum of all points",
         kData + "MAXIMUM_SCORE 0\r\n",
         "",
         {"1 game header #0 max_score = 12"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const compiler::Compilation compilation = compiled(c.data, c.commands);
        // Has to be an ASSERT, because the next line reads the optional. A failure leaves the
        // whole test, so the cases after it do not run.
        ASSERT_TRUE(compilation.agx.has_value()) << said(compilation);
        const std::string dump = compiler::dumpAgx(compilation.agx->bytes());
        // The added line break ties the match to the end of a dump line. "token_count = 1" then
        // does not match a count of 12, and "DoneWithTurn | PrintMessage 1 |" fails if PlusScore
        // was kept after it.
        for (const std::string& line : c.lines) EXPECT_NE(dump.find(line + "\n"), std::string::npos) << line;
    }
}

// Each case holds one mistake and expects no game from it, along with the place of the first
// error. The line numbers follow from the texts: kData has 16 lines, so an added room begins at 17
// and its last line, where the file ends, is 18.
TEST(CompileGame, WritesNoFileWhereAnErrorStands) {
    struct Case {
        std::string data;
        std::string commands;
        compiler::Diagnostic error;  ///< the first, its message's beginning
        // Stands last and has a default, so that only the case with an unfinished message needs to
        // give its own.
        std::string messages = kMessages;
    };
    const auto error = [](const char* file, int line, const char* message) {
        return compiler::Diagnostic{
            .severity = compiler::Severity::Error, .file = file, .line = line, .message = message};
    };
    const Case cases[] = {
        {kData, command("frobnicate lamp", ""), error("GAME.CMD", 1, "Unrecognized verb 'frobnicate'")},
        {kData, command("look", "Frobnicate 1\r\n"), error("GAME.CMD", 2, "Invalid metacommand token")},
        {kData, command("look", "NOT PrintMessage 1\r\n"),
         error("GAME.CMD", 2, "NOT applied to action token")},
        {"ROOM 3\r\nCellar\r\nNORTH\r\nEND_ROOM\r\n" + kData, "",
         error("GAME.DAT", 3, "NORTH has no room number")},
        // A section without its END_ line stops the compiler where its file ends.
        {kData + "ROOM 3\r\nCellar\r\n", "",
         error("GAME.DAT", 18, "Section room continues past end of file.")},
        {kData, "", error("GAME.MSG", 5, "Section message continues past end of file."),
         kMessages + "MESSAGE 2\r\nBye.\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error.message);
        const compiler::Compilation compilation = compiled(c.data, c.commands, c.messages);
        EXPECT_FALSE(compilation.agx.has_value());
        // Warnings may come before the error and are passed over. Error and Fatal both count,
        // since a case may stop the compiler altogether.
        const auto first = std::ranges::find_if(compilation.diagnostics, [](const compiler::Diagnostic& d) {
            return d.severity == compiler::Severity::Error || d.severity == compiler::Severity::Fatal;
        });
        // Guards the uses of first below, which must not read through the end iterator.
        ASSERT_NE(first, compilation.diagnostics.end()) << said(compilation);
        EXPECT_EQ(first->file + ":" + std::to_string(first->line),
                  c.error.file + ":" + std::to_string(c.error.line))
            << said(compilation);
        // Only the beginning is compared, so a case can leave out the rest of a long message.
        EXPECT_TRUE(first->message.starts_with(c.error.message)) << said(compilation);
    }
}

// The verbs of the game's own are those that the source alone gives no word: its first pass is read with
// the verbs that its headers seem to name, and again only where the source alone makes others its own.
// Each case is held against the source read with the VERB section of its own verbs written before it.
TEST(CompileGame, DeclaresTheVerbsThatTheSourceAloneMakesItsOwn) {
    struct Case {
        const char* what;
        std::string data;
        std::string commands;
        std::vector<std::string> ownVerbs;
    };
    const std::string rub = command("rub lamp", "PrintMessage 1\r\n");
    const std::string polish = command("polish lamp", "PrintMessage 1\r\n");
    const Case cases[] = {
        {"the verbs that the headers name", kData, rub + polish, {"rub", "polish"}},
        {"a header's verb that the game has as a noun's name",
         kData + "NOUN 201\r\nrub\r\nold\r\nA rub.\r\nEND_NOUN\r\n",
         rub + polish,
         {"polish"}},
        {"a header in an included file, read before the file's own",
         kData,
         "#include more.cmd\r\n" + polish,
         {"rub", "polish"}},
        {"a VERB section of the game's own, whose DUMMY_VERB1 the own verbs take first",
         "VERB\r\nDUMMY_VERB1 zap\r\nEND_VERB\r\n" + kData,
         rub,
         {"rub"}},
        {"a block that a file leaves open, where the compiler stops",
         kData,
         rub + "COMMAND polish lamp\r\nPrintMessage 1\r\n",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        compiler::Source source = compiler::gameFilesSource(c.data, c.commands, kMessages, "T\r\n");
        // Whatever name is asked for, the answer is the "rub" command. Only the case with an
        // #include line should need it.
        source.findInclude = [&](std::string_view) {
            return std::optional<compiler::SourceFile>({.name = "more.cmd", .bytes = rub});
        };
        // The copy is taken before declareOwnVerbs is set, so the two sources differ in how the
        // verbs get declared. It keeps findInclude, which the include case needs on both sides.
        compiler::Source declared = source;
        source.declareOwnVerbs = true;
        const compiler::Compilation compilation = compiler::compile(source);
        std::vector<std::string> words;
        for (const auto& verb : compilation.ownVerbs) words.push_back(verb.word);
        // Compares the words in order, so a verb that is missing, extra or out of place fails
        // before the games are compared.
        EXPECT_EQ(words, c.ownVerbs);

        std::vector<compiler::Compilation::OwnVerb> verbs;
        for (const std::string& word : c.ownVerbs) verbs.push_back({.word = word});
        // Built from the expected words and not from those the compiler found, so a mistake in the
        // finding cannot repeat itself on both sides.
        const std::string section = compiler::verbSection(verbs);
        // With no own verbs there may be no section to write, and the source is then compiled
        // without an extra file.
        if (!section.empty()) {
            // Goes in front of the other files, so it is read before a VERB section that the
            // game's data may bring along, as in the DUMMY_VERB1 case.
            declared.files.insert(
                declared.files.begin(),
                {.name = "GAME.DAT", .bytes = section, .continues = true, .lasting = false});
        }
        const compiler::Compilation expected = compiler::compile(declared);
        // The messages must agree in file and line as well, so the section added in front must not
        // shift the line numbers reported for the game's own text.
        EXPECT_EQ(said(compilation), said(expected));
        EXPECT_EQ(compilation.files, expected.files);
        // Either both compilations give a game or neither does. The ASSERT lets the check below
        // look at one side only and still read both.
        ASSERT_EQ(compilation.agx.has_value(), expected.agx.has_value());
        if (expected.agx) {
            EXPECT_EQ(compilation.agx->bytes(), expected.agx->bytes());
        }
    }
}

}  // namespace
