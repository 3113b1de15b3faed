// The games the check generates: the same for a seed everywhere, in the designer's formats for the
// designer's games, and each damage made where it is named.
#include "tools/differential/generators.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "language/tokens.hpp"
#include "tools/differential/damages.hpp"
#include "tools/differential/designer_games.hpp"
#include "tools/differential/source_games.hpp"

namespace {

using namespace differential;

// The name goes in beside the bytes, so two games with equal contents under different file names
// still count as different.
std::string allBytes(const Game& game) {
    std::string bytes;
    for (const GameFile& file : game.files) bytes += file.name + "\n" + file.bytes();
    return bytes;
}

// Each seed is made twice in the same process, so a generator that carried random state over from
// one call to the next would fail here.
TEST(Generators, GiveTheSameGameForASeedAndAnotherForAnotherSeed) {
    for (const GameKind kind : {GameKind::Designer, GameKind::Source, GameKind::Damaged}) {
        SCOPED_TRACE(std::string(kindName(kind)));
        std::set<std::string> different;
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            const std::string bytes = allBytes(makeGame(kind, seed));
            EXPECT_EQ(bytes, allBytes(makeGame(kind, seed)));
            different.insert(bytes);
        }
        // The set drops duplicates, so 20 entries mean that no two of the 20 seeds gave the same
        // bytes.
        EXPECT_EQ(different.size(), 20U);
    }
}

// Lines 1 to 7 of a noun file, in the noun editor's order, its keywords in the order it asks them.
void expectNounFile(const GameFile& file) {
    // The checks below use fixed indexes up to 6 and the keywords start at index 7, so a shorter
    // file has to stop here. A failed ASSERT leaves only this helper; the calling test goes on
    // with its next file.
    ASSERT_GE(file.lines.size(), 8U);
    // The last four characters are the extension: 201.non has to begin with "NOUN 201".
    EXPECT_EQ(file.lines[0], "NOUN " + file.name.substr(0, file.name.size() - 4));
    EXPECT_TRUE(file.lines[4].starts_with("SIZE "));
    EXPECT_TRUE(file.lines[5].starts_with("WEIGHT "));
    EXPECT_TRUE(file.lines[6].starts_with("LOCATION "));
    constexpr std::string_view kOrder[] = {
        "UNMOVABLE", "CLOSABLE",  "CLOSED",    "LOCKABLE", "LOCKED",   "KEY",      "EDIBLE", "DRINKABLE",
        "POISONOUS", "PUSHABLE",  "PLAYABLE",  "PULLABLE", "TURNABLE", "IS_LIGHT", "ON",     "POINTS",
        "GAME_WIN",  "CAN_SHOOT", "NUM_SHOTS", "WEARABLE", "POSITION", "SINGULAR", "PLURAL", "END_NOUN"};
    // The first position in kOrder that the next keyword may have. Keywords may be left out but
    // neither repeated nor put back: after CLOSABLE at 1 it is 2, so CLOSED passes, while a second
    // CLOSABLE fails.
    std::size_t next = 0;
    for (std::size_t i = 7; i < file.lines.size() && next < std::size(kOrder); ++i) {
        const std::string word = leadingWord(file.lines[i]);
        // A word that is not in the list gives the distance to the end, which is the size of
        // kOrder, so the assertion below catches it before it can move the position.
        const auto at = std::ranges::find(kOrder, word) - std::begin(kOrder);
        ASSERT_LT(static_cast<std::size_t>(at), std::size(kOrder)) << file.lines[i];
        EXPECT_GE(static_cast<std::size_t>(at), next) << file.lines[i] << " out of the editor's order";
        next = static_cast<std::size_t>(at) + 1;
        if (word == "END_NOUN") break;
    }
    EXPECT_EQ(file.lines.back(), "");
    EXPECT_EQ(file.lines[file.lines.size() - 2], "END_NOUN_DESCR");
}

