/*
 * Checks one game by running the compiler and gather on it in separate folders and listing where
 * they differ. checkGame writes the sources, runs the compiler, gather --check and gather in that
 * order, and lets judge sum up each run as a Judgement. The compare functions append to the game's
 * differences, and the game files are compared only while that list is still empty. Object files
 * reach the compiler as one join, so its diagnostics are traced back to the files that gather
 * read. Last, the folder of a differing game is copied if wanted, and the working one removed.
 */
#include "tools/differential/runner.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "tools/differential/join.hpp"
#include "tools/differential/process.hpp"

namespace differential {
namespace {

namespace fs = std::filesystem;

/// What gather is given and what the compiler and gather write, by the game's form.
struct Layout {
    std::string compilerName = {};  ///< the compiler's argument: the source's name
    std::string compilerGame = {};  ///< the game file it writes
    std::vector<std::string> gatherArguments = {};
    std::string gatherGame = {};  ///< the game file gather writes
};

// For a source named X the compiler writes X.agx and gather X.AGX. For object files both use the
// name GAME, and gather gets no argument, as it finds them in the folder it runs in.
Layout layoutOf(const Game& game) {
    if (game.form == GameForm::ObjectFiles) {
        return {.compilerName = "GAME",
                .compilerGame = "GAME.agx",
                .gatherArguments = {},
                .gatherGame = "GAME.AGX"};
    }
    return {.compilerName = game.name,
            .compilerGame = game.name + ".agx",
            .gatherArguments = {game.sourceFile()},
            .gatherGame = game.name + ".AGX"};
}

// nullopt means that the file could not be opened, which compareJoins tells apart from an empty
// file. Binary mode keeps the bytes as they are.
std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

void writeFile(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// `ran` says that the program ended by itself, whatever its status; otherwise `failure` says why
// not. `wrote` only looks whether the file is there, so the folder must hold none from an earlier
// run.
Judgement judge(const ProgramRun& run, const fs::path& gameFile) {
    Judgement judgement{.ran = run.started && !run.timedOut && run.signal == 0,
                        .status = run.status,
                        .wrote = fs::exists(gameFile),
                        .failure = {},
                        .output = run.output,
                        .diagnostics = {}};
    if (!run.started) judgement.failure = "did not start";
    if (run.timedOut) judgement.failure = "was still running when its time was up";
    if (run.signal != 0) judgement.failure = "was ended by signal " + std::to_string(run.signal);
    return judgement;
}

// The field of a dump's line: its words before the value, without record numbers ("1 game header #0
// title = 173 30 ..." is "1 game header title", "3 nouns (201) description = ..." "3 nouns description").
std::string fieldOf(std::string_view line) {
    // Cuts at the first of the three marks. A missing mark gives npos, the greatest value, so it
    // loses against the others, and with none of them the whole line stays.
    line = line.substr(0, std::min({line.find(" = "), line.find(" @"), line.find(": ")}));
    std::string field;
    for (std::size_t at = 0; at < line.size();) {
        const auto end = std::min(line.find(' ', at), line.size());
        const std::string_view word = line.substr(at, end - at);
        if (!word.starts_with('#') && !word.starts_with('('))
            field += (field.empty() ? "" : " ") + std::string(word);
        at = end + 1;
    }
    return field;
}

// The lines of a dump that say what the game holds: not the index, whose offsets follow from the blocks,
// nor block 11's texts one by one, which the records that point at them show. An itemised variable with
// no texts has its first text unset: an AGT compiler leaves there what its memory held (a different
// number on each run), so that field is not compared.
std::vector<std::string> contentLines(const std::string& dump) {
    constexpr std::string_view kVariables = "35 itemised variables ";
    std::vector<std::string> lines;
    std::istringstream text(dump);
    // Carries the news of a text_count of 0 on to the first_text line that follows it, where it is
    // used up; this relies on the dump giving the count first.
    bool noTexts = false;
    for (std::string line; std::getline(text, line);) {
        if (line.starts_with("index ") || line.starts_with("11 description text")) continue;
        if (line.starts_with(kVariables) && line.ends_with(" text_count = 0")) noTexts = true;
        if (line.starts_with(kVariables) && noTexts && line.find(" first_text = ") != std::string::npos) {
            // Both dumps get the same fixed text here, so the field compares equal whatever number
            // stood in it.
            line = line.substr(0, line.find(" = ")) + " = (unset)";
            noTexts = false;
        }
        lines.push_back(line);
    }
    return lines;
}

// Where two game files differ: the first field of their dumps that differs, and the byte at which the
// files do; nothing when they differ only where an AGT compiler leaves its memory's bytes.
std::optional<Difference> gameFileDifference(const Programs& programs, const fs::path& expected,
                                             const fs::path& actual) {
    // A file that cannot be read counts as empty.
    const auto a = readFile(expected).value_or("");
    const auto b = readFile(actual).value_or("");
    // Counts from 0: "ABCD" against "ABXD" gives 2. When one file is the beginning of the other,
    // it is the length of the shorter.
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    Difference difference{.kind = "game file differs",
                          .detail = "first at byte " + std::to_string(at) + " of " +
                                    std::to_string(a.size()) + " (gather's " + std::to_string(b.size()) +
                                    ")"};
    // gather dumps both files, the compiler's too, so the lines have one format and can be
    // compared as text.
    const auto dump = [&](const fs::path& file) {
        return runProgram(programs.gather, {"--dump-agx=" + file.string()}, file.parent_path(),
                          programs.limit)
            .output;
    };
    const auto expectedLines = contentLines(dump(expected));
    const auto actualLines = contentLines(dump(actual));
    // The bytes differ but the content lines do not: the rest lies in what contentLines leaves
    // out, and counts as agreement.
    if (expectedLines == actualLines) return std::nullopt;
    // Stops at the first line that differs. If gather's dump merely goes on after the compiler's
    // last line, nothing is found here, and the difference names the byte alone.
    for (std::size_t i = 0; i < expectedLines.size(); ++i) {
        const std::string actualLine = i < actualLines.size() ? actualLines[i] : "(the dump ends)";
        if (expectedLines[i] == actualLine) continue;
        // The field goes into the kind, and so into the class that a baseline lists. The values go
        // into the detail, as they change from game to game.
        difference.kind += ": " + fieldOf(expectedLines[i]);
        constexpr std::size_t kShown = 100;
        const auto cut = [](const std::string& line) {
            return line.size() > kShown ? line.substr(0, kShown) + "..." : line;
        };
        difference.detail += "; compiler: " + cut(expectedLines[i]) + " | gather: " + cut(actualLine);
        break;
    }
    return difference;
}

// Needs `programs.interpreter` to be set. Each game file gets a folder of its own and the same
// name there, so that neither the name nor files the interpreter writes can make two transcripts
// differ.
std::string transcript(const Programs& programs, const fs::path& gameFile, const fs::path& folder) {
    fs::create_directories(folder);
    fs::copy_file(gameFile, folder / "GAME.agx", fs::copy_options::overwrite_existing);
    // The last two lines ask to quit and confirm it, so that a game need not run into the time
    // limit.
    constexpr std::string_view kMoves = "look\ninventory\nn\ns\ne\nw\nget all\nscore\nquit\ny\n";
    return runProgram(*programs.interpreter, {"GAME"}, folder, programs.limit, std::string(kMoves)).output;
}

std::string firstError(const Judgement& judgement) {
    for (const Diagnostic& diagnostic : judgement.diagnostics) {
        if (diagnostic.severity != Severity::Error) continue;
        return (diagnostic.file.empty() ? ""
                                        : diagnostic.file + ":" + std::to_string(diagnostic.line) + ": ") +
               diagnostic.message;
    }
    return "no error said";
}

// Adds one difference at most, the first case that holds. gather's own failure comes before
// everything, since its verdict means nothing then. The compiler's verdict is read from whether it
// wrote a game file, not from its status; gather's is its status, 0 for taking the game and 1 for
// refusing it.
void compareVerdicts(const Game& game, GameCheck& check) {
    const Judgement& compiler = check.compiler;
    const Judgement& gather = check.gather;
    const auto differ = [&](std::string kind, std::string detail) {
        check.differences.push_back({.kind = std::move(kind), .detail = std::move(detail)});
    };
    if (!gather.ran || (gather.status != 0 && gather.status != 1)) {
        const std::string how =
            gather.ran ? "ended with status " + std::to_string(gather.status) : gather.failure;
        const auto firstLine = gather.output.substr(0, gather.output.find('\n'));
        return differ(gather.ran && gather.status == 2 ? "gather refuses its arguments" : "gather fails",
                      "gather " + how + ": " + firstLine);
    }
    if (!compiler.ran) return;  // the compiler's own failure: gather only has to end soundly
    if (!compiler.wrote) {
        if (gather.status == 0)
            differ("compiler refuses, gather takes it", "compiler: " + firstError(compiler));
        return;
    }
    // The compiler's game file is no measure for a misread game: gather is expected to refuse it.
    // Either way checkGame compares no game files afterwards, as there is a difference or a status
    // other than 0.
    if (game.misread) {
        if (gather.status == 0) differ("gather takes a game that the compiler misreads", game.damage);
        return;
    }
    if (gather.status != 0)
        return differ("compiler compiles, gather refuses", "gather: " + firstError(gather));
    if (!gather.wrote) differ("gather writes no game file", "gather: " + gather.output.substr(0, 200));
}

// gather's GAME.DAT ... beside the join of this tool, which the compiler read.
void compareJoins(const JoinedGame& joined, const fs::path& gatherFolder, GameCheck& check) {
    for (std::size_t i = 0; i < kGameFileNames.size(); ++i) {
        const auto written = readFile(gatherFolder / kGameFileNames[i]);
        // A file that gather did not write is passed over, not reported.
        if (!written || *written == joined.files[i]) continue;
        std::istringstream ours(joined.files[i]);
        std::istringstream theirs(*written);
        std::string our = {};
        std::string their = {};
        int line = 1;
        for (; std::getline(ours, our); ++line) {
            if (!std::getline(theirs, their) || our != their) break;
        }
        check.differences.push_back({.kind = std::string(kGameFileNames[i]) + " differs from the join",
                                     .detail = "line " + std::to_string(line) + ": joined \"" + our +
                                               "\", gather \"" + their + "\""});
    }
}

/// The folders that the compiler and gather each have for themselves.
struct Folders {
    fs::path compiler;
    fs::path gather;
};

// The game's files for gather, and for the compiler: the same, or for object files the join of them.
std::optional<JoinedGame> writeSources(const Game& game, const Folders& folders) {
    writeGame(game, folders.gather);
    if (game.form != GameForm::ObjectFiles) {
        writeGame(game, folders.compiler);
        // No join tells the callers that both programs read the same files, so runCompiler traces
        // nothing back and compareJoins is left out.
        return std::nullopt;
    }
    std::vector<FolderFile> files = {};
    for (const GameFile& file : game.files) files.push_back({.name = file.name, .bytes = file.bytes()});
    JoinedGame joined = joinObjectFiles(files);
    fs::create_directories(folders.compiler);
    for (std::size_t i = 0; i < kGameFileNames.size(); ++i) {
        writeFile(folders.compiler / kGameFileNames[i], joined.files[i]);
    }
    return joined;
}

// The compiler's verdict, its diagnostics traced back to the object files when it read their join.
Judgement runCompiler(const Programs& programs, const Layout& layout, const fs::path& folder,
                      const std::optional<JoinedGame>& joined) {
    Judgement judgement = judge(runProgram(programs.compiler, {layout.compilerName}, folder, programs.limit),
                                folder / layout.compilerGame);
    judgement.diagnostics = compilerDiagnostics(judgement.output);
    if (!joined) return judgement;
    // The compiler names lines of the join, gather lines of the object files. Without this step
    // severityDifferences would compare places that do not belong together.
    for (Diagnostic& diagnostic : judgement.diagnostics) {
        const Place place = joined->origin(diagnostic.file, diagnostic.line);
        diagnostic.file = place.file;
        diagnostic.line = place.line;
    }
    return judgement;
}

Judgement runGather(const Programs& programs, const Layout& layout, const fs::path& folder, bool checkOnly) {
    std::vector<std::string> arguments = layout.gatherArguments;
    // The option goes in front of the source's name, which for object files is absent.
    if (checkOnly) arguments.insert(arguments.begin(), "--check");
    Judgement judgement =
        judge(runProgram(programs.gather, arguments, folder, programs.limit), folder / layout.gatherGame);
    judgement.diagnostics = gatherFindings(judgement.output);
    return judgement;
}

// gather --check, run before gather, judges as it does and writes nothing.
void compareCheckOnly(const Judgement& checkOnly, GameCheck& check) {
    // The status of a run that was killed or did not start says nothing about the game; for gather
    // itself compareVerdicts has reported that already.
    if (!checkOnly.ran || !check.gather.ran) return;
    if (checkOnly.wrote) {
        check.differences.push_back({.kind = "gather --check writes a game file", .detail = {}});
    }
    if (checkOnly.status != check.gather.status) {
        check.differences.push_back({.kind = "gather --check judges otherwise",
                                     .detail = "gather --check ended with " +
                                               std::to_string(checkOnly.status) + ", gather with " +
                                               std::to_string(check.gather.status)});
    }
}

void compareGameFiles(const Programs& programs, const fs::path& expected, const fs::path& actual,
                      GameCheck& check) {
    // Equal bytes settle the matter without the two dump runs below.
    if (readFile(expected) == readFile(actual)) return;
    std::optional<Difference> found = gameFileDifference(programs, expected, actual);
    if (!found) return;
    Difference& difference = *found;
    if (programs.interpreter) {
        // The play folders lie in the game's folder, so --keep keeps them too. The result goes
        // into the detail only: a game that plays the same still counts as differing.
        const bool same = transcript(programs, expected, check.folder / "play-compiler") ==
                          transcript(programs, actual, check.folder / "play-gather");
        difference.detail += same ? "; plays the same" : "; plays differently";
    }
    check.differences.push_back(std::move(difference));
}

}  // namespace

void writeGame(const Game& game, const fs::path& folder) {
    fs::create_directories(folder);
    for (const GameFile& file : game.files) {
        // A file's name may contain a folder, which has to exist before the file can be opened.
        fs::create_directories((folder / file.name).parent_path());
        writeFile(folder / file.name, file.bytes());
    }
}

GameCheck checkGame(const Game& game, const Programs& programs, const fs::path& work,
                    const std::optional<fs::path>& keep) {
    GameCheck check;
    // The workers share `work`; what keeps their games apart in it is the name that gameName
    // gives.
    check.folder = work / gameName(game);
    // A game file left from before would make judge report that a program wrote one.
    fs::remove_all(check.folder);
    const Folders folders{.compiler = check.folder / "compiler", .gather = check.folder / "gather"};
    const Layout layout = layoutOf(game);
    const std::optional<JoinedGame> joined = writeSources(game, folders);

    check.compiler = runCompiler(programs, layout, folders.compiler, joined);
    // Has to come before the plain run in the same folder, whose game file would otherwise be
    // taken for one that --check wrote.
    const Judgement checkOnly = runGather(programs, layout, folders.gather, true);
    check.gather = runGather(programs, layout, folders.gather, false);
    // Both outputs are put beside the sources so that a kept folder shows the whole case.
    writeFile(check.folder / "compiler.txt", check.compiler.output);
    writeFile(check.folder / "gather.txt", check.gather.output);

    compareVerdicts(game, check);
    compareCheckOnly(checkOnly, check);
    // A compiler that crashed may leave a game file half written: only one that ended soundly is compared.
    if (check.differences.empty() && check.compiler.ran && check.compiler.wrote && check.gather.wrote &&
        check.gather.status == 0) {
        compareGameFiles(programs, folders.compiler / layout.compilerGame, folders.gather / layout.gatherGame,
                         check);
    }
    if (joined) compareJoins(*joined, folders.gather, check);
    // Kept apart from the differences, so severities that differ neither fail the run nor cause
    // the folder to be kept.
    check.soft = severityDifferences(check.compiler.diagnostics, check.gather.diagnostics);

    const fs::path kept = keep ? *keep / gameName(game) : fs::path();
    if (!check.differences.empty() && keep) {
        // Clears what an earlier run kept under this name; fs::copy would otherwise throw on the
        // first file that already exists.
        fs::remove_all(kept);
        fs::create_directories(kept.parent_path());
        fs::copy(check.folder, kept, fs::copy_options::recursive);
    }
    std::error_code ignored;
    fs::remove_all(check.folder, ignored);
    // The working folder is gone now, so the check names the kept copy instead. The path is empty
    // when the game agrees or nothing is kept, and Tally::add then prints no folder.
    check.folder = check.differences.empty() ? fs::path() : kept;
    return check;
}

}  // namespace differential
