#include "gather/cli/cli.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "compiler/compiler.hpp"
#include "gather/cli/options.hpp"
#include "gather/decide/outcome.hpp"
#include "gather/explain/explanations.hpp"
#include "gather/interruption.hpp"
#include "gather/judge/gathering.hpp"
#include "gather/map/game_map.hpp"
#include "gather/map/map_dot.hpp"
#include "gather/read/game_directory.hpp"
#include "gather/read/single_source.hpp"
#include "gather/shown_text.hpp"
#include "gather/write/file_set.hpp"
#include "gather/write/program_runner.hpp"

namespace gather {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHelp = R"(
Compiles an AGT game into the game file that AGT interpreters play (say,
gargoyle-free GAME.AGX), as an AGT compiler does, byte for byte.

Without SOURCE, it reads the object files that the designer and the finisher
wrote into the game's directory (the current one, or the one that -C names) and,
when it finds no error, writes there the four files that an AGT compiler reads
and the game file compiled from them:
  GAME.DAT  a VERB section for the verbs of the game's own, then game.inf,
            every room, every noun and every creature
  GAME.CMD  every command        GAME.MSG  every message
  GAME.TTL  the title            GAME.AGX  the game (unless --no-agx)
Files read, names compared without regard to case: NUMBER.dta rooms, NUMBER.non
nouns, cNUMBER.chr creatures, NUMBER.mes messages, NUMBER.cmd commands, game.inf,
game.ttl; the compiler takes rooms from 2, nouns and creatures from 3, messages
from 1, up to 32767. Other files are left alone.

With SOURCE, a game written as one source: NAME.AGT, or NAME.DAT with NAME.CMD
and NAME.MSG beside it (then NAME.STD or AGT.STD, NAME.TTL and NAME.INS, each
when there), it compiles the game as it stands into NAME.AGX beside it. A
SOURCE that is a directory is the game's directory.

It prints one line a finding, "file:line: error: message" (warning:, note:),
at the file and line of the source, then a summary. Errors, warnings and notes
are the compiler's, in its words (an error where it makes no game file, or
where it misreads the source and makes another game than the one written, a
warning where the game is made but will not do as written), and gather's own:
files missing, empty or named for another object, descriptions that the game
never shows, a maximum score that the points do not make, the verbs and
READABLE lines that gather declares for the compiler. When there is an error,
nothing is written. gather(1) tells them all.

)";

constexpr std::string_view kHelpAfterOptions = R"(
The game files and the map are written as one set: each first into a staging
folder of the run's own (.gather-set-XXXXXX), then, once its journal is on the
disk, all renamed over the old ones; when one of them cannot be written, no old
file is replaced. SIGINT, SIGTERM and SIGHUP wait while the files are renamed,
and before that end dot and remove what was staged; after a kill, the next run
finishes or undoes the set before anything else. One run at a time writes in a
directory. No file of the game is written over: GAME.TTL that is game.ttl
itself (on a disk that ignores case, such as FAT) is left as it is. An object
file that the designer holds open is waited on a moment, then is an error.
dot is ended after 30 seconds.

Exit status: 0 no error found (with --strict, no warning either), 1 errors
found (nothing written) or a file that could not be read or written, 2 bad
usage, 70 a failure of its own; ended by SIGINT, SIGTERM or SIGHUP, as that
signal ends a program. A missing or failing dot is no error.
)";

constexpr std::string_view kTitleFileName = kGameFileNames[3];
constexpr std::string_view kMapDot = "map.dot";
constexpr std::string_view kMapSvg = "map.svg";

// The text as one word of a shell command line: in single quotes unless it is made of letters, digits
// and / . _ - only.
std::string shellWord(const std::string& text) {
    const bool plain = !text.empty() && std::ranges::all_of(text, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 ||
               std::string_view("/._-").find(c) != std::string_view::npos;
    });
    if (plain) return text;
    std::string word = "'";
    for (const char c : text) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return word + "'";
}

/// What gather prints: each finding, with the file named as the author finds it, and its own lines, each
/// beginning with the name the program was started by; it counts the findings for the summary.
class Report {
  public:
    Report(std::ostream& out, std::string_view program, std::optional<fs::path> directory)
        : out_(out), program_(program), directory_(std::move(directory)) {}

    /// The file's name as the author finds it: in the directory that -C named.
    std::string shown(std::string_view file) const {
        return directory_ && !file.empty() ? (*directory_ / file).string() : std::string(file);
    }

