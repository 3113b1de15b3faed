// What the compiler makes of games that an AGT compiler cannot compile (it stops abnormally, or refuses
// them for a limit of its own): a valid game file, or an error that names the limit.
#include "compiler/compiler.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace {

// The game file's texts stand in the source's bytes: each source is kept for the length of the tests.
compiler::Compilation compiledAlone(std::string source) {
    static std::deque<std::string> sources;
    return compiler::compile(
        {.files = {{.name = "GAME.AGT", .bytes = sources.emplace_back(std::move(source))}}});
}

std::string said(const compiler::Compilation& compilation) {
    std::string text;
    for (const compiler::Diagnostic& diagnostic : compilation.diagnostics)
        text += diagnostic.file + ":" + std::to_string(diagnostic.line) + ": " + diagnostic.message + "\n";
    return text;
}

// An AGT compiler stops abnormally when it writes such a game: its first pass kept the text as written.
TEST(Compile, ADefineBelowANameReplacesItInTheGameFile) {
    const auto compilation = compiledAlone(
        "ROOM 2\nHall of [d]\nEND_ROOM\nNOUN 300\nlamp\nbrass\nA [d] lamp.\nPOSITION by [d]\nEND_NOUN\n"
        "#define [d] gold\n");
    ASSERT_TRUE(compilation.agx.has_value()) << said(compilation);
    const std::string dump = compiler::dumpAgx(compilation.agx->bytes());
    for (const char* line :
         {"2 rooms #0 (2) name = 8 \"Hall of gold\"", "3 nouns #0 (300) short = 21 \"A gold lamp.\"",
          "3 nouns #0 (300) position = 34 \"by gold\""}) {
        EXPECT_NE(dump.find(line), std::string::npos) << line << "\n" << dump;
    }
}

bool says(const compiler::Compilation& compilation, compiler::Severity severity, std::string_view message) {
    return std::ranges::any_of(compilation.diagnostics, [&](const compiler::Diagnostic& diagnostic) {
        return diagnostic.severity == severity && diagnostic.message.starts_with(message);
    });
}

// Where an AGT compiler stops abnormally: a noun numbered 32767 beside another noun is read as that one
// (the number names no object), a second block for it; synonyms in a DEFAULT block.
TEST(Compile, RefusesOrSaysWhereAnAgtCompilerStopsAbnormally) {
    const auto again = compiledAlone(
        "ROOM 2\nHall\nEND_ROOM\nNOUN 300\nlamp\nbrass\nA lamp.\nEND_NOUN\nNOUN 32767\nbox\nred\nA box.\n"
        "END_NOUN\n");
    EXPECT_FALSE(again.agx.has_value());
    EXPECT_TRUE(says(again, compiler::Severity::Error, "Duplicate NOUN definition.")) << said(again);
    const auto synonyms = compiledAlone(
        "ROOM 2\nHall\nEND_ROOM\nNOUN DEFAULT\nWEIGHT 3\nNOUN_SYNONYMS thingy\nEND_NOUN\nNOUN 300\nlamp\n"
        "brass\nA lamp.\nEND_NOUN\n");
    EXPECT_TRUE(synonyms.agx.has_value()) << said(synonyms);
    EXPECT_TRUE(says(synonyms, compiler::Severity::Warning, "synonyms in a DEFAULT block")) << said(synonyms);
}

// The values of a game file's block of tokens (block 12), from its index.
std::vector<int> tokensOf(const std::string& agx) {
    const auto u32 = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i)
            value |= std::uint32_t{static_cast<unsigned char>(agx[at + i])} << (8 * i);
        return value;
    };
    constexpr std::size_t kIndex = 16;
    constexpr std::size_t kEntry = 16;
    const std::uint32_t offset = u32(kIndex + 12 * kEntry);
    const std::uint32_t size = u32(kIndex + 12 * kEntry + 4);
    std::vector<int> tokens;
    for (std::uint32_t at = offset; at + 1 < offset + size; at += 2) {
        tokens.push_back(static_cast<std::int16_t>(static_cast<unsigned char>(agx[at]) |
                                                   static_cast<unsigned char>(agx[at + 1]) << 8));
    }
    return tokens;
}

// Where an AGT compiler writes numbers past 16 bits (measured: message 32801 became -32735): an error
// that names the limit, and no game file.
TEST(Compile, RefusesMessageNumbersThatAGameFileCannotHold) {
    std::string inline_;
    for (int i = 0; i < 800; ++i) inline_ += "PrintMessage \"m" + std::to_string(i) + "\"\n";
    const auto messages =
        compiledAlone("ROOM 2\nHall\nEND_ROOM\nMESSAGE 32000\nFar.\nEND_MESSAGE\nCOMMAND look\n" + inline_ +
                      "END_COMMAND\n");
    EXPECT_FALSE(messages.agx.has_value());
    EXPECT_TRUE(says(messages, compiler::Severity::Error, "the game has 32800 messages")) << said(messages);
    const auto exits = compiledAlone(
        "ROOM 2\nHall\nNORTH \"a\"\nNORTH \"b\"\nNORTH \"c\"\nEND_ROOM\nMESSAGE 31765\n"
        "Far.\nEND_MESSAGE\n");
    EXPECT_FALSE(exits.agx.has_value());
    EXPECT_TRUE(says(exits, compiler::Severity::Error, "the exit shows message 31768")) << said(exits);
    // The exit-message base is lowered below the messages where it can be, and else the compiler stops.
    const auto rooms =
        compiledAlone("ROOM 2\nHall\nNORTH \"a\"\nEND_ROOM\nMESSAGE 32765\nFar.\nEND_MESSAGE\n");
    EXPECT_TRUE(says(rooms, compiler::Severity::Fatal, "Too many rooms and messages.")) << said(rooms);
}

