/*
 * Cuts the joined text files of the golden games back into the object files they came from.
 * goldenObjects walks the games in number order and has split find where the objects of a joined
 * file begin, name them from their opening lines and copy their lines. The title file needs no
 * cutting and is taken whole. One vector passes through all the calls, so the objects stand game
 * by game: things, commands, messages, title.
 */
#include "tests/support/golden_objects.hpp"

#include <fstream>
#include <iterator>
#include <regex>
#include <string_view>

namespace testing_support {
namespace {

constexpr int kGames = 23;

// A file that cannot be opened reads as an empty string, in which split finds no objects.
std::string gameBytes(const std::string& game, std::string_view file) {
    std::ifstream in(std::string(GOLDENS_DIR) + "/" + game + "/" + std::string(file), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The line end that closes the text opens no further line: "a\r\n\r\n" gives "a" and "".
std::vector<std::string> linesOf(std::string_view bytes) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", start);
        lines.emplace_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The name of the object file whose first line is `opening`, the next command being `command`.
std::string fileName(const std::string& opening, int& command) {
    static const std::regex kObject(R"(^(ROOM|NOUN|CREATURE|MESSAGE) (\S+)$)");
    std::smatch match;
    if (!std::regex_match(opening, match, kObject)) return std::to_string(++command) + ".cmd";
    const std::string kind = match[1];
    const std::string number = match[2];
    if (kind == "ROOM") return number + ".dta";
    if (kind == "NOUN") return number + ".non";
    if (kind == "CREATURE") return "c" + number + ".chr";
    return number + ".mes";
}

// The object files of one of gather's game files: each begins at a line that `begins` finds, after an empty
// line; the empty line before the next is gather's.
void split(const std::string& game, std::string_view file, const std::regex& begins, bool emptyLineFirst,
           std::vector<GoldenObject>& objects) {
    const std::vector<std::string> lines = linesOf(gameBytes(game, file));
    std::vector<std::size_t> starts;
    // When the empty line belongs to the object, the search starts at 1, so that there is a line
    // before to begin at.
    for (std::size_t i = emptyLineFirst ? 1 : 0; i < lines.size(); ++i) {
        const bool afterAnEmptyLine = i == 0 || lines[i - 1].empty();
        if (afterAnEmptyLine && std::regex_match(lines[i], begins))
            starts.push_back(emptyLineFirst ? i - 1 : i);
    }
    // The count starts again with each call, so every game's commands begin at 1.cmd.
    int command = 0;
    for (std::size_t s = 0; s < starts.size(); ++s) {
        const std::size_t end = s + 1 < starts.size() ? starts[s + 1] : lines.size();
        GoldenObject object{.game = game,
                            .name = fileName(lines[starts[s] + (emptyLineFirst ? 1 : 0)], command)};
        for (std::size_t i = starts[s]; i + 1 < end; ++i) {
            if (lines[i] == "READABLE" && lines[i + 1] == "END_NOUN") continue;
            object.bytes += lines[i] + "\r\n";
        }
        objects.push_back(std::move(object));
    }
}

}  // namespace

std::vector<GoldenObject> goldenObjects() {
    static const std::regex kThing(R"(^(ROOM|NOUN|CREATURE) \S+$)");
    static const std::regex kCommand(R"(^COMMAND .*$)");
    static const std::regex kMessage(R"(^MESSAGE \S+$)");
    std::vector<GoldenObject> objects;
    for (int number = 1; number <= kGames; ++number) {
        const std::string game = (number < 10 ? "0" : "") + std::to_string(number);
        split(game, "GAME.DAT", kThing, false, objects);
        split(game, "GAME.CMD", kCommand, true, objects);
        split(game, "GAME.MSG", kMessage, false, objects);
        objects.push_back({.game = game, .name = "game.ttl", .bytes = gameBytes(game, "GAME.TTL")});
    }
    return objects;
}

}  // namespace testing_support
