/*
 * Gathers the files of a game written as one source, matching names against a listing of the
 * folder without regard to case. readSingleSource lists the folder first, picks the source files
 * from that list, reads them in order, and leaves the compiler a finder for its includes. The
 * bytes go into one shared deque, which the result and the finder both hold, so the views handed
 * out last as long as either does. A folder or source that cannot be found sets `failure` and ends
 * the work; a chosen file that cannot be read is noted in `unread`, and the rest go on.
 */
#include "gather/read/single_source.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <system_error>

#include "language/words.hpp"

namespace gather {
namespace {

namespace fs = std::filesystem;

// The name in the folder that is `wanted` but for case, or nothing.
std::optional<std::string> nameInFolder(const std::vector<std::string>& names, std::string_view wanted) {
    // The exact spelling goes first, because a disk that tells case apart may hold both game.agt
    // and GAME.AGT. Without it, the first match in the listing's order is taken.
    const auto exact = std::ranges::find(names, wanted);
    if (exact != names.end()) return *exact;
    const auto found = std::ranges::find_if(
        names, [&](const std::string& name) { return language::sameWord(name, wanted); });
    if (found == names.end()) return std::nullopt;
    return *found;
}

std::optional<std::string> readWhole(const fs::path& path, std::string& problem) {
    std::error_code error;
    // Follows links and refuses directories; with `error` passed, a path that cannot be examined
    // comes back as false instead of throwing.
    if (!fs::is_regular_file(path, error)) {
        problem = "not a file that can be read";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A file that does not open leaves the stream failed but not at its end, which is what this
    // catches. An empty file passes and gives empty bytes.
    if (!in && !in.eof()) {
        problem = "cannot read the file";
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

compiler::IncludeFinder includeFinder(const fs::path& directory,
                                      std::shared_ptr<std::deque<std::string>> storage) {
    // Each folder is listed once, and each file read once, however many lines include it.
    auto listed = std::make_shared<std::map<fs::path, std::vector<std::string>>>();
    // Both maps are held by shared pointer, so that copies of the finder share them and its call,
    // which is const, can still fill them.
    auto read = std::make_shared<std::map<fs::path, std::string_view>>();
    return [directory, storage, listed, read](std::string_view name) -> std::optional<compiler::SourceFile> {
        const fs::path wanted(name);
        const fs::path folder = directory / wanted.parent_path();
        // The entry is made before the listing. A folder that cannot be opened therefore keeps an
        // empty list: its includes are not found, and it is not tried again.
        auto [names, added] = listed->try_emplace(folder);
        if (added) {
            std::error_code ignored;
            for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored))
                names->second.push_back(entry.path().filename().string());
        }
        // Case is disregarded for the last part of the path; the folders before it are used as the
        // include spells them.
        const auto found = nameInFolder(names->second, wanted.filename().string());
        if (!found) return std::nullopt;
        const std::string shown = (wanted.parent_path() / *found).string();
        // Keyed by the folder's spelling, not the include's, so that Part.agt and PART.AGT, when
        // both match part.agt, share one entry.
        if (const auto known = read->find(folder / *found); known != read->end())
            return compiler::SourceFile{.name = shown, .bytes = known->second};
        std::string problem;
        auto contents = readWhole(folder / *found, problem);
        if (!contents) return std::nullopt;
        // A deque does not move its elements when it grows at the end, so views given out earlier
        // stay good. A vector here would break them.
        const std::string_view bytes = storage->emplace_back(std::move(*contents));
        read->emplace(folder / *found, bytes);
        return compiler::SourceFile{.name = shown, .bytes = bytes};
    };
}

SingleSource readSingleSource(const fs::path& path) {
    SingleSource game;
    // A bare game.agt has an empty parent path, which cannot be listed.
    game.directory = path.has_parent_path() ? path.parent_path() : fs::path(".");
    game.name = path.stem().string();
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(game.directory, error))
        game.names.push_back(entry.path().filename().string());
    if (error) {
        game.failure = error.message();
        return game;
    }
    std::shared_ptr<std::deque<std::string>> bytes = game.bytes;
    const fs::path directory = game.directory;
    const auto read = [&game, bytes,
                       directory](const std::string& name) -> std::optional<compiler::SourceFile> {
        std::string problem;
        auto contents = readWhole(directory / name, problem);
        if (!contents) {
            game.unread.push_back({.file = name, .message = problem});
            return std::nullopt;
        }
        return compiler::SourceFile{.name = name, .bytes = bytes->emplace_back(std::move(*contents))};
    };
    const auto named = [&](std::string_view extension) {
        return nameInFolder(game.names, game.name + std::string(extension));
    };
    std::vector<std::string> files;
    // The folder decides, not the extension asked for: given game.dat, a game.agt beside it is
    // still the one read.
    if (const auto agt = named(".AGT")) {
        files.push_back(*agt);
    } else if (const auto dat = named(".DAT")) {
        files.push_back(*dat);
        for (const std::string_view extension : {".CMD", ".MSG"}) {
            if (const auto other = named(extension)) files.push_back(*other);
        }
    } else if (const auto given = nameInFolder(game.names, path.filename().string())) {
        files.push_back(*given);
    } else {
        game.failure = "there is no " + path.filename().string() + ", nor " + game.name + ".AGT nor " +
                       game.name + ".DAT";
        return game;
    }
    // Added last, so the standard file follows the game's own files in the source. The game's own
    // .STD replaces AGT.STD; having neither is no error.
    if (const auto standard = named(".STD")) {
        files.push_back(*standard);
    } else if (const auto common = nameInFolder(game.names, "AGT.STD")) {
        files.push_back(*common);
    }
    for (const std::string& name : files) {
        // `failure` stays empty even when none of these can be read, so a caller has to look at
        // `unread` too.
        if (auto file = read(name)) game.source.files.push_back(*file);
    }
    // A missing title or instructions file passes without a finding, but one that is there and
    // cannot be read adds to `unread`.
    if (const auto title = named(".TTL")) game.source.title = read(*title);
    if (const auto instructions = named(".INS")) game.source.instructions = read(*instructions);
    game.agxName = game.name + ".AGX";
    // Given its own copy of the folder's path and a share of the deque, and no reference to
    // `game`, so it still works after this function returns.
    game.source.findInclude = includeFinder(directory, bytes);
    return game;
}

}  // namespace gather