// An AGT compiler stops (Memory allocation error) at a text past 4 MiB; the game file's texts reach
// 2 GiB.
TEST(Compile, WritesATextPastFourMebibytes) {
    std::string text;
    const std::string line(79, 'x');
    while (text.size() < 5'000'000) text += line + "\n";
    const auto compilation =
        compiledAlone("ROOM 2\nHall\nEND_ROOM\nROOM_DESCR 2\n" + text + "END_ROOM_DESCR\n");
    ASSERT_TRUE(compilation.agx.has_value()) << said(compilation);
    EXPECT_FALSE(compiler::whyNoAgxFile(compilation.agx->bytes()));
    EXPECT_GT(compilation.agx->size(), text.size());
}

// 31766 labelled rooms are rooms 1001 to 32766 and the exit-message base 32767; one more room leaves no
// room for the base (an AGT compiler crashes there).
TEST(Compile, NumbersRoomsUpTo32766AndStopsPastThem) {
    const auto rooms = [](int count) {
        std::string source;
        for (int i = 0; i < count; ++i) source += "ROOM [r" + std::to_string(i) + "]\nR\nEND_ROOM\n";
        return compiledAlone(source + "STARTING_ROOM [r0]\n");
    };
    const auto most = rooms(31766);
    ASSERT_TRUE(most.agx.has_value()) << said(most);
    EXPECT_NE(compiler::dumpAgx(most.agx->bytes()).find("exit_message_base = 32767"), std::string::npos);
    const auto past = rooms(31767);
    EXPECT_FALSE(past.agx.has_value());
    EXPECT_TRUE(says(past, compiler::Severity::Fatal, "Too many rooms and messages.")) << said(past);
}

// An AGT compiler copies the first 48 characters of a longer word and no end, so that its game file
// holds whatever followed them in its memory (a different file on each run), and no header names it.
TEST(Compile, KeepsTheFirst48CharactersOfALongerWord) {
    const std::string longName(50, 'c');
    const std::string kept(48, 'c');
    const auto compilation =
        compiledAlone("ROOM 2\nHall\nEND_ROOM\nNOUN 300\n" + longName + "\nbrass\nA lamp.\nEND_NOUN\n");
    ASSERT_TRUE(compilation.agx.has_value()) << said(compilation);
    EXPECT_TRUE(
        says(compilation, compiler::Severity::Warning, "the word \"" + longName + "\" is longer than 47"))
        << said(compilation);
    EXPECT_NE(compiler::dumpAgx(compilation.agx->bytes()).find("name = 215 \"" + kept + "\""),
              std::string::npos);
    const auto named =
        compiledAlone("ROOM 2\nHall\nEND_ROOM\nNOUN 300\n" + longName +
                      "\nbrass\nA lamp.\nEND_NOUN\nCOMMAND look " + longName + "\nEND_COMMAND\n");
    EXPECT_TRUE(
        says(named, compiler::Severity::Error, "Unrecognized preposition '" + longName + "'; ignoring."))
        << said(named);
}

// Measured with an AGT compiler (its game file holds version 2 blocks for the variables, so it is no
// sample here yet): a variable's label where a token's argument takes no variable makes the token read
// the variable's value, a bit of the token's code for each such argument (0x2000 the first, 0x800 the
// second).
TEST(Compile, AVariablesLabelInATokensPlaceReadsTheVariable) {
    const auto compilation = compiledAlone(
        "VARIABLE [v1] [v2]\nROOM [r1]\nHall\nEND_ROOM\nNOUN [n1]\nlamp\nbrass\nA lamp.\nEND_NOUN\n"
        "COMMAND look\nSendToRoom [n1] [v2]\nSendToRoom [v1] [v2]\nSetVariableTo [v1] [v2]\nAddToVariable "
        "[v2] [v1]\n"
        "VariableEquals [v2] [v1]\nGetNumberInput [v1] 5\nRandomMessage [v1] [v2]\nIsCarrying "
        "[v2]\nEND_COMMAND\n");
    ASSERT_TRUE(compilation.agx.has_value()) << said(compilation);
    EXPECT_TRUE(compilation.diagnostics.empty()) << said(compilation);
    EXPECT_EQ(tokensOf(compilation.agx->bytes()),
              (std::vector<int>{0x0c17, 300, 1, 0x2c17, 0, 1, 0x0c49, 0, 1, 0x0c4a, 1, 0,
                                0x0855, 1,   0, 0x243e, 0, 5, 0x2c27, 0, 1, 0x2018, 1}));
}

