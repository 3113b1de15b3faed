/*
 * Writes the fragments' lines into the texts of the game files and notes beside each text which
 * object file gave which lines. The builders advance text, pieces and line count together, and
 * GameFiles::origin later uses the pieces to lead a game file's line back to its source. An added
 * READABLE line and the empty lines between objects shift the numbers, so a change in what is
 * written must be matched in the counting and in origin.
 */
#include "gather/game_files.hpp"

#include <algorithm>

namespace gather {
namespace {

std::string fragmentText(const Fragment& fragment) {
    std::string text;
    for (std::size_t i = 0; i < fragment.lines.size(); ++i) {
        // The stored line number counts from 1, so its value 0 matches no line and adds nothing.
        if (static_cast<int>(i) + 1 == fragment.readableBefore) text += "READABLE\r\n";
        text += fragment.lines[i];
        text += "\r\n";
    }
    return text;
}

std::string verbSection(const std::vector<std::string>& ownVerbs) {
    if (ownVerbs.empty()) return {};
    std::string text = "VERB\r\n";
    for (std::size_t i = 0; i < ownVerbs.size(); ++i) {
        text += "DUMMY_VERB" + std::to_string(i + 1) + " " + ownVerbs[i] + "\r\n";
    }
    return text + "END_VERB\r\n\r\n";
}

int lineCount(std::string_view text) {
    // Counts line ends, so it is right only for text whose last line is ended too, as all text
    // built here is.
    return static_cast<int>(std::ranges::count(text, '\n'));
}

/// One of the game files as it is put together: its text, where its lines came from, how many it has.
struct GameFileBuilder {
    std::string& text;
    std::vector<Piece>& pieces;
    int lines = 0;

    /// Appends the fragment's lines, then `after`.
    void append(const Fragment& fragment, std::string_view after) {
        const std::string added = fragmentText(fragment);
        const int count = lineCount(added);
        pieces.push_back({.firstLine = lines + 1,
                          .lines = count,
                          .file = fragment.file,
                          .readableBefore = fragment.readableBefore});
        text += added;
        text += after;
        lines += count + lineCount(after);
    }
};

}  // namespace

GameFiles joinGameFiles(const std::vector<Fragment>& fragments, const std::vector<std::string>& ownVerbs) {
    GameFiles files;
    std::size_t bytes = 0;
    for (const Fragment& fragment : fragments) {
        for (const std::string_view line : fragment.lines) bytes += line.size() + 2;
    }
    files.data.reserve(bytes);  // most of the game, with room for the rest
    files.data += verbSection(ownVerbs);
    GameFileBuilder data{.text = files.data, .pieces = files.pieces[0], .lines = lineCount(files.data)};
    GameFileBuilder commands{.text = files.commands, .pieces = files.pieces[1]};
    GameFileBuilder messages{.text = files.messages, .pieces = files.pieces[2]};
    for (const Fragment& fragment : fragments) {
        // An empty file gives nothing.
        if (fragment.lines.empty() && fragment.kind != FragmentKind::Title) continue;
        switch (fragment.kind) {
            case FragmentKind::Title: {
                // The title screen's lines, with no empty line after them; a second title replaces the
                // first.
                files.title.clear();
                files.pieces[3].clear();
                GameFileBuilder{.text = files.title, .pieces = files.pieces[3]}.append(fragment, "");
                break;
            }
            case FragmentKind::Message:
                messages.append(fragment, "\r\n");
                break;
            case FragmentKind::Command:
                commands.append(fragment, "\r\n");
                break;
            default:
                data.append(fragment, "\r\n");
                break;
        }
    }
    return files;
}

SourcePlace GameFiles::origin(std::string_view name, int line) const {
    const auto index =
        static_cast<std::size_t>(std::ranges::find(kGameFileNames, name) - kGameFileNames.begin());
    // A name that is not found gives the array's size as index, which must not reach `pieces`.
    if (index == kGameFileNames.size()) return {.file = std::string(name), .line = line};
    for (const Piece& piece : pieces[index]) {
        if (line < piece.firstLine || line >= piece.firstLine + piece.lines) continue;
        int within = line - piece.firstLine + 1;
        if (piece.readableBefore > 0 && within > piece.readableBefore) --within;
        return {.file = piece.file, .line = within};
    }
    return {.file = std::string(name), .line = line};
}

}  // namespace gather