    void finding(Finding finding) {
        ++counts_[static_cast<std::size_t>(finding.severity)];
        finding.file = shown(finding.file);
        out_ << formatFinding(finding, program_) << '\n';
    }

    /// A line of its own, with every control that the text holds (a folder's name, say) escaped.
    void line(std::string_view text) {
        out_ << printable(std::string(program_) + ": " + std::string(text)) << '\n';
    }
    /// A line that goes on the one before, indented.
    void indented(std::string_view text) { out_ << "  " << printable(text) << '\n'; }

    void summary(const Outcome& outcome) {
        line(counted(Severity::Error, "error", "errors") + ", " +
             counted(Severity::Warning, "warning", "warnings") + ", " +
             counted(Severity::Note, "note", "notes") + ": " + outcome.result);
    }

    /// Before another program writes to the same terminal.
    void flush() { out_.flush(); }

  private:
    std::string counted(Severity severity, std::string_view one, std::string_view many) const {
        const int count = counts_[static_cast<std::size_t>(severity)];
        return std::to_string(count) + " " + std::string(count == 1 ? one : many);
    }

    std::ostream& out_;
    std::string_view program_;
    std::optional<fs::path> directory_;
    std::array<int, 4> counts_{};
};

/// How the map's picture fared: drawn, no dot to draw it, or dot's failure.
struct MapPicture {
    bool drawn = false;
    bool noDot = false;
    std::optional<std::string> failure = {};
};

// Stages map.dot and, when dot is on the search path, the map.svg it draws from it: dot reads the staged
// map on its standard input and writes the picture to its standard output, so it opens no file by name.
MapPicture stageMap(FileSet& files, const GameMap& map, const RunSettings& settings, Report& report) {
    if (!files.stage(std::string(kMapDot), mapDot(map))) return {};
    const auto dot = findProgram("dot", settings.searchPath);
    if (!dot) return {.noDot = true};
    const fs::path* source = files.stagedPath(kMapDot);
    const int input = ::open(source->c_str(), O_RDONLY | O_CLOEXEC);
    if (input < 0) return {.failure = std::string("map.dot cannot be read back: ") + std::strerror(errno)};
    report.flush();  // dot's own messages come after the lines before it
    bool staged = false;
    auto failure = files.stageFilled(
        std::string(kMapSvg),
        [&](int output) {
            return runProgram(*dot, {"dot", "-Tsvg"},
                              {.input = input, .output = output, .timeLimit = settings.dotTimeLimit});
        },
        staged);
    ::close(input);
    return {.drawn = staged, .failure = std::move(failure)};
}

// Says what became of the map once the set of files is written.
void reportMap(const MapPicture& picture, Report& report) {
    const std::string dotName = report.shown(kMapDot);
    const std::string svgName = report.shown(kMapSvg);
    if (picture.drawn) return report.line("wrote " + dotName + " and " + svgName);
    if (picture.noDot) {
        report.line("wrote " + dotName +
                    "; Graphviz's dot is not on the PATH: to draw the map, install graphviz and run");
        return report.indented("dot -Tsvg " + shellWord(dotName) + " -o " + shellWord(svgName));
    }
    report.line("wrote " + dotName);
    if (picture.failure) {
        report.finding({.file = std::string(kMapDot),
                        .severity = Severity::Warning,
                        .message = "dot could not draw map.svg from it: " + *picture.failure});
    }
}

/// The game of a directory's files as gathered, with the map when the options ask for it, and its notes.
struct GatheredGame {
    Gathering gathering;
    std::optional<GameMap> map = {};
};

GatheredGame gatherDirectoryGame(const GameDirectory& read, const fs::path& directory,
                                 const Options& options) {
    auto storage = std::make_shared<std::deque<std::string>>();
    GatheredGame game{.gathering = gatherGame(read.files, includeFinder(directory, storage))};
    Gathering& gathering = game.gathering;
    gathering.findings.insert(gathering.findings.begin(), read.unread.begin(), read.unread.end());
    if (!read.unread.empty()) gathering.files.reset();  // a game with a file left out is not the game
    if (options.noAgx) gathering.agx.reset();
    if (options.map) {
        const std::string title = gathering.files ? gathering.files->text(3) : std::string();
        game.map = buildGameMap(gathering.compilation.model, gathering.compilation.files, title);
        const auto notes = mapNotes(*game.map);
        gathering.findings.insert(gathering.findings.end(), notes.begin(), notes.end());
    }
    return game;
}

