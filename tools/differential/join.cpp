/*
 * Joins a folder's object files into the text of four game files and remembers where each line
 * came from. joinObjectFiles classifies the files by name, splits them into lines, sorts them, and
 * gathers the verbs that their commands use but AGT lacks. It then writes the VERB section and the
 * files' lines through append, which keeps text and origins in step. The sort must come before
 * both the verbs and the lines, since it settles the verbs' numbers as well as the order of the
 * objects. JoinedGame::origin later leads a line of a game file back to its source.
 */
#include "tools/differential/join.hpp"

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>
#include <tuple>

#include "language/verbs.hpp"

namespace differential {
namespace {

// The kinds of object file, in the order in which the game files take them.
enum class Kind { GameInfo, Title, Room, Noun, Creature, Message, Command };

// The number comes from the file's name and is absent for game.inf, game.ttl and names that are
// not plain digits before the extension.
struct ObjectFile {
    Kind kind;
    std::string name = {};
    std::optional<long> number = {};
    std::vector<std::string> lines = {};
};

// Nine digits at most, so that the value fits a long of 32 bits too.
std::optional<long> digits(std::string_view text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<ObjectFile> classify(const FolderFile& file) {
    // This test minds case: GAME.TTL is a joined file and is left out, while game.ttl is an object
    // file. Without it, GAME.CMD would pass below for a command because of its extension.
    if (std::ranges::find(kGameFileNames, file.name) != kGameFileNames.end()) return std::nullopt;
    const std::string lower = lowerCase(file.name);
    if (lower == "game.inf") return ObjectFile{.kind = Kind::GameInfo, .name = file.name};
    if (lower == "game.ttl") return ObjectFile{.kind = Kind::Title, .name = file.name};
    struct Extension {
        std::string_view text = {};
        Kind kind;
    };
    constexpr Extension kExtensions[] = {{".dta", Kind::Room},
                                         {".non", Kind::Noun},
                                         {".chr", Kind::Creature},
                                         {".mes", Kind::Message},
                                         {".cmd", Kind::Command}};
    for (const Extension& extension : kExtensions) {
        if (!lower.ends_with(extension.text)) continue;
        std::string_view number =
            std::string_view(file.name).substr(0, file.name.size() - extension.text.size());
        // A creature's number may follow a C: "C12.chr" and "12.chr" both give 12.
        if (extension.kind == Kind::Creature && (number.starts_with('c') || number.starts_with('C'))) {
            number.remove_prefix(1);
        }
        return ObjectFile{.kind = extension.kind, .name = file.name, .number = digits(number)};
    }
    return std::nullopt;
}

// Lines end as an AGT compiler ends them: at CR LF, at CR alone or at LF alone (a CR before CR LF is a
// line of its own, an empty one, as the compiler reads it).
std::vector<std::string> linesOf(std::string_view bytes) {
    std::vector<std::string> lines = {};
    while (!bytes.empty()) {
        const auto at = bytes.find_first_of("\r\n");
        lines.emplace_back(bytes.substr(0, at));
        // Text after the last line end is a line of its own; a text that finishes with a line end
        // gets no empty line after it.
        if (at == std::string_view::npos) break;
        const bool crLf = bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n';
        bytes.remove_prefix(at + (crLf ? 2 : 1));
    }
    return lines;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

bool endLine(std::string_view line) {
    return leadingWord(line).starts_with("END_");
}

// The line (from 1) of a noun's END_NOUN before which READABLE goes: a noun with a TEXT block after its
// END_NOUN and no READABLE line before it; 0 for none.
int readableBefore(const std::vector<std::string>& lines) {
    constexpr std::size_t kNameLines = 4;  // NOUN n, the name, the adjective, the short description
    // The search starts past the name and descriptions, so a name that begins with READABLE or
    // END_ is not taken for a keyword. A file with no more than four lines gives 0.
    std::size_t closed = kNameLines;
    bool readable = false;
    for (; closed < lines.size() && !endLine(lines[closed]); ++closed)
        readable = readable || leadingWord(lines[closed]) == "READABLE";
    if (closed >= lines.size() || readable) return 0;
    // After END_NOUN, the first line outside a block that is not blank opens one, up to its END_
    // line. A line beginning with "Text" within another description is thus passed over.
    bool inBlock = false;
    for (std::size_t i = closed + 1; i < lines.size(); ++i) {
        if (inBlock) {
            inBlock = !endLine(lines[i]);
        } else if (!trimmed(lines[i]).empty()) {
            if (leadingWord(lines[i]) == "TEXT") return static_cast<int>(closed) + 1;
            inBlock = true;
        }
    }
    return 0;
}

// The word must already be in lower case, as headerWords leaves it. Words beginning with
// dummy_verb need no declaration and count as built in.
bool builtInVerb(std::string_view word) {
    for (const language::BuiltInVerb& verb : language::builtInVerbs()) {
        if (std::ranges::find(verb.words, word) != verb.words.end()) return true;
    }
    return word.starts_with("dummy_verb");
}

std::vector<std::string> headerWords(std::string_view text) {
    std::string spaced = lowerCase(text);
    std::ranges::replace(spaced, '.', ' ');
    std::vector<std::string> words = {};
    std::string word = {};
    // The added blank makes the loop store the last word too. "OPEN the BOX." gives "open" and
    // "box".
    for (const char c : spaced + " ") {
        if (c != ' ' && c != '\t') {
            word += c;
            continue;
        }
        constexpr std::string_view kArticles[] = {"the", "my", "a", "an"};
        if (!word.empty() && std::ranges::find(kArticles, word) == std::end(kArticles)) words.push_back(word);
        word.clear();
    }
    return words;
}

/// The verb that a header gives the game, when it is none of AGT's: the first word after the creature
/// spoken to (before a comma, or a creature's name without one).
std::optional<std::string> ownVerbOf(std::string_view header, const std::vector<std::string>& creatureWords) {
    if (const auto comma = header.find(','); comma != std::string_view::npos) header.remove_prefix(comma + 1);
    std::vector<std::string> words = headerWords(header);
    // The first word is dropped as the one spoken to only if another follows and it is not itself
    // a verb: "anybody juggle" leaves "juggle", while "anybody" alone stays.
    if (words.size() > 1 && !builtInVerb(words[0]) &&
        (words[0] == "anybody" || std::ranges::find(creatureWords, words[0]) != creatureWords.end())) {
        words.erase(words.begin());
    }
    if (words.empty() || words[0] == "any" || builtInVerb(words[0])) return std::nullopt;
    return words[0];
}

// What follows the keyword on a processed line, comments cut.
std::string afterKeyword(std::string_view line) {
    line = trimmed(line);
    // The comment is cut before the keyword is, so "COMMAND give ball ; trade" gives "give ball",
    // and a line with only a comment after its keyword gives an empty text.
    const auto comment = line.find_first_of("!;*>");
    if (comment != std::string_view::npos) line = line.substr(0, comment);
    const auto blank = line.find_first_of(" \t");
    return blank == std::string_view::npos ? std::string() : std::string(trimmed(line.substr(blank)));
}

// Goes over the files twice, because a command's header can be read only once the names and
// synonyms of all creatures are known.
std::vector<std::string> ownVerbs(const std::vector<ObjectFile>& files) {
    std::vector<std::string> creatureWords = {};
    for (const ObjectFile& file : files) {
        if (file.kind != Kind::Creature || file.lines.size() < 2) continue;
        creatureWords.push_back(lowerCase(trimmed(file.lines[1])));
        for (const auto& line : file.lines) {
            if (leadingWord(line).starts_with("CREATURE_SYNONYM")) {
                for (auto& word : headerWords(afterKeyword(line))) creatureWords.push_back(std::move(word));
            }
        }
    }
    std::vector<std::string> verbs = {};
    // Verbs are kept once each, in the order they are first met; their position becomes the number
    // of their DUMMY_VERB.
    const auto declare = [&](std::string_view header) {
        const auto verb = ownVerbOf(header, creatureWords);
        if (verb && std::ranges::find(verbs, *verb) == verbs.end()) verbs.push_back(*verb);
    };
    for (const ObjectFile& file : files) {
        if (file.kind != Kind::Command) continue;
        bool header = false;
        for (const auto& line : file.lines) {
            const std::string word = leadingWord(line);
            // The first line that is not blank is the command's header, and it is used only if it
            // begins with COMMAND. After it, REDIRECTTO lines can bring in verbs as well, up to
            // the first END_ line.
            if (!header && !trimmed(line).empty()) {
                header = true;
                if (word == "COMMAND") declare(afterKeyword(line));
            } else if (word == "REDIRECTTO") {
                declare(afterKeyword(line));
            } else if (word.starts_with("END_")) {
                break;
            }
        }
    }
    return verbs;
}

// Each call adds one line and one origin, so origins[file][n - 1] belongs to line n. The line must
// hold no line end of its own, or the two would drift apart.
void append(JoinedGame& game, std::size_t file, std::string_view line, Place origin) {
    game.files[file] += line;
    game.files[file] += "\r\n";
    game.origins[file].push_back(std::move(origin));
}

}  // namespace

Place JoinedGame::origin(std::string_view name, int line) const {
    for (std::size_t i = 0; i < kGameFileNames.size(); ++i) {
        if (lowerCase(kGameFileNames[i]) != lowerCase(name)) continue;
        // A line outside the file has no origin and is returned with the name as it was given.
        if (line < 1 || line > static_cast<int>(origins[i].size())) break;
        const Place& place = origins[i][static_cast<std::size_t>(line - 1)];
        // An empty file marks a line that the join wrote itself.
        if (!place.file.empty()) return place;
        return {.file = std::string(kGameFileNames[i]), .line = line};
    }
    return {.file = std::string(name), .line = line};
}

JoinedGame joinObjectFiles(const std::vector<FolderFile>& folder) {
    std::vector<ObjectFile> files = {};
    for (const FolderFile& file : folder) {
        auto object = classify(file);
        if (!object) continue;
        object->lines = linesOf(file.bytes);
        files.push_back(std::move(*object));
    }
    // Numbers sort as numbers, so 2.dta comes before 10.dta. Files without one come last in their
    // kind, and the name settles ties, so that the folder's order does not matter.
    std::ranges::sort(files, {}, [](const ObjectFile& file) {
        return std::tuple(file.kind, file.number.value_or(std::numeric_limits<long>::max()),
                          std::string_view(file.name));
    });

    JoinedGame game;
    game.ownVerbs = ownVerbs(files);
    // The section goes ahead of game.inf, at the top of GAME.DAT. For the verbs "juggle" and
    // "paint" it holds "DUMMY_VERB1 juggle" and "DUMMY_VERB2 paint".
    if (!game.ownVerbs.empty()) {
        append(game, 0, "VERB", {});
        for (std::size_t i = 0; i < game.ownVerbs.size(); ++i) {
            append(game, 0, "DUMMY_VERB" + std::to_string(i + 1) + " " + game.ownVerbs[i], {});
        }
        append(game, 0, "END_VERB", {});
        append(game, 0, "", {});
    }
    for (const ObjectFile& file : files) {
        if (file.kind == Kind::Title) {  // a second title replaces the first
            game.files[3].clear();
            game.origins[3].clear();
            for (std::size_t i = 0; i < file.lines.size(); ++i) {
                append(game, 3, file.lines[i], {.file = file.name, .line = static_cast<int>(i) + 1});
            }
            continue;
        }
        // An empty object file adds nothing, not even the empty line that follows the others.
        if (file.lines.empty()) continue;
        // The targets are indexes into kGameFileNames; game.inf, rooms, nouns and creatures all go
        // to 0, GAME.DAT.
        const std::size_t target = file.kind == Kind::Command ? 1 : file.kind == Kind::Message ? 2 : 0;
        const int readable = file.kind == Kind::Noun ? readableBefore(file.lines) : 0;
        for (std::size_t i = 0; i < file.lines.size(); ++i) {
            const int line = static_cast<int>(i) + 1;
            // The added READABLE takes the origin of the END_NOUN line it precedes, so a message
            // about it leads to a real line. A readable of 0 matches no line, since lines count
            // from 1.
            if (line == readable) append(game, target, "READABLE", {.file = file.name, .line = line});
            append(game, target, file.lines[i], {.file = file.name, .line = line});
        }
        append(game, target, "", {});
    }
    return game;
}

}  // namespace differential
