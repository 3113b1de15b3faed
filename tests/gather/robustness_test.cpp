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

// Every finding names a file of the game (or the game) and a line that file has.
void expectFindingsInsideTheFiles(const gather::Gathering& gathering, const std::vector<SourceFile>& files) {
    std::map<std::string, int> lineCounts{{"", 0}, {"game.inf", 0}, {"game.ttl", 0}};
    for (const SourceFile& file : files) {
        lineCounts[file.name] = static_cast<int>(gather::splitLines(file.bytes).size());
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

// Where the keyword of each kind of file ends that closes its body (the first) or the file (the last): a
// file cut before the body's end is broken, one cut before the file's end incomplete. Any line beginning
// with END_ closes a block, so the body's end is the end of its "END_".
std::size_t endOfKeyword(const SourceFile& file, bool last) {
    const std::tuple<const char*, const char*, const char*> closings[] = {
        {".dta", "END_ROOM", "END_ROOM"},
        {".non", "END_NOUN", "END_NOUN_DESCR"},
        {".chr", "END_CREATURE", "END_CREATURE_DESCR"},
        {".mes", "END_MESSAGE", "END_MESSAGE"},
        {".cmd", "END_COMMAND", "END_COMMAND"},
    };
    for (const auto& [extension, body, whole] : closings) {
        if (!file.name.ends_with(extension)) continue;
        const std::string_view bytes(file.bytes);
        const std::string_view keyword = last ? whole : body;
        const auto at = last ? bytes.rfind(keyword) : bytes.find(keyword);
        return at + (last ? keyword.size() : std::string_view("END_").size());
    }
    return 0;  // game.inf and game.ttl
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
            // A body that is not closed would take in the next block: an error. A file with nothing in it, or
            // a description block missing at the end, only leaves the game without it: a warning at least.
            const bool blank = files[i].bytes.find_first_not_of(" \t\r\n") == std::string::npos;
            if (blank && endOfKeyword(whole, false) > 0) {
                EXPECT_TRUE(hasFindingIn(gathering, whole.name, Severity::Warning));
            } else if (length < endOfKeyword(whole, false)) {
                EXPECT_TRUE(hasFindingIn(gathering, whole.name, Severity::Error));
            } else if (length < endOfKeyword(whole, true)) {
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
        if (c == '\n' || c == '\r') c = ' ';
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
        {"game.inf", "\r\nSTARTING_ROOM 2\r\nMAXIMUM_SCORE 1\r\nRESURRECTION_ROOM 2\r\nMAX_LIVES 1\r\n", 6,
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
        const gather::GameMap map = gather::buildGameMap(gathering.fragments);
        const auto notes = gather::mapNotes(map);
        gathering.findings.insert(gathering.findings.end(), notes.begin(), notes.end());
        EXPECT_TRUE(gather::mapDot(map).ends_with("\n}\n"));
        expectFindingsInsideTheFiles(gathering, files);
    }
}

}  // namespace