// A command file: its five fixed lines, and token lines that the token entry takes, in the command's 30
// cells.
void expectCommandFile(const GameFile& file) {
    // Three lines at the front and two at the back are looked up by index. With exactly five lines
    // the loop over the tokens does not run at all.
    ASSERT_GE(file.lines.size(), 5U);
    EXPECT_EQ(file.lines[0], "");
    EXPECT_TRUE(file.lines[1].starts_with("COMMAND "));
    EXPECT_TRUE(file.lines[2].starts_with("Atlocation "));
    EXPECT_EQ(file.lines[file.lines.size() - 2], "donewithturn");
    EXPECT_EQ(file.lines.back(), "END_COMMAND");
    // The count starts with the cells a command uses before any token; each NOT and each token
    // then adds its own.
    int cells = language::kFixedCells;
    for (std::size_t i = 3; i + 2 < file.lines.size(); ++i) {
        std::string_view line = file.lines[i];
        // NOT takes a cell of its own and is cut off, so that the lookup and the reading of
        // arguments below both start at the token's name.
        if (line.starts_with("NOT ")) {
            ++cells;
            line.remove_prefix(4);
        }
        // For a token without arguments there is no space to find, and substr then takes the whole
        // line.
        const auto* token = language::findToken(line.substr(0, line.find(' ')));
        ASSERT_NE(token, nullptr) << line;
        cells += token->cells();
        // Each argument as the token entry takes it: a whole number in its kind's ranges.
        std::istringstream words{std::string(line)};
        std::string word;
        // Reads past the token's name, so that the next word is its first argument.
        words >> word;
        for (int a = 0; a < token->argumentCount(); ++a) {
            const auto kind = token->arguments[static_cast<std::size_t>(a)];
            // Text of a command is not a single number, so neither it nor what follows is checked
            // as one.
            if (kind == language::ArgumentKind::CommandText) break;
            ASSERT_TRUE(words >> word) << line;
            EXPECT_EQ(language::checkArgument(kind, word), language::ArgumentCheck::Taken) << line;
        }
    }
    EXPECT_LE(cells, language::kCommandCells) << file.name;
}

// A room file: its number and name, the grid's lines up to END_ROOM, an exit's or special's room always
// with a digit (the grid asks again for one without), each exit once.
void expectRoomFile(const GameFile& file) {
    EXPECT_EQ(file.lines[0], "ROOM " + file.name.substr(0, file.name.size() - 4));
    // Only the lines before END_ROOM are searched for exits: a text further down may begin with a
    // word such as NORTH without being one.
    const auto end = std::ranges::find(file.lines, "END_ROOM");
    ASSERT_NE(end, file.lines.end());
    constexpr std::string_view kExits[] = {"ENTER",     "EXIT", "NORTHWEST", "NORTHEAST", "SOUTHWEST",
                                           "SOUTHEAST", "UP",   "DOWN",      "NORTH",     "SOUTH",
                                           "EAST",      "WEST", "SPECIAL"};
    std::set<std::string> exits;
    // Starts after the ROOM line and the room's name, since a name could itself begin with one of
    // the exit words.
    for (auto line = file.lines.begin() + 2; line != end; ++line) {
        const std::string word = leadingWord(*line);
        if (std::ranges::find(kExits, word) == std::end(kExits)) continue;
        // insert reports false in second when the word is already there, which is how a repeated
        // exit shows.
        EXPECT_TRUE(exits.insert(word).second) << *line << " twice";
        // The search starts behind the keyword and takes a digit anywhere in the rest of the line.
        EXPECT_NE(line->find_first_of("0123456789", word.size()), std::string::npos) << *line;
    }
}