// A block whose END_ line is missing takes the next block's lines until that block's END_ line, which
// the compiler reads as its own: what is written is misread. A block written inside another that ends
// later with its own END_ line is read otherwise, with the compiler's warnings, and is no misread.
TEST(Compile, RefusesABlockLeftOpenThatTakesTheNextBlock) {
    struct Case {
        const char* what;
        std::string source;
        int misreadLine;  ///< 0 for none
    };
    const std::string hall = "ROOM 2\r\nHall\r\nEND_ROOM\r\n";
    const Case cases[] = {
        {"a room without END_ROOM before its description",
         "ROOM 2\r\nHall\r\nNORTH 3\r\nROOM_DESCR 2\r\nA hall.\r\nEND_ROOM_DESCR\r\nROOM "
         "3\r\nYard\r\nEND_ROOM\r\n",
         1},
        {"a description written inside a room that ends later",
         "ROOM 2\r\nHall\r\nROOM_DESCR 2\r\nA hall.\r\nEND_ROOM_DESCR\r\nLIGHT 1\r\nEND_ROOM\r\n", 0},
        {"a talk text without its END_ line before the creature's description, lines ending with CR",
         hall + "CREATURE 300\rcat\rold\rA cat.\rEND_CREATURE\rTALK_DESCR 300\rMiaow.\rCREATURE_DESCR 300\r"
                "Grey.\rEND_CREATURE_DESCR\r",
         9},
        {"a talk text left open before a description that a bare END_ closes",
         hall + "CREATURE 300\r\ncat\r\nold\r\nA cat.\r\nEND_CREATURE\r\nTALK_DESCR 300\r\nMiaow.\r\n"
                "CREATURE_DESCR 300\r\nGrey.\r\nEND_\r\n",
         9},
        {"a creature without END_CREATURE before the next creature",
         hall + "CREATURE 300\r\ncat\r\nold\r\nA cat.\r\nCREATURE 301\r\ndog\r\nold\r\nA dog.\r\n"
                "END_CREATURE\r\n",
         4},
        {"a description written inside a room whose INITIAL text, with its own END_ line, stands before its "
         "END_ROOM",
         "ROOM 2\r\nHall\r\nROOM_DESCR 2\r\nA hall.\r\nEND_ROOM_DESCR\r\nINITIAL\r\nDust.\r\nEND_INITIAL\r\n"
         "END_ROOM\r\n",
         0},
        {"a room whose SPECIAL, a room's keyword too, stands before its END_ROOM",
         "ROOM 2\r\nHall\r\nROOM_DESCR 2\r\nA hall.\r\nEND_ROOM_DESCR\r\nSPECIAL 2\r\nEND_ROOM\r\n", 0},
        {"a room without END_ROOM before a SPECIAL text that its END_SPECIAL closes, a SPECIAL exit above",
         "ROOM 2\r\nHall\r\nSPECIAL 3\r\nSPECIAL 2\r\nA door.\r\nEND_SPECIAL\r\nROOM_DESCR 2\r\nA hall.\r\n"
         "END_ROOM_DESCR\r\n" +
             std::string("ROOM 3\r\nYard\r\nEND_ROOM\r\n"),
         1},
        {"a room's SPECIAL exit, the room closed by a bare END_",
         "ROOM 2\r\nHall\r\nSPECIAL 3\r\nEND_\r\nROOM 3\r\nYard\r\nEND_ROOM\r\n", 0},
        {"a text that only reads like an opening line",
         hall + "ROOM_DESCR 2\r\nROOM 12 is no room here.\r\nEND_ROOM_DESCR\r\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto compilation = compiledAlone(c.source);
        const auto misread = std::ranges::find_if(compilation.diagnostics, &compiler::Diagnostic::misread);
        if (c.misreadLine == 0) {
            EXPECT_EQ(misread, compilation.diagnostics.end()) << said(compilation);
        } else {
            ASSERT_NE(misread, compilation.diagnostics.end()) << said(compilation);
            EXPECT_EQ(misread->line, c.misreadLine);
            EXPECT_FALSE(compilation.agx.has_value());
        }
    }
}

// A block with an #include inside it whose file holds a whole block: the included END_ line closes the
// block, and the block's own END_ line after the #include line says it was not left open.
TEST(Compile, AnIncludedBlockInsideABlockWhoseOwnEndFollowsIsNoMisread) {
    static const std::string part = "ROOM 3\r\nYard\r\nEND_ROOM\r\n";
    static const std::string source = "ROOM 2\r\nHall\r\n#include part.agt\r\nEND_ROOM\r\n";
    const auto compilation = compiler::compile(
        {.files = {{.name = "GAME.AGT", .bytes = source}}, .findInclude = [](std::string_view) {
             return std::optional<compiler::SourceFile>({.name = "part", .bytes = part});
         }});
    EXPECT_EQ(std::ranges::find_if(compilation.diagnostics, &compiler::Diagnostic::misread),
              compilation.diagnostics.end())
        << said(compilation);
    EXPECT_TRUE(compilation.agx.has_value()) << said(compilation);
}

}  // namespace
