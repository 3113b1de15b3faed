// Files cut short anywhere, and random bytes under every kind of name: every bad line is a finding, and
// nothing else happens.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "gather/judge/gathering.hpp"
#include "gather/map/game_map.hpp"
#include "gather/map/map_dot.hpp"
#include "gather/shown_text.hpp"
#include "tests/gather/clean_game.hpp"

namespace {

using gather::Finding;
using gather::Severity;
using gather::SourceFile;

// The lines of a file as the compiler counts them: each CR LF, CR or LF ends one.
int lineCount(std::string_view bytes) {
    int lines = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') continue;
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        ++lines;
    }
    return lines + (bytes.empty() || bytes.ends_with('\n') || bytes.ends_with('\r') ? 0 : 1);
}

// Every finding names a file of the game (or the game) and a line that file has.
void expectFindingsInsideTheFiles(const gather::Gathering& gathering, const std::vector<SourceFile>& files) {
    std::map<std::string, int> lineCounts{{"", 0}, {"game.inf", 0}, {"game.ttl", 0}};
    for (const SourceFile& file : files) {
        lineCounts[file.name] = lineCount(file.bytes);
    }
    for (const Finding& finding : gathering.findings) {
        SCOPED_TRACE(gather::formatFinding(finding));
        ASSERT_TRUE(lineCounts.contains(finding.file));
        EXPECT_GE(finding.line, 0);
        EXPECT_LE(finding.line, std::max(lineCounts[finding.file], 1));
        EXPECT_FALSE(finding.message.empty());
    }
    EXPECT_EQ(gathering.files.has_value(), gathering.count(Severity::Error) == 0);
}

bool hasFindingIn(const gather::Gathering& gathering, const std::string& file, Severity atLeast) {
    return std::ranges::any_of(gathering.findings, [&](const Finding& finding) {
        return finding.file == file && finding.severity >= atLeast;
    });
}

// True when the bytes leave a block open at their end: a line opens an object or a description block
// at the top level, and no line beginning with END_ follows it.
bool leavesABlockOpen(std::string_view bytes) {
    constexpr std::string_view kOpenings[] = {"ROOM ",       "NOUN ",       "CREATURE ",      "MESSAGE ",
                                              "COMMAND ",    "ROOM_DESCR ", "HELP  ",         "SPECIAL  ",
                                              "NOUN_DESCR ", "PUSH_DESCR ", "CREATURE_DESCR "};
    bool open = false;
    while (!bytes.empty()) {
        const std::size_t end = std::min(bytes.find_first_of("\r\n"), bytes.size());
        const std::string_view line = bytes.substr(0, end);
        if (line.starts_with("END_")) {
            open = false;
        } else if (!open) {
            open = std::ranges::any_of(kOpenings,
                                       [&](std::string_view opening) { return line.starts_with(opening); });
        }
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
    }
    return open;
}

TEST(GatherRobustness, AFileCutShortAtAnyByteIsReportedAndNothingIsWritten) {
    const auto clean = gather_testing::cleanGame();
    for (std::size_t i = 0; i < clean.size(); ++i) {
        const SourceFile& whole = clean[i];
        for (std::size_t length = 0; length < whole.bytes.size(); ++length) {
            auto files = clean;
            files[i].bytes = whole.bytes.substr(0, length);
            SCOPED_TRACE(whole.name + " cut to " + std::to_string(length) + " bytes");
            const auto gathering = gather::gatherGame(files);
            expectFindingsInsideTheFiles(gathering, files);
            // A block that is not closed would take in the next file: an error. A file with nothing in it
            // leaves the game without it: a warning.
            const bool blank = files[i].bytes.find_first_not_of(" \t\r\n") == std::string::npos;
            if (leavesABlockOpen(files[i].bytes)) {
                EXPECT_TRUE(hasFindingIn(gathering, whole.name, Severity::Error));
            } else if (blank && whole.name != "game.ttl") {
                EXPECT_TRUE(hasFindingIn(gathering, whole.name, Severity::Warning));
            }
        }
    }
}

// A line that no reader takes for a keyword or a token: it begins with Q, which none of them does.
std::string garbageLine(std::mt19937& random) {
    std::uniform_int_distribution<int> length(0, 40);
    std::uniform_int_distribution<int> byte(1, 255);
    std::string line = "Q";
    for (int i = length(random); i > 0; --i) {
        char c = static_cast<char>(byte(random));
        if (c == '\n' || c == '\r' || c == '\x1a') c = ' ';  // no line end, nor the end of the file
        line += c;
    }
    return line;
}