// Line ends are checked in every file, the layout only for the kinds named below. The seeds are
// many because one game shows only some of the keywords, tokens and exits that the generator can
// choose.
TEST(DesignerGames, AreWrittenInTheEditorsFormatsWithCrLf) {
    for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Game game = makeDesignerGame(seed);
        EXPECT_EQ(game.form, GameForm::ObjectFiles);
        for (const GameFile& file : game.files) {
            SCOPED_TRACE(file.name);
            EXPECT_EQ(file.end, "\r\n");
            EXPECT_TRUE(file.lastLineEnded);
            if (file.name.ends_with(".non")) expectNounFile(file);
            if (file.name.ends_with(".cmd")) expectCommandFile(file);
            if (file.name.ends_with(".chr")) {
                // The two spaces after LOCATION are part of the format checked here; a noun's
                // LOCATION line is checked with one.
                EXPECT_TRUE(file.lines[4].starts_with("LOCATION  "));
                EXPECT_EQ(file.lines.back(), "END_CREATURE_DESCR");
            }
            if (file.name.ends_with(".dta")) expectRoomFile(file);
            if (file.name == "game.inf") {
                EXPECT_EQ(file.lines.size(), 10U);
                EXPECT_TRUE(file.lines[1].starts_with("STARTING_ROOM "));
                EXPECT_TRUE(file.lines[7].starts_with("MAX_LIVES "));
            }
        }
    }
}

TEST(SourceGames, NameTheirSourceFileAmongTheirFiles) {
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Game game = makeSourceGame(seed);
        ASSERT_NE(game.form, GameForm::ObjectFiles);
        // The file is dereferenced from here on, so a name that is not among the game's files has
        // to end the test.
        ASSERT_NE(game.file(game.sourceFile()), nullptr);
        for (const Block& block : blocksOf(*game.file(game.sourceFile()))) {
            // A block's close is an index into the file's lines, so a value at or past their
            // number means that no closing line was found.
            EXPECT_LT(block.close, game.file(game.sourceFile())->lines.size())
                << block.keyword << " left open";
        }
    }
}

// Asks for each damage by name, so each is tried on three seeds whatever the seed alone would have
// picked. A damage whose base is neither Designer nor Source is held to no form.
TEST(DamagedGames, EachDamageIsMadeAndNamed) {
    for (const DamageKind& damage : damageKinds()) {
        SCOPED_TRACE(std::string(damage.name));
        for (std::uint64_t seed = 1; seed <= 3; ++seed) {
            const Game game = makeDamagedGame(seed, damage.name);
            EXPECT_EQ(game.kind, GameKind::Damaged);
            EXPECT_EQ(game.damage, damage.name);
            EXPECT_EQ(game.misread, damage.misread);
            EXPECT_FALSE(game.damaged.file.empty());
            if (damage.base == DamageBase::Designer) {
                EXPECT_EQ(game.form, GameForm::ObjectFiles);
            }
            if (damage.base == DamageBase::Source) {
                EXPECT_NE(game.form, GameForm::ObjectFiles);
            }
        }
    }
}

TEST(DamagedGames, ChangeKeywordLinesOutsideTheTexts) {
    // The damages made in a text; a text line that reads like a keyword ("NORTH is only a word here.")
    // is no place for the others.
    constexpr std::string_view kInTexts[] = {"end-line-in-a-text", "hash-line-in-a-text",
                                             "define-in-a-text",   "nul-in-a-text",
                                             "cr-cr-lf",           "hash-line-in-a-title"};
    for (const DamageKind& damage : damageKinds()) {
        if (std::ranges::find(kInTexts, damage.name) != std::end(kInTexts)) continue;
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            const Game game = makeDamagedGame(seed, damage.name);
            const GameFile* file = game.file(game.damaged.file);
            // Some damages leave no line to look at: the named file is not in the game, or the
            // line is 0. The 0 has to be passed over before 1 is taken from it below, where it
            // would turn into a huge index.
            if (file == nullptr || game.damaged.line == 0) continue;
            // The damage counts its lines from 1, inText from 0.
            EXPECT_FALSE(inText(*file, static_cast<std::size_t>(game.damaged.line - 1)))
                << damage.name << " seed " << seed << ": "
                << file->lines[static_cast<std::size_t>(game.damaged.line - 1)];
        }
    }
}

// Without a name the seed alone picks the damage. As many seeds in a row as there are damages must
// give as many different names, so a run of that length leaves none out.
TEST(DamagedGames, RunThroughEveryDamageInTurn) {
    std::set<std::string> seen;
    for (std::uint64_t seed = 1; seed <= damageKinds().size(); ++seed)
        seen.insert(makeDamagedGame(seed).damage);
    EXPECT_EQ(seen.size(), damageKinds().size());
}

}  // namespace
