#include "gather/cli.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "gather/file_set.hpp"
#include "gather/game.hpp"
#include "gather/game_directory.hpp"
#include "gather/game_map.hpp"
#include "gather/map_dot.hpp"
#include "gather/options.hpp"
#include "gather/outcome.hpp"
#include "gather/program_runner.hpp"

namespace gather {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHelp = R"(
Checks the object files that the designer and the finisher wrote into a game's
directory (the current one unless -C names another) and, when it finds no error,
writes there the four files that an AGT compiler reads:
  GAME.DAT  a VERB section when the game has verbs of its own, then game.inf,
            every room, every noun and every creature
  GAME.CMD  every command
  GAME.MSG  every message
  GAME.TTL  the title: the lines of game.ttl
The lines of each file are copied byte for byte (code page 437) with CR LF line
ends; the objects of a kind go in the order of their numbers, each followed by
an empty line (the title excepted). When there is an error nothing is written.

Files read, their names compared without regard to case as DOS compares them:
  NUMBER.dta   rooms, 2-199           NUMBER.non   nouns, 200-299
  cNUMBER.chr  creatures, 300-399     NUMBER.mes   messages, 1-250
  NUMBER.cmd   commands (any number: it only puts them in order)
  game.inf     the finisher's game information
  game.ttl     the title
NUMBER should be made of digits (abc.non is a warning); 12.dta and 012.dta are
two files for room 12, a warning too. Other files, and the four game files
that gather writes, are left alone.

Errors and warnings are those of an AGT compiler. An error is what the
compiler refuses, so that it makes no game, or a block left open, which the
compiler would read on into the next object: a file without its END_ROOM,
END_NOUN, END_CREATURE, END_MESSAGE, END_COMMAND or the END_ line of a
description block; a first line that is not the object's keyword and number;
a command without its COMMAND line; a token that is none of AGT's; NOT before
an action, OR straight after OR or NOT or before an action, a NOT or OR with no
condition after it; a range from high to low (RandomMessage 2 1); a command
header that the compiler cannot read. A warning is what the compiler takes
but the game will not do as written: a reference to a room, noun, creature,
message or question that the game lacks (exits, SPECIAL, LIGHT, KEY, LOCATION,
WEAPON, the arguments of tokens, STARTING_ROOM, RESURRECTION_ROOM); a number
outside the classic ranges (those above, questions 1-25, flags 1-255, counters
and variables 0-50) or outside -32768..32767, since AGT keeps numbers in 16
bits; an argument missing or too many, or a word where a number belongs; more
than 30 cells in a command, the classic compiler's limit; a token after
WinGame, EndGame, QuitThisCMD, QuitAllCMDs or RedirectTo; OR first or after an
action; NOT NOT; unknown keywords and stray lines; an object file with nothing
in it; empty names, adjectives and one-line descriptions; no game.inf or
game.ttl, a room without ROOM_DESCR, a
noun or creature without its description, a PUSHABLE, PULLABLE, PLAYABLE or
TURNABLE noun without its block. With --strict, warnings count as errors.
Notes say what gather did for the compiler.

Headers: gather reads each COMMAND line, and the command after RedirectTo, as
the compiler does: [CREATURE ,] VERB [NOUN] [PREPOSITION] [NOUN]. The verb is
one of AGT's built-in verbs and synonyms, ANY, or a verb of the game's own: a
first word that is none of AGT's gives the game a dummy verb, and GAME.DAT
then begins with a VERB section that declares each such verb (DUMMY_VERB1 rub,
DUMMY_VERB2 ...), in the order of the commands; AGT has fifty. A noun is ANY,
a number, the name of a noun or creature with its own adjective or none, or
another word of the game's dictionary: the names, adjectives and synonyms of
its nouns and creatures, its verbs, and AGT's own words (door, it, all ...).
The, a, an and my are skipped; "in to" reads as into and "out of" as from.

READ descriptions: a noun whose file has a TEXT block but no READABLE line
gets READABLE in GAME.DAT, before its END_NOUN, so that the game shows the
description; the noun's file stays as it is.

It prints one line a finding, "file:line: error: message" (warning:, note:),
then a summary.

Map: with --map gather also writes map.dot there, a Graphviz graph of the
rooms, whatever it finds. A room shows its number, its name and its nouns and
creatures, a light source followed by (light); the starting room has a double
border, a room that needs light is grey, and a room that an exit leads to but
that has no file is dashed. An arrow is an exit, labelled with its direction;
an arrow with two heads is a pair of opposite exits between two rooms; a
dashed arrow is a special, labelled with its magic word or its verb and key
noun. When Graphviz's dot is on the PATH, gather runs it to draw map.svg;
otherwise it says how: dot -Tsvg map.dot -o map.svg. With --map it also notes
each exit whose room has no exit back in the opposite direction (one-way), and
each room that the starting room cannot reach through exits and specials.

)";