void stageAgx(FileSet& files, const std::string& name, const compiler::AgxFile& agx) {
    files.stage(name, [&](const compiler::ByteSink& sink) { agx.write(sink); });
}

void stageGameFiles(FileSet& files, const GameFiles& game, const compiler::AgxFile* agx, bool titleInPlace) {
    for (std::size_t i = 0; i < kGameFileNames.size(); ++i) {
        if (!(titleInPlace && kGameFileNames[i] == kTitleFileName))
            files.stage(std::string(kGameFileNames[i]),
                        [&](const compiler::ByteSink& sink) { game.write(i, sink); });
    }
    if (agx != nullptr) stageAgx(files, std::string(kAgxFileName), *agx);
}

// The title's file as GAME.TTL too: one file under both names, on a disk that does not tell upper from
// lower case (or through a link); nothing when GAME.TTL is no title.
const SourceFile* titleInPlace(const GameDirectory& read, Folder& folder) {
    for (const SourceFile* file : read.filesUnder(kTitleFileName, folder)) {
        if (classifyFileName(file->name)->kind == FragmentKind::Title) return file;
    }
    return nullptr;
}

// The first name that the outcome would write over a file of the game, told as an error; nothing when there
// is none (GAME.TTL that is the title's own file is left as it is, and so is none).
std::optional<std::string> outputOnAnInput(const Outcome& outcome, const GameDirectory& read, Folder& folder,
                                           bool titleStays, Report& report) {
    std::vector<std::string_view> outputs;
    if (outcome.gameFiles) outputs.insert(outputs.end(), kGameFileNames.begin(), kGameFileNames.end());
    if (outcome.agx) outputs.push_back(kAgxFileName);
    if (outcome.map) outputs.insert(outputs.end(), {kMapDot, kMapSvg});
    for (const std::string_view name : outputs) {
        if (titleStays && name == kTitleFileName) continue;
        if (const auto inputs = read.filesUnder(name, folder); !inputs.empty()) {
            const SourceFile* input = inputs.front();
            report.finding({.file = std::string(name),
                            .message = "it is the same file as " + report.shown(input->name) +
                                       " (through a link, or on a disk that does not tell upper from lower "
                                       "case): gather writes nothing over a file of the game"});
            return std::string(name) + " is " + input->name + ", a file of the game";
        }
    }
    return std::nullopt;
}

// Brings the sets that runs stopped half way left in the directory (among the names `listed` there) to an
// end, and says so; false when one cannot be, and then nothing else is written. `recovered` says whether
// there was one.
bool recoverSets(const fs::path& directory, std::span<const std::string> listed, Report& report,
                 bool& recovered) {
    bool whole = true;
    const std::vector<InterruptedSet> sets = recoverInterruptedSets(directory, listed);
    recovered = !sets.empty();
    for (const InterruptedSet& set : sets) {
        std::string names;
        for (const std::string& name : set.names) names += (names.empty() ? "" : ", ") + name;
        const std::string stopped = "a run of gather before this one was stopped ";
        if (set.failure) {
            whole = false;
            report.finding({.message = stopped + "half way through writing " + names +
                                       ", and they cannot be brought to an end: " + *set.failure});
            continue;
        }
        std::string message;
        switch (set.fate) {
            case InterruptedSet::Fate::Removed:
                message =
                    "before it replaced any file: what it had staged is removed, and the files stand "
                    "as they were";
                break;
            case InterruptedSet::Fate::Finished:
                message = "while it put its files in place: now they all are (" + names + ")";
                break;
            case InterruptedSet::Fate::Undone:
                message = "while it put the old files back after a failure: now they all are (" + names + ")";
                break;
        }
        report.finding({.severity = Severity::Note, .message = stopped + message});
    }
    return whole;
}

// Says that a signal stopped the run before it wrote anything; false when none came.
bool stoppedBySignal(Report& report) {
    const int signal = interruption();
    if (signal == 0) return false;
    report.line("stopped by signal " + std::to_string(signal) + " (" + ::strsignal(signal) +
                "): nothing written, and what was staged is removed");
    return true;
}

