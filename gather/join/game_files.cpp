/*
 * Joins object files into runs of pieces, one run per game file, and gives these out as compiler
 * input or as bytes to write. Pieces are views: they point into the object files, or into strings
 * kept in `made`, so both must stay where they are while the pieces are used. Joining comes first,
 * then the source for the compiler. Own verbs and inserted lines are added to the pieces
 * afterwards and show up in what is written.
 */
#include "gather/join/game_files.hpp"

#include <algorithm>
#include <array>

#include "gather/shown_text.hpp"

namespace gather {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// The bytes that the join looks at: line ends, a Ctrl-Z and the other control characters but the tab.
constexpr std::array<bool, 256> kLookedAt = [] {
    std::array<bool, 256> looked{};
    for (int c = 0; c < 0x20; ++c) looked[static_cast<std::size_t>(c)] = c != '\t';
    looked[0x7f] = true;
    return looked;
}();

// The results are positions in kGameFileNames; game info, rooms, nouns and creatures all fall to
// the default, the first file.
std::size_t fileIndexOf(FragmentKind kind) {
    switch (kind) {
        case FragmentKind::Command:
            return 1;
        case FragmentKind::Message:
            return 2;
        case FragmentKind::Title:
            return 3;
        default:
            return 0;
    }
}

/// The bytes with each line ended by CR LF, read as the compiler reads them (CR LF, CR or LF ends a
/// line), and what gather says of them: other line ends, a CR that stands before CR LF, control
/// characters.
std::optional<std::string> withCrLf(const ObjectFile& file, std::vector<Finding>& findings) {
    const std::string_view bytes = file.bytes;
    // Starts false when the last line has no CR LF, and any lone CR or LF met below makes it false
    // as well.
    bool crLfOnly = bytes.empty() || bytes.ends_with(kLineEnd);
    int line = 1;
    // Set at the first stray control character, so a file gets one such warning however many it
    // holds.
    bool control = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        while (i < bytes.size() && !kLookedAt[static_cast<unsigned char>(bytes[i])]) ++i;
        if (i == bytes.size()) break;
        const char c = bytes[i];
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            // Steps over the LF so that the pair counts as one line end.
            ++i;
            ++line;
        } else if (c == '\r' || c == '\n') {
            crLfOnly = false;
            ++line;
        } else if (c == '\x1a') {
            findings.push_back({.file = file.file,
                                .line = line,
                                .severity = Severity::Warning,
                                .message =
                                    "a Ctrl-Z, where the compiler stops reading its game file: nothing after "
                                    "it is read, of this file or of the files joined after it"});
            break;
        } else if (!control) {
            control = true;
            findings.push_back({.file = file.file,
                                .line = line,
                                .severity = Severity::Warning,
                                .message = "a control character " + quoted(std::string_view(&c, 1)) +
                                           " in the line: the game shows the line as it stands, with it"});
        }
    }
    // An empty result means that the bytes can be used as they are, without a copy.
    if (crLfOnly) return std::nullopt;
    findings.push_back({.file = file.file,
                        .severity = Severity::Note,
                        .message = "its lines do not all end with CR LF: GAME.* have them so"});
    std::string made;
    made.reserve(bytes.size() + 16);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            // Only a CR directly before an LF is taken together with it. "a\r\r\nb" therefore
            // becomes "a\r\n\r\nb\r\n": the first CR ends a line of its own, and the last line
            // gets the end it lacked.
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            made += kLineEnd;
        } else {
            made += c;
        }
    }
    if (!made.ends_with(kLineEnd)) made += kLineEnd;
    return made;
}

// Counting LF is enough because the pieces' lines end with CR LF.
int lineCount(std::string_view bytes) {
    return static_cast<int>(std::ranges::count(bytes, '\n'));
}

}  // namespace

GameFiles joinGameFiles(std::vector<ObjectFile>& files, std::vector<Finding>& findings) {
    GameFiles game;
    for (ObjectFile& file : files) {
        if (auto made = withCrLf(file, findings)) {
            // The text is moved into place before the view is taken, since a short string holds
            // its bytes inside itself and a view of `made` would not follow them.
            file.made = std::move(*made);
            file.bytes = file.made;
        }
        // An empty title is let through so that it still replaces an earlier one.
        if (file.bytes.empty() && file.kind != FragmentKind::Title) continue;
        std::vector<Piece>& pieces = game.pieces[fileIndexOf(file.kind)];
        if (file.kind == FragmentKind::Title) pieces.clear();  // a second title replaces the first
        pieces.push_back(
            {.bytes = file.bytes, .file = file.file, .emptyLineAfter = file.kind != FragmentKind::Title});
    }
    return game;
}

compiler::Source GameFiles::source() const {
    compiler::Source source{.declareOwnVerbs = true, .readableWithText = true};
    for (std::size_t i = 0; i < 3; ++i) {
        // A game file without pieces still gets an entry under its own name, so the compiler is
        // handed all three in order.
        if (pieces[i].empty()) source.files.push_back({.name = std::string(kGameFileNames[i])});
        // The loop must go by reference: the last piece is told apart by its address, and the
        // pieces before it are marked as continued by the next.
        for (const Piece& piece : pieces[i]) {
            source.files.push_back({.name = piece.file,
                                    .bytes = piece.bytes,
                                    .firstLine = piece.firstLine,
                                    .continues = &piece != &pieces[i].back()});
        }
    }
    // GAME.TTL is written whatever the game has, and an empty one is a title of no lines.
    source.title = pieces[3].empty() ? compiler::SourceFile{.name = std::string(kGameFileNames[3])}
                                     : compiler::SourceFile{.name = pieces[3].front().file,
                                                            .bytes = pieces[3].front().bytes};
    return source;
}

void GameFiles::write(std::size_t file, const compiler::ByteSink& sink) const {
    if (file == 0 && !ownVerbs.empty()) sink(compiler::verbSection(ownVerbs));
    for (const Piece& piece : pieces[file]) {
        sink(piece.bytes);
        if (piece.emptyLineAfter) sink(kLineEnd);
    }
}

std::string GameFiles::text(std::size_t file) const {
    std::string text;
    write(file, [&](std::string_view bytes) { text += bytes; });
    return text;
}

void GameFiles::insertBefore(std::string_view file, int line, std::string_view inserted) {
    for (std::vector<Piece>& run : pieces) {
        for (std::size_t i = 0; i < run.size(); ++i) {
            Piece& piece = run[i];
            const int lines = lineCount(piece.bytes);
            if (piece.file != file || line < piece.firstLine || line >= piece.firstLine + lines) continue;
            std::size_t at = 0;
            for (int skipped = piece.firstLine; skipped < line; ++skipped)
                at = piece.bytes.find('\n', at) + 1;
            const Piece after{.bytes = piece.bytes.substr(at),
                              .file = piece.file,
                              .firstLine = line,
                              .emptyLineAfter = piece.emptyLineAfter};
            piece.bytes = piece.bytes.substr(0, at);
            // The empty line belongs after the object's end, so it passes to the second half.
            piece.emptyLineAfter = false;
            // `made` is a deque because adding at its end does not move the strings that other
            // pieces already view.
            const Piece added{.bytes = made.emplace_back(std::string(inserted) + std::string(kLineEnd)),
                              .file = piece.file,
                              .firstLine = line};
            // This may move the run's elements and leaves `piece` invalid, so the function returns
            // right after it.
            run.insert(run.begin() + static_cast<std::ptrdiff_t>(i) + 1, {added, after});
            return;
        }
    }
}

}  // namespace gather