TEST(GatherRobustness, EveryBadLineOfABodyIsAFindingOfItsOwn) {
    std::mt19937 random(20240101);
    struct Body {
        const char* file;
        const char* before;  // the lines before the garbage
        int firstLine;       // the number of the first garbage line
        const char* after;
    };
    const Body bodies[] = {
        {"2.dta", "ROOM 2\r\nHall\r\n", 3, "END_ROOM\r\n\r\n\r\nROOM_DESCR 2\r\nx\r\nEND_ROOM_DESCR\r\n"},
        {"200.non", "NOUN 200\r\nlamp\r\nbrass\r\nA lamp.\r\n", 5,
         "END_NOUN\r\n\r\nNOUN_DESCR 200\r\nx\r\nEND_NOUN_DESCR\r\n"},
        {"c300.chr", "CREATURE 300\r\ntroll\r\nugly\r\nA troll.\r\n", 5,
         "END_CREATURE\r\n\r\nCREATURE_DESCR 300\r\nx\r\nEND_CREATURE_DESCR\r\n"},
        {"2.cmd", "\r\nCOMMAND rub lamp\r\n", 3, "END_COMMAND\r\n"},
        {"game.inf", "\r\nSTARTING_ROOM 2\r\nMAXIMUM_SCORE 5\r\nRESURRECTION_ROOM 2\r\nMAX_LIVES 1\r\n", 6,
         ""},
    };
    for (const Body& body : bodies) {
        SCOPED_TRACE(body.file);
        std::string bytes = body.before;
        constexpr int kGarbage = 25;
        for (int i = 0; i < kGarbage; ++i) bytes += garbageLine(random) + "\r\n";
        bytes += body.after;
        auto files = gather_testing::cleanGame();
        std::ranges::find(files, std::string(body.file), &SourceFile::name)->bytes = bytes;

        const auto gathering = gather::gatherGame(files);
        std::set<int> reported;
        for (const Finding& finding : gathering.findings) {
            // An unknown keyword is a warning, an unknown token an error.
            if (finding.file == body.file && finding.severity != Severity::Note)
                reported.insert(finding.line);
        }
        std::set<int> garbage;
        for (int i = 0; i < kGarbage; ++i) garbage.insert(body.firstLine + i);
        EXPECT_EQ(reported, garbage);
    }
}

TEST(GatherRobustness, RandomBytesUnderEveryKindOfNameAreReportedWithinTheirLines) {
    std::mt19937 random(7);
    const std::vector<std::string> names = {"game.inf", "game.ttl", "2.dta", "10.dta", "abc.dta", "200.non",
                                            "c300.chr", "301.chr",  "1.mes", "2.cmd",  "x.cmd"};
    // Bytes that make lines, keywords and tokens more often than chance would.
    const std::vector<std::string> pieces = {"\r\n",
                                             "\n",
                                             " ",
                                             "ROOM ",
                                             "NOUN ",
                                             "CREATURE ",
                                             "END_ROOM",
                                             "END_NOUN",
                                             "END_NOUN_DESCR",
                                             "NOUN_DESCR 200",
                                             "END_CREATURE",
                                             "CREATURE_DESCR ",
                                             "END_CREATURE_DESCR",
                                             "MESSAGE ",
                                             "END_MESSAGE",
                                             "COMMAND ",
                                             "END_COMMAND",
                                             "NOT ",
                                             "PrintMessage ",
                                             "IsLocated ",
                                             "RedirectTo ",
                                             "NORTH ",
                                             "SOUTH ",
                                             "SPECIAL ",
                                             "KEY ",
                                             "ROOM_SYNONYMS MAGIC_WORD ",
                                             "IS_LIGHT",
                                             "STARTING_ROOM ",
                                             "10",
                                             "LOCATION ",
                                             "200",
                                             "2",
                                             "1000",
                                             "-",
                                             "\x82\xdb\xff",
                                             std::string(1, '\0'),
                                             "\r"};
    std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
    std::uniform_int_distribution<int> count(0, 60);
    for (int round = 0; round < 300; ++round) {
        std::vector<SourceFile> files;
        for (const std::string& name : names) {
            if (random() % 3 == 0) continue;
            std::string bytes;
            for (int i = count(random); i > 0; --i) bytes += pieces[piece(random)];
            files.push_back({.name = name, .bytes = bytes});
        }
        SCOPED_TRACE("round " + std::to_string(round));
        gather::Gathering gathering = gather::gatherGame(files);
        // The map's notes name the files and lines too, and its dot text is whole.
        const auto title = std::ranges::find(files, std::string("game.ttl"), &SourceFile::name);
        const gather::GameMap map =
            gather::buildGameMap(gathering.compilation.model, gathering.compilation.files,
                                 title == files.end() ? std::string_view() : std::string_view(title->bytes));
        const auto notes = gather::mapNotes(map);
        gathering.findings.insert(gathering.findings.end(), notes.begin(), notes.end());
        EXPECT_TRUE(gather::mapDot(map).ends_with("\n}\n"));
        expectFindingsInsideTheFiles(gathering, files);
    }
}

}  // namespace