// Notes what stays as it was among the files that the outcome writes: GAME.TTL that is the title's own
// file, and a GAME.AGX from before that is not compiled anew.
void noteFilesLeftAsTheyAre(const Outcome& outcome, const GameDirectory& read, const SourceFile* title,
                            Report& report) {
    if (title != nullptr) {
        report.finding({.file = std::string(kTitleFileName),
                        .severity = Severity::Note,
                        .message = "left as it is: it is the same file as " + report.shown(title->name) +
                                   " (on a disk that does not tell upper from lower case, or through a "
                                   "link), and so holds the title already"});
    }
    if (!outcome.agx && std::ranges::find(read.names, kAgxFileName) != read.names.end()) {
        report.finding(
            {.file = std::string(kAgxFileName),
             .severity = Severity::Note,
             .message = "not written anew: this GAME.AGX is from before, not the game of these files"});
    }
}

// Writes what `stage` stages and the map as one set, and the summary: the exit status.
int writeSet(const fs::path& directory, const std::function<void(FileSet&)>& stage,
             const std::optional<GameMap>& map, Outcome outcome, const RunSettings& settings,
             Report& report) {
    if (stoppedBySignal(report)) return kErrors;
    FileSet files(directory);
    stage(files);
    MapPicture picture;
    if (map) picture = stageMap(files, *map, settings, report);
    if (stoppedBySignal(report)) return kErrors;
    if (files.commit()) {
        if (map) reportMap(picture, report);
    } else {
        const WriteFailure& failure = *files.failure();
        report.finding({.file = failure.file, .message = "cannot write it: " + failure.reason});
        outcome = notWritten(failure.halfReplaced
                                 ? failure.file +
                                       " could not be written, nor the old files put back: the next "
                                       "run of gather brings them to an end"
                                 : failure.file + " could not be written, so no file was replaced");
    }
    report.summary(outcome);
    return outcome.status;
}

// One run at a time in a directory: a set found half written is then one that a run left when it was
// stopped, and is brought to an end before anything else (`recovered`: the directory's names changed).
// False when the run goes no further.
bool readyToWrite(const fs::path& directory, std::span<const std::string> names, Report& report,
                  bool& recovered) {
    if (stoppedBySignal(report)) return false;
    if (!recoverSets(directory, names, report, recovered)) {
        report.summary(notWritten("the files of a run stopped half way are not brought to an end"));
        return false;
    }
    return true;
}

int gatherDirectory(const Options& options, const RunSettings& settings, std::ostream& out) {
    const fs::path directory = options.directory.value_or(".");
    Report report(out, settings.program,
                  options.directory ? std::optional<fs::path>(directory) : std::nullopt);

    // One run at a time in a directory: a set found half written is then one that a run left when it was
    // stopped, and is brought to an end before anything else.
    const FolderLock lock(directory, [&] {
        report.line("waiting for the run of gather that is writing in " + directory.string() + " to end");
        report.flush();
    });
    DiskFolder folder(directory, settings.lockWait);
    std::string failure;
    auto names = folder.names(failure);
    bool recovered = false;
    if (!readyToWrite(directory, names ? *names : std::vector<std::string>(), report, recovered))
        return kErrors;
    if (recovered) names = folder.names(failure);
    if (!names) {
        report.finding({.message = "cannot read the directory " + directory.string() + ": " + failure});
        return kErrors;
    }
    const GameDirectory read = readGameDirectory(folder, std::move(*names));
    // A half-written object is no object of the game: nothing is checked until it is whole.
    if (!read.busy.empty()) {
        for (const Finding& finding : read.busy) report.finding(finding);
        report.summary(notWritten(read.busy.front().file + " is being written"));
        return kErrors;
    }
    const GatheredGame game = gatherDirectoryGame(read, directory, options);
    const Gathering& gathering = game.gathering;
    for (const Finding& finding : gathering.findings) report.finding(finding);

    const SourceFile* title = titleInPlace(read, folder);
    const bool titleStays = title != nullptr;
    Outcome outcome = decideOutcome({.errors = gathering.count(Severity::Error),
                                     .warnings = gathering.count(Severity::Warning),
                                     .gameMade = gathering.files.has_value(),
                                     .agx = gathering.agx.has_value(),
                                     .titleInPlace = titleStays,
                                     .counts = gathering.counts},
                                    options);
    if (outcome.gameFiles) noteFilesLeftAsTheyAre(outcome, read, title, report);
    if (const auto refused = outputOnAnInput(outcome, read, folder, titleStays, report)) {
        outcome = notWritten(*refused);
        report.summary(outcome);
        return outcome.status;
    }
    const auto stage = [&](FileSet& files) {
        if (outcome.gameFiles)
            stageGameFiles(files, *gathering.files, outcome.agx ? &*gathering.agx : nullptr, titleStays);
    };
    return writeSet(directory, stage, game.map, outcome, settings, report);
}

