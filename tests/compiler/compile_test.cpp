// What the compiler makes of the rules that the golden games do not show, and what it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/compiler.hpp"

namespace {

// A room 2, a brass lamp 200 there, and message 1.
const std::string kData =
    "ROOM 2\r\nHall\r\nPOINTS 7\r\nEND_ROOM\r\n\r\nROOM_DESCR 2\r\nA hall.\r\nEND_ROOM_DESCR\r\n\r\n"
    "NOUN 200\r\nlamp\r\nbrass\r\nA lamp.\r\nLOCATION 2\r\nPOINTS 5\r\nEND_NOUN\r\n";
const std::string kMessages = "MESSAGE 1\r\nHello.\r\nEND_MESSAGE\r\n";

compiler::Compilation compiled(const std::string& data, const std::string& commands,
                               const std::string& messages = kMessages) {
    return compiler::compileGame(
        {.data = data, .commands = commands, .messages = messages, .title = "T\r\n"});
}

std::string command(const std::string& header, const std::string& body) {
    return "COMMAND " + header + "\r\n" + body + "END_COMMAND\r\n";
}

TEST(CompileGame, FollowsTheCompilersRules) {
    struct Case {
        const char* what;
        std::string data;
        std::string commands;
        std::vector<std::string> lines;  ///< of the dump
    };
    // The dump shows what was kept and what was dropped. After RedirectTo, the command's count is
    // 1 although its body has two lines, and the added header points at offset 1 with a count of
    // 0. After DoneWithTurn, PrintMessage stays and PlusScore is gone. The maximum score of 12 is
    // the room's 7 points plus the lamp's 5.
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
        // The streamed message is evaluated only when the assertion fails, so the first problem is
        // looked up only where there is no game file.
        ASSERT_TRUE(compilation.agx.has_value()) << compilation.problems.front().message;
        const std::string dump = compiler::dumpAgx(*compilation.agx);
        // The added line end pins the end of the match: "token_count = 1" must not be satisfied by
        // a line that goes on to 12. The start is left open.
        for (const std::string& line : c.lines) EXPECT_NE(dump.find(line + "\n"), std::string::npos) << line;
    }
}

TEST(CompileGame, WritesNoFileWhereAProblemStands) {
    // The rows are filled by position, so messages stands last, where most rows can leave it out
    // and get the default.
    struct Case {
        std::string data;
        std::string commands;
        compiler::Problem problem;  ///< the first, its message's beginning
        std::string messages = kMessages;
    };
    const Case cases[] = {
        {kData,
         command("look", "CompareStrings 1 2\r\n"),
         {"GAME.CMD", 2, "CompareStrings: an argument of a kind"}},
        {kData, command("frobnicate lamp", ""), {"GAME.CMD", 1, "Unrecognized verb 'frobnicate'"}},
        {kData, command("look", "Frobnicate 1\r\n"), {"GAME.CMD", 2, "Invalid metacommand token"}},
        {kData, command("look", "NOT PrintMessage 1\r\n"), {"GAME.CMD", 2, "NOT applied to action token"}},
        {kData,
         command("look", "GetNumberInput 5 1\r\n"),
         {"GAME.CMD", 2, "First argument of range should be smaller than second"}},
        {kData, command("look", "RedirectTo get $noun$\r\n"), {"GAME.CMD", 2, "RedirectTo with $word$"}},
        {"VERSION 2\r\n" + kData, "", {"GAME.DAT", 1, "VERSION: what the compiler makes of it is not known"}},
        {"#define ONE\r\n" + kData, "", {"GAME.DAT", 1, "a line beginning with #"}},
        {"ROOM 3\r\nCellar\r\nKILL_PLAYER\r\nEND_ROOM\r\n" + kData,
         "",
         {"GAME.DAT", 3, "KILL_PLAYER in a room"}},
        {"ROOM 3\r\nCellar\r\nNORTH\r\nEND_ROOM\r\n" + kData,
         "",
         {"GAME.DAT", 3, "Expected label or number, found nothing"}},
        // A section without its END_ line reads on into the next file.
        {kData + "ROOM 3\r\nCellar\r\n", "", {"GAME.MSG", 1, "MESSAGE in a room"}},
        {kData,
         "",
         {"GAME.MSG", 4, "Section MESSAGE continues past end of file"},
         kMessages + "MESSAGE 2\r\nBye.\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem.message);
        const compiler::Compilation compilation = compiled(c.data, c.commands, c.messages);
        // A problem and a game file exclude each other: one problem is enough for agx to stay
        // empty.
        EXPECT_FALSE(compilation.agx.has_value());
        // This has to stop the test, since front() on an empty list is undefined.
        ASSERT_FALSE(compilation.problems.empty());
        const compiler::Problem& problem = compilation.problems.front();
        EXPECT_EQ(problem.file, c.problem.file);
        EXPECT_EQ(problem.line, c.problem.line);
        // Only the beginning is compared, so the table can leave out the rest of a message.
        EXPECT_TRUE(problem.message.starts_with(c.problem.message)) << problem.message;
    }
}

}  // namespace