constexpr std::string_view kHelpAfterOptions = R"(
The game files and the map are written as one set: each first to a new file of
a name of its own, then all renamed over the old ones; when one of them cannot
be written, no old file is replaced. dot is ended after 30 seconds.

Exit status: 0 no error found (with --strict, no warning either), 1 errors
found (nothing written) or a file that could not be written, 2 bad usage. A
missing or failing dot is no error.
)";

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

    void line(std::string_view text) { out_ << program_ << ": " << text << '\n'; }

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
        return report.line(
            "wrote " + dotName +
            "; Graphviz's dot is not on the PATH: to draw the map, install graphviz and run\n  "
            "dot -Tsvg " +
            shellWord(dotName) + " -o " + shellWord(svgName));
    }
    report.line("wrote " + dotName);
    if (picture.failure) {
        report.finding({.file = std::string(kMapDot),
                        .severity = Severity::Warning,
                        .message = "dot could not draw map.svg from it: " + *picture.failure});
    }
}

int gatherDirectory(const Options& options, const RunSettings& settings, std::ostream& out) {
    const fs::path directory = options.directory.value_or(".");
    Report report(out, settings.program,
                  options.directory ? std::optional<fs::path>(directory) : std::nullopt);

    const GameDirectory read = readGameDirectory(directory);
    if (read.failure) {
        report.finding({.message = "cannot read the directory " + directory.string() + ": " + *read.failure});
        return kErrors;
    }
    Gathering gathering = gatherGame(read.files);
    gathering.findings.insert(gathering.findings.begin(), read.unread.begin(), read.unread.end());
    if (!read.unread.empty()) gathering.files.reset();  // a game with a file left out is not the game
    std::optional<GameMap> map;
    if (options.map) {
        map = buildGameMap(gathering.fragments);
        const auto notes = mapNotes(*map);
        gathering.findings.insert(gathering.findings.end(), notes.begin(), notes.end());
    }
    for (const Finding& finding : gathering.findings) report.finding(finding);

    Outcome outcome = decideOutcome({.errors = gathering.count(Severity::Error),
                                     .warnings = gathering.count(Severity::Warning),
                                     .gameMade = gathering.files.has_value(),
                                     .counts = gathering.counts},
                                    options);
    FileSet files(directory);
    if (outcome.gameFiles) {
        const std::string_view contents[] = {gathering.files->data, gathering.files->commands,
                                             gathering.files->messages, gathering.files->title};
        for (std::size_t i = 0; i < kGameFileNames.size(); ++i) {
            files.stage(std::string(kGameFileNames[i]), contents[i]);
        }
    }
    MapPicture picture;
    if (map) picture = stageMap(files, *map, settings, report);
    if (files.commit()) {
        if (map) reportMap(picture, report);
    } else {
        const WriteFailure& failure = *files.failure();
        report.finding({.file = failure.file, .message = "cannot write it: " + failure.reason});
        outcome = notWritten(failure.file + " could not be written, so no file was replaced");
    }
    report.summary(outcome);
    return outcome.status;
}

}  // namespace

int runGather(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err,
              const RunSettings& settings) {
    std::string problem;
    const auto options = parseOptions(arguments, problem);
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
    return gatherDirectory(*options, settings, out);
}

}  // namespace gather
