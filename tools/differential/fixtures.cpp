/*
 * Stores games on disk together with what a compiler makes of them, and reads a source folder back
 * into a Game. writeFixtures goes through the games one at a time: it empties the game's folder,
 * writes the sources, runs the compiler, and then keeps its messages and any game file of a run
 * that ended with status 0. readSourceFolder takes the other way, and leaves out the files that
 * the compiler or writeFixtures added.
 */
#include "tools/differential/fixtures.hpp"

#include <fstream>
#include <iterator>

#include "tools/differential/join.hpp"
#include "tools/differential/process.hpp"

namespace differential {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kNotes = R"(# Games with what an AGT compiler made of them

Each folder is one game that `agt-differential --fixtures` generated (its name: the kind, the seed and,
for a damaged game, the damage), as the source files that the compiler read: a designer's game as the
object files joined into GAME.DAT, GAME.CMD, GAME.MSG and GAME.TTL, a hand-written game as its NAME.AGT or
NAME.DAT and the files beside it.

The game files (`*.agx`) and the messages (`compiler.txt`) were made by an AGT compiler, Magx 0.6.5, run
on those sources: they are its output, kept so that unit tests can hold ours against it without the
compiler. Where `compiler.txt` reports an error the compiler wrote no game file; where it crashed (its
last line then says so) the part of a game file it left was not kept.
)";

// Binary mode keeps the line ends as they are given. The stream is a temporary, so the file is
// closed before the function returns and the compiler can read it.
void writeFile(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened reads as empty.
std::string readBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// A line of a real source keeps its bytes: the file's lines are split at LF, each keeping a CR before it.
GameFile fileAsRead(const fs::path& path) {
    // The end is LF alone because a CR stays in its line: "a\r\nb" becomes "a\r" and "b", and
    // GameFile::bytes gives the same bytes again.
    GameFile file{.name = path.filename().string(), .lines = {}, .end = "\n"};
    std::string bytes = readBytes(path);
    file.lastLineEnded = bytes.empty() || bytes.back() == '\n';
    // Without this, the LF that ends the last line would add an empty line after it.
    if (file.lastLineEnded && !bytes.empty()) bytes.pop_back();
    std::size_t start = 0;
    for (std::size_t end = bytes.find('\n'); !bytes.empty(); end = bytes.find('\n', start)) {
        file.lines.push_back(bytes.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return file;
}

}  // namespace

int writeFixtures(const std::vector<Game>& games, const Programs& programs, const fs::path& folder) {
    fs::create_directories(folder);
    writeFile(folder / "NOTES.md", kNotes);
    int compiled = 0;
    for (const Game& game : games) {
        const fs::path target = folder / gameName(game);
        // Files of an earlier run go first, or an old .agx could be counted as this run's.
        fs::remove_all(target);
        if (game.form == GameForm::ObjectFiles) {
            std::vector<FolderFile> files = {};
            for (const GameFile& file : game.files)
                files.push_back({.name = file.name, .bytes = file.bytes()});
            const JoinedGame joined = joinObjectFiles(files);
            fs::create_directories(target);
            for (std::size_t i = 0; i < kGameFileNames.size(); ++i)
                writeFile(target / kGameFileNames[i], joined.files[i]);
        } else {
            writeGame(game, target);
        }
        const std::string name = game.form == GameForm::ObjectFiles ? "GAME" : game.name;
        const ProgramRun run = runProgram(programs.compiler, {name}, target, programs.limit);
        // The messages are written before the status is looked at, so those of a failed run are
        // kept too.
        writeFile(target / "compiler.txt", run.output);
        // A compiler that crashed may leave part of a game file: no game.
        if (run.status != 0) fs::remove(target / (name + ".agx"));
        if (fs::exists(target / (name + ".agx"))) ++compiled;
    }
    return compiled;
}

std::optional<Game> readSourceFolder(const fs::path& folder) {
    // The name must start empty, not as the default GAME, since an empty name means that no source
    // has been found yet.
    Game game{.kind = GameKind::Source, .form = GameForm::FileSet, .seed = 0, .name = {}};
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const fs::path path = entry.path();
        std::string extension = path.extension().string();
        for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // A directory is listed in no fixed order, so an .AGT takes the place of a .DAT met
        // earlier: GAME.DAT and then HOUSE.AGT ends as HOUSE, a single file. After an .AGT, a
        // later .DAT finds the name set and is only added to the files.
        if (extension == ".AGT" && game.form != GameForm::SingleFile) game.name.clear();
        if ((extension == ".AGT" || extension == ".DAT") && game.name.empty()) {
            game.name = path.stem().string();
            game.form = extension == ".AGT" ? GameForm::SingleFile : GameForm::FileSet;
        }
        if (extension != ".AGX" && path.filename() != "compiler.txt" && path.filename() != "NOTES.md") {
            game.files.push_back(fileAsRead(path));
        }
    }
    if (game.name.empty()) return std::nullopt;
    return game;
}

}  // namespace differential
