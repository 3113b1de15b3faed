/*
 * Gives the text of a game's files, finds files in a game, and tells which of their lines belong
 * to which block. leadingWord turns a line into an upper-case keyword; blocksOf walks the lines
 * with it and pairs openings with END_ lines; inText asks blocksOf whether a line lies within
 * prose. Nothing is cached, so blocks reflect the lines as they were at the call, and their
 * indexes no longer fit once lines are added or removed.
 */
#include "tools/differential/game.hpp"

#include <algorithm>
#include <cctype>
#include <span>

namespace differential {

std::string_view kindName(GameKind kind) {
    switch (kind) {
        case GameKind::Designer:
            return "designer";
        case GameKind::Source:
            return "source";
        case GameKind::Damaged:
            return "damaged";
    }
    return "";
}

// The end goes between lines in any case, and after the last one only when lastLineEnded is set. A
// file without lines gives no bytes.
std::string GameFile::bytes() const {
    std::string text = {};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += lines[i];
        if (i + 1 < lines.size() || lastLineEnded) text += end;
    }
    return text;
}

// The name must match exactly, case included; null when there is none. The pointer goes into
// files, so adding or removing files can leave it dangling.
GameFile* Game::file(std::string_view fileName) {
    const auto found = std::ranges::find(files, fileName, &GameFile::name);
    return found == files.end() ? nullptr : &*found;
}

const GameFile* Game::file(std::string_view fileName) const {
    const auto found = std::ranges::find(files, fileName, &GameFile::name);
    return found == files.end() ? nullptr : &*found;
}

// The comparison ignores case but the result keeps the file's own spelling: for the name "house",
// a file "HOUSE.agt" is returned as "HOUSE.agt". When no file matches, the name built here is
// returned.
std::string Game::sourceFile() const {
    if (form == GameForm::ObjectFiles) return {};
    const std::string wanted = name + (form == GameForm::SingleFile ? ".AGT" : ".DAT");
    for (const GameFile& gameFile : files) {
        const bool same = std::ranges::equal(gameFile.name, wanted, [](char a, char b) {
            return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
        });
        if (same) return gameFile.name;
    }
    return wanted;
}

namespace {

// clang-format off
constexpr std::string_view kBlockOpenings[] = {
    "ROOM", "NOUN", "CREATURE", "COMMAND", "MESSAGE", "ROOM_DESCR", "HELP", "SPECIAL", "NOUN_DESCR", "TEXT",
    "PUSH_DESCR", "PULL_DESCR", "TURN_DESCR", "PLAY_DESCR", "CREATURE_DESCR", "TALK_DESCR", "ASK_DESCR",
    "STANDARD", "TITLE", "INTRODUCTION", "INTRO", "INSTRUCTIONS", "VERB", "VERBS", "SYNONYMS"};
// These are the blocks whose insides are prose. A word must stand in kBlockOpenings as well, or
// blocksOf gives no block for inText to find.
constexpr std::string_view kTextOpenings[] = {
    "ROOM_DESCR", "HELP", "SPECIAL", "NOUN_DESCR", "TEXT", "PUSH_DESCR", "PULL_DESCR", "TURN_DESCR", "PLAY_DESCR",
    "CREATURE_DESCR", "TALK_DESCR", "ASK_DESCR", "MESSAGE", "STANDARD", "TITLE", "INTRODUCTION", "INTRO",
    "INSTRUCTIONS"};
// A line of one of these alone opens a block; with words after it, it is one line.
constexpr std::string_view kListOpenings[] = {"FLAG", "VARIABLE", "COUNTER"};
constexpr std::string_view kInnerTexts[] = {"INITIAL", "PRINTMESSAGE"};
// clang-format on

bool among(std::span<const std::string_view> words, std::string_view word) {
    return std::ranges::find(words, word) != words.end();
}

// Only the lengths are compared, so the caller must already know that the line begins with the
// word. "FLAG 3" has six characters against four and is not alone.
bool alone(std::string_view line, std::string_view word) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    return line.size() == word.size();
}

}  // namespace

std::string gameName(const Game& game) {
    std::string name = std::string(kindName(game.kind)) + "-" + std::to_string(game.seed);
    return game.damage.empty() ? name : name + "-" + game.damage;
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// A line that begins with another character, such as "#comment", gives an empty word.
std::string leadingWord(std::string_view line) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    std::string word = {};
    for (const char c : line) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '_') break;
        word += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return word;
}

// The opening and closing lines themselves do not count. In a block left open, close is
// lines.size(), so each line after the opening is inside. The blocks are found anew at each call.
bool inText(const GameFile& file, std::size_t line) {
    return std::ranges::any_of(blocksOf(file), [&](const Block& block) {
        return among(kTextOpenings, block.keyword) && line > block.open && line < block.close;
    });
}

std::vector<Block> blocksOf(const GameFile& file) {
    std::vector<Block> blocks = {};
    const auto& lines = file.lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string word = leadingWord(lines[i]);
        const bool opens =
            among(kBlockOpenings, word) || (among(kListOpenings, word) && alone(lines[i], word));
        // leadingWord stops at "#", so comment blocks are recognised by the raw line, in lower
        // case and from its first column.
        const bool comment = lines[i].starts_with("#comment") && alone(lines[i], "#comment");
        if (!opens && !comment) continue;
        Block block{.open = i, .close = lines.size(), .keyword = comment ? "#COMMENT" : word};
        bool inner = false;
        for (std::size_t j = i + 1; j < lines.size(); ++j) {
            const std::string next = leadingWord(lines[j]);
            // Within a comment, keywords and END_ lines mean nothing; only "#end_comment" closes
            // it.
            if (comment) {
                if (lines[j].starts_with("#end_comment")) {
                    block.close = j;
                    break;
                }
                continue;
            }
            if (next.starts_with("END_")) {
                // The first END_ after an inner text closes that text, and the next one the block.
                // The END_ word's name is not compared with the opening.
                if (inner) {
                    inner = false;
                    continue;
                }
                block.close = j;
                break;
            }
            if (!inner && among(kInnerTexts, next) && alone(lines[j], next)) inner = true;
        }
        blocks.push_back(block);
        // The search goes on after the closing line, so blocks do not overlap. For a block left
        // open this ends the loop.
        i = block.close;
    }
    return blocks;
}

}  // namespace differential