GatheredCounts countsOf(const compiler::GameModel& model) {
    GatheredCounts counts{.rooms = static_cast<int>(model.rooms.size()),
                          .messages = model.messages,
                          .commands = model.commands};
    for (const auto& thing : model.things)
        ++(thing.kind == language::ObjectKind::Noun ? counts.nouns : counts.creatures);
    return counts;
}

// Compiles a game written as one source into NAME.AGX beside it.
int gatherSingleSource(const Options& options, const RunSettings& settings, std::ostream& out) {
    const fs::path path(*options.source);
    const SingleSource game = readSingleSource(path);
    Report report(out, settings.program,
                  path.has_parent_path() ? std::optional<fs::path>(game.directory) : std::nullopt);
    if (game.failure) {
        report.finding({.message = "cannot read the game " + path.string() + ": " + *game.failure});
        return kErrors;
    }
    const FolderLock lock(game.directory, [&] {
        report.line("waiting for the run of gather that is writing in " + game.directory.string() +
                    " to end");
        report.flush();
    });
    bool recovered = false;
    if (!readyToWrite(game.directory, game.names, report, recovered)) return kErrors;
    for (const Finding& finding : game.unread) report.finding(finding);
    const compiler::Compilation compiled = compiler::compile(game.source);
    std::vector<Finding> findings;
    for (const compiler::Diagnostic& diagnostic : compiled.diagnostics)
        findings.push_back(findingOf(diagnostic));
    explainGame(compiled, findings);
    putInReportOrder(findings, compiled.files);
    std::optional<GameMap> map;
    if (options.map) {
        map = buildGameMap(compiled.model, compiled.files,
                           game.source.title ? game.source.title->bytes : std::string_view());
        const auto notes = mapNotes(*map);
        findings.insert(findings.end(), notes.begin(), notes.end());
    }
    int errors = static_cast<int>(game.unread.size());
    int warnings = 0;
    for (const Finding& finding : findings) {
        errors += finding.severity == Severity::Error ? 1 : 0;
        warnings += finding.severity == Severity::Warning ? 1 : 0;
        report.finding(finding);
    }
    Outcome outcome = decideSourceOutcome({.errors = errors,
                                           .warnings = warnings,
                                           .gameMade = game.unread.empty(),
                                           .agx = compiled.agx.has_value(),
                                           .counts = countsOf(compiled.model)},
                                          options, game.agxName);
    const auto stage = [&](FileSet& files) {
        if (outcome.agx) stageAgx(files, game.agxName, *compiled.agx);
    };
    return writeSet(game.directory, stage, map, outcome, settings, report);
}

// Shows what an AGX file holds, block by block.
int dumpAgxFile(const std::string& file, const RunSettings& settings, std::ostream& out) {
    Report report(out, settings.program, std::nullopt);
    const FileBytes read = readRegularFile(file);
    if (read.problem) {
        report.finding({.file = file, .message = *read.problem});
        return kErrors;
    }
    if (const auto problem = compiler::whyNoAgxFile(read.bytes)) {
        report.finding({.file = file, .message = "not an AGX game file: " + *problem});
        return kErrors;
    }
    out << compiler::dumpAgx(read.bytes);
    return kClean;
}

}  // namespace

int runGather(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err,
              const RunSettings& settings) {
    std::string problem;
    auto options = parseOptions(arguments, problem);
    const std::string_view program = settings.program;
    if (!options) {
        err << program << ": " << problem << "\nTry '" << program << " --help' for more information.\n";
        return kBadUsage;
    }
    if (options->help) {
        out << usage(program) << kHelp << optionsHelp() << kHelpAfterOptions;
        return kClean;
    }
    if (options->version) {
        out << program << " " << GATHER_VERSION << '\n';
        return kClean;
    }
    if (options->dumpAgx) return dumpAgxFile(*options->dumpAgx, settings, out);
    int status = kErrors;
    Options given = *options;
    std::error_code notFolder;
    if (given.source && fs::is_directory(*given.source, notFolder)) {
        given.directory = given.source;
        given.source.reset();
    }
    options = given;
    {
        const InterruptionCatcher catcher;
        status = options->source ? gatherSingleSource(*options, settings, out)
                                 : gatherDirectory(*options, settings, out);
    }
    // What it staged is removed by now, and the set in place whole: the signal ends it as it would have.
    out.flush();
    endIfInterrupted();
    return status;
}

}  // namespace gather
