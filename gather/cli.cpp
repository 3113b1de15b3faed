/*
 * Runs the gather command from its arguments to its exit status. The arguments become an Options,
 * and then either the help or version text is printed, or the directory's object files are read
 * into memory and handed to gatherGame as a whole. The findings are printed first, then the map is
 * drawn if asked for, and one summary line comes last, in step with whether the four game files
 * were written. Files are written under a temporary name and renamed into place. Failures travel
 * as optional strings, where empty means success, and become findings near the point where they
 * are known.
 */
#include "gather/cli.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "gather/game.hpp"
#include "gather/game_map.hpp"
#include "gather/map_dot.hpp"
#include "gather/program_runner.hpp"

namespace gather {
namespace {

namespace fs = std::filesystem;

// The usage lines, with the name the program was started by, come before the rest of the help.
std::string usage(std::string_view program) {
    const std::string name(program);
    // One space more than the name, so that the second line of options starts below the first.
    // With the name "gather" this gives 7 spaces, which with the 7 in the literal below make 14,
    // the width of "Usage: gather ".
    const std::string indent(name.size() + 1, ' ');
    return "Usage: " + name + " [--check] [--strict] [--map]\n       " + indent +
           "[-C DIRECTORY | --directory=DIRECTORY]\n       " + name + " --help | --version\n";
}

// The raw string starts with the line break after its opening bracket, which leaves an empty line
// between the usage lines and this text. It is printed as it stands: the limits and rules in it
// are typed by hand and do not follow a change in the code that applies them.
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
NUMBER should be made of digits (abc.non is a warning); the compiler knows an
object by the number of its first line (ROOM 12), so 12.dta and 012.dta that
both hold ROOM 12 are an error. Other files, and the four game files that
gather writes, are left alone.

Errors and warnings are those of an AGT compiler, and gather reads the files
as it does: any line beginning with END_ closes a block, a line beginning
with # is a directive even in a text, comments (! ; * >) are left out of
keyword lines, and a number is read from its first digit, with no sign.
An error is where the compiler refuses the game or misreads it, so
that it makes no game or not the game written; nothing is then written:
  - a block that its file leaves open (no END_ROOM, END_NOUN, END_CREATURE,
    END_MESSAGE, END_COMMAND or END_ line of a description): the compiler
    reads the next object into it; a first line that is not the object's
    keyword and number; a command without its COMMAND line
  - an exit or SPECIAL with no room number: the compiler takes the room's
    own lines for the exit's message; a name, adjective or one-line
    description beginning with END_, which closes the object there, or a name
    or adjective beginning with a comment character, which it skips
  - no digit where a number belongs (SIZE big; POINTS, LOCATION, KEY, LIGHT,
    WEAPON, ROOM, MESSAGE, the game.inf lines, a description's number):
    Expected label or number, found nothing; it names the question to answer
    again; SCORE_OPTION above 8, STATUS_OPTION above 5
  - a number declared twice (Duplicate ROOM/NOUN/CREATURE definition,
    Duplicate description: also a description block given twice for one
    object, and two rooms whose specials lead to one room, each with its
    SPECIAL block); rooms not all below the nouns, nouns not all below the
    creatures; a kind whose numbers span 1000; a number above 32767; room 0
    or 1, MESSAGE 0, a noun or creature below 3 or from 32767 on
  - ROOM_SYNONYMS beginning with no verb of the game; a [label] in a keyword
    line that no #define gives; a bare #define; #include without a name;
    #comment without #end_comment
  - a token that the compiler does not know; NOT before an action, OR
    straight after OR or NOT or before an action, a NOT or OR with no
    condition after it; a range from high to low as the compiler stores its
    ends, in 16 bits and with an end that the game lacks replaced (a room by
    the first room, a message by 0: RandomMessage 1 150 without message 150);
    a command header that the compiler cannot read; more than fifty verbs of
    the game's own
A warning is what the compiler takes but the game will not do as written:
  - a reference to a room, noun, creature, message or question that the game
    lacks (exits, SPECIAL, LIGHT, KEY, LOCATION, WEAPON, the arguments of
    tokens, STARTING_ROOM, RESURRECTION_ROOM); a number outside the classic
    ranges (those above, questions 1-25, flags 1-255, counters and variables
    0-50) or outside -32768..32767, since AGT keeps numbers in 16 bits; a
    number that the compiler reads otherwise ("-5" is 5, "1.5" is 1)
  - an argument missing or too many, or a word where a number belongs; more
    than 30 cells in a command, the classic compiler's limit; a token of later
    AGT versions, which the classic compiler does not know; a token after
    WinGame, EndGame, QuitThisCMD, QuitAllCMDs or RedirectTo; OR first or
    after an action; NOT NOT
  - an END_ line of another name (Nonstandard section end directive), which
    closes its block there; a line beginning with # in a text, which is no
    line of it; a directive that the compiler does not know; an #include,
    whose file gather does not see; a label that a #define gives; a
    description whose number names no object, which the compiler puts on the
    kind's first object, where another stands
  - unknown keywords and stray lines; an object file with nothing in it, or
    with blank lines only; empty names, adjectives and one-line descriptions;
    a file named for another number; no game.inf or game.ttl; a room without
    ROOM_DESCR; a noun or creature without its description; a PUSHABLE,
    PULLABLE, PLAYABLE or TURNABLE noun without its block, and a PUSH, PULL,
    PLAY or TURN description without its flag, which the game never shows
  - a line ending CR CR LF, a stray CR, a NUL or another control character
    in a line; findings show them escaped (\x1b, \r), never as they are
With --strict, warnings count as errors. Notes say what gather did for the
compiler: the dummy verbs it declares, the READABLE lines it adds, the line
ends of CR alone that it makes CR LF.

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

Options:
  --check                    check only: write no game files (--map still
                             writes the map)
  --strict                   warnings count as errors: with one, nothing is
                             written and the exit status is 1
  --map                      also write the map: map.dot, and map.svg when
                             Graphviz's dot is installed
  -C DIRECTORY, --directory=DIRECTORY
                             the game's directory
  --help                     show this text
  --version                  show the version

Exit status: 0 no error found (with --strict, no warning either), 1 errors
found (nothing written) or a file that could not be written, 2 bad usage. A
missing or failing dot is no error.
)";

// Both names serve three times: for the path written, for the name shown in messages and, for
// map.dot, as the file of a finding.
constexpr std::string_view kMapDot = "map.dot";
constexpr std::string_view kMapSvg = "map.svg";

// What the command line asked for. The flags are independent here; which one wins when several are
// set is decided by the order of the tests in runGather and gatherDirectory.
struct Options {
    bool check = false;
    bool strict = false;
    bool map = false;
    bool help = false;
    bool version = false;
    // Empty when no directory was named. This is kept apart from "." because the report then shows
    // bare file names, while a named directory is put in front of them. After parseOptions it
    // never holds an empty string.
    std::optional<std::string> directory;
};

/// The options, or the reason why they are bad.
std::optional<Options> parseOptions(std::span<const std::string_view> arguments, std::string& problem) {
    // The whole list is read before anything is done, so a bad argument spoils the run even after
    // --help. A repeated option is no error, and of several directories the last one counts.
    Options options;
    constexpr std::string_view kDirectoryOption = "--directory=";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--check") {
            options.check = true;
        } else if (argument == "--strict") {
            options.strict = true;
        } else if (argument == "--map") {
            options.map = true;
        } else if (argument == "--help") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "-C" || argument == "--directory") {
            // The directory is the next argument, so there must be one. It is taken whatever it
            // looks like: "-C --check" names a directory called --check and does not set the check
            // flag.
            if (i + 1 == arguments.size()) {
                problem = "option " + std::string(argument) + " needs a directory";
                return std::nullopt;
            }
            // Stepping i here keeps the loop from reading the directory's name as an option of its
            // own.
            options.directory = std::string(arguments[++i]);
        } else if (argument.starts_with(kDirectoryOption)) {
            // With nothing after the equals sign this stores an empty string, which the test after
            // the loop refuses.
            options.directory = std::string(argument.substr(kDirectoryOption.size()));
        } else {
            // A leading dash decides the wording: -x gives "unknown option '-x'", while games
            // gives "unexpected argument 'games'". The quote is made a std::string because two
            // plain character pointers cannot be added.
            problem = (argument.starts_with('-') ? "unknown option " : "unexpected argument ") +
                      std::string("'") + std::string(argument) + "'";
            return std::nullopt;
        }
    }
    // Tested once after the loop, so that it covers both ways of naming the directory. Only the
    // name that counts in the end is looked at.
    if (options.directory && options.directory->empty()) {
        problem = "the directory's name is empty";
        return std::nullopt;
    }
    return options;
}

std::string systemError(const std::error_code& error) {
    return error.message();
}

/// The object files of the directory with their bytes; the files that cannot be read as findings.
std::optional<std::vector<SourceFile>> readDirectory(const fs::path& directory,
                                                     std::vector<Finding>& problems, std::string& failure) {
    // With an error code the iterator reports a missing or closed directory here instead of
    // throwing. That failure ends the reading and goes into `failure`; trouble with a single file
    // goes into `problems` and the reading goes on.
    std::error_code error;
    fs::directory_iterator entries(directory, error);
    if (error) {
        failure = systemError(error);
        return std::nullopt;
    }
    std::vector<SourceFile> files;
    // The standard library gives the entries in no set order, so the files returned have none
    // either.
    for (const fs::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        // This comes first so that entries with other names are passed over in silence, whatever
        // they are. Only a name that gather knows can lead to a finding.
        if (!classifyFileName(name)) continue;
        // Links are followed, so a link to a regular file is read like the file itself. A folder
        // under an object file's name, or a link that leads nowhere, becomes a finding.
        if (!entry.is_regular_file(error)) {
            problems.push_back({.file = name, .message = "not a file that can be read"});
            continue;
        }
        // Binary mode keeps the line ends and control characters as they are on disk, since the
        // game files are to hold the same bytes.
        std::ifstream in(entry.path(), std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // A file that could not be opened gives no bytes above, just like an empty one. The
        // stream's state tells them apart: the failed opening leaves it neither good nor at its
        // end, while an empty file passes on with empty bytes.
        if (!in.good() && !in.eof()) {
            problems.push_back(
                {.file = name, .message = std::string("cannot read the file: ") + std::strerror(errno)});
            continue;
        }
        files.push_back({.name = name, .bytes = std::move(bytes)});
    }
    return files;
}

/// Writes one game file through a new file renamed over the old, so that a failure leaves the old one.
std::optional<std::string> writeFile(const fs::path& path, std::string_view bytes) {
    // The suffix is added to the file name itself, so GAME.DAT is first written as GAME.DAT.new.
    // Both names lie in the same directory, which lets the rename replace the old file in one
    // step. The result is empty on success and the reason on failure.
    fs::path fresh = path;
    fresh += ".new";
    {
        std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes what the stream still buffers, so an error such as a full disk shows in
        // the test below. Without it the rename could put a short file over a good one.
        out.close();
        if (!out) {
            // Copied before the remove, which may change errno.
            const std::string reason = std::strerror(errno);
            std::error_code ignored;
            fs::remove(fresh, ignored);
            return reason;
        }
    }
    std::error_code error;
    fs::rename(fresh, path, error);
    if (!error) return std::nullopt;
    // A second error code, because remove would overwrite the one that holds the rename's reason.
    std::error_code ignored;
    fs::remove(fresh, ignored);
    return systemError(error);
}

// Only a count of exactly 1 takes the singular: "0 errors", "1 error", "2 errors".
std::string counted(int count, std::string_view one, std::string_view many) {
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

// Counts at the moment of the call, so it has to come after the last finding that the summary
// should include.
std::string tally(const Gathering& gathering) {
    return counted(gathering.count(Severity::Error), "error", "errors") + ", " +
           counted(gathering.count(Severity::Warning), "warning", "warnings") + ", " +
           counted(gathering.count(Severity::Note), "note", "notes");
}

std::string objectsGathered(const GatheredCounts& counts) {
    return counted(counts.rooms, "room", "rooms") + ", " + counted(counts.nouns, "noun", "nouns") + ", " +
           counted(counts.creatures, "creature", "creatures") + ", " +
           counted(counts.messages, "message", "messages") + ", " +
           counted(counts.commands, "command", "commands");
}

// Writes the four game files; false, with the failures as findings, when one cannot be written.
bool writeGameFiles(const fs::path& directory, const GameFiles& files, std::vector<Finding>& failures) {
    // Paired with kGameFileNames by index. A change to the order or the number of the names needs
    // the same change here, or contents end up under the wrong name.
    const std::string_view contents[] = {files.data, files.commands, files.messages, files.title};
    for (std::size_t i = 0; i < kGameFileNames.size(); ++i) {
        // A failure does not stop the loop: each file is replaced on its own, and each one that
        // fails gets its own finding and keeps its old contents.
        if (auto failure = writeFile(directory / kGameFileNames[i], contents[i])) {
            failures.push_back(
                {.file = std::string(kGameFileNames[i]), .message = "cannot write it: " + *failure});
        }
    }
    // This stands for success only if the caller passes an empty vector.
    return failures.empty();
}

// The text as one word of a shell command line: in single quotes unless it is made of letters, digits
// and / . _ - only.
std::string shellWord(const std::string& text) {
    // An empty text is not plain, so that it comes out as '' and still counts as a word. The cast
    // is needed because isalnum is undefined for the negative values that a char above 127 can
    // have.
    const bool plain = !text.empty() && std::ranges::all_of(text, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 ||
               std::string_view("/._-").find(c) != std::string_view::npos;
    });
    if (plain) return text;
    std::string word = "'";
    // Nothing can be escaped inside single quotes, so a quote in the text closes them, adds an
    // escaped quote and opens them again: it's becomes 'it'\''s'.
    for (const char c : text) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return word + "'";
}

// Writes map.dot and, when dot is on the search path, has it draw map.svg through a new file renamed
// over the old; says what it wrote. Returns what failed: map.dot not written (an error), dot failing (a
// warning). `shown` is the directory as the report names it.
std::vector<Finding> drawMap(const fs::path& directory, const fs::path& shown, const GameMap& map,
                             std::string_view searchPath, std::ostream& out) {
    // Names for the messages only; the writing below uses `directory`. With an empty `shown` they
    // are just map.dot and map.svg, without a leading "./".
    const std::string dotName = (shown / kMapDot).string();
    const std::string svgName = (shown / kMapSvg).string();
    // Written before dot is looked for, so that map.dot is there even when it cannot be drawn. If
    // it fails there is nothing to draw, and an older map.svg stays as it was.
    if (auto failure = writeFile(directory / kMapDot, mapDot(map))) {
        return {{.file = std::string(kMapDot), .message = "cannot write it: " + *failure}};
    }
    const auto dot = findProgram("dot", searchPath);
    if (!dot) {
        // The missing program is told as plain text and not as a finding, so it changes neither
        // the counts nor the exit status.
        out << "gather: wrote " << dotName
            << "; Graphviz's dot is not on the PATH: to draw the map, install graphviz and run\n  dot -Tsvg "
            << shellWord(dotName) << " -o " << shellWord(svgName) << "\n";
        return {};
    }
    fs::path fresh = directory / kMapSvg;
    fresh += ".new";
    std::error_code error;
    // The first entry is the program's own name, as a program expects it in its argument list. The
    // paths are made absolute so that a directory whose name begins with a dash is not read by dot
    // as an option. They go to dot without the quoting of shellWord, which is for the printed
    // command.
    const std::vector<std::string> arguments = {"dot", "-Tsvg", fs::absolute(directory / kMapDot, error),
                                                "-o", fs::absolute(fresh, error)};
    out.flush();  // dot's own messages come after the lines before it
    auto failure = runProgram(*dot, arguments);
    if (!failure) {
        // The rename also catches a run that reported no failure but left no file: there is then
        // nothing to rename, and that becomes the failure.
        fs::rename(fresh, directory / kMapSvg, error);
        if (error) failure = "map.svg cannot be written: " + systemError(error);
    }
    // A test of its own and not an else, because the rename above can set `failure` after dot
    // itself succeeded.
    if (failure) {
        // Clears away a half-drawn file. Removing one that does not exist is no error, and `error`
        // may be reused since its text is already in `failure`.
        fs::remove(fresh, error);
        out << "gather: wrote " << dotName << "\n";
        return {{.file = std::string(kMapDot),
                 .severity = Severity::Warning,
                 .message = "dot could not draw map.svg from it: " + *failure}};
    }
    out << "gather: wrote " << dotName << " and " << svgName << "\n";
    return {};
}

int gatherDirectory(const Options& options, std::string_view searchPath, std::ostream& out) {
    const fs::path directory = options.directory.value_or(".");
    // With -C games the file 12.dta is shown as games/12.dta. A finding about the game as a whole
    // has no file and must keep the empty name, since joining it would show the directory as if it
    // were the file.
    const auto shownName = [&](const std::string& file) {
        return options.directory && !file.empty() ? (directory / file).string() : file;
    };
    // Takes the finding by value, so that the longer name is only printed and the stored findings
    // keep their plain file names.
    const auto print = [&](Finding finding) {
        finding.file = shownName(finding.file);
        out << formatFinding(finding) << '\n';
    };

    std::vector<Finding> unread;
    std::string failure;
    const auto files = readDirectory(directory, unread, failure);
    if (!files) {
        // The report ends here without a summary line, and the status is that of errors, not of
        // bad usage.
        print({.message = "cannot read the directory " + directory.string() + ": " + failure});
        return kErrors;
    }
    Gathering gathering = gatherGame(*files);
    // Put in front, so that the files which could not be read are reported before what gatherGame
    // found without them.
    gathering.findings.insert(gathering.findings.begin(), unread.begin(), unread.end());
    if (!unread.empty()) gathering.files.reset();  // a game with a file left out is not the game
    std::optional<GameMap> map;
    if (options.map) {
        // Built from the fragments and not from the game files, so that a game with errors still
        // gets its map.
        map = buildGameMap(gathering.fragments);
        const auto notes = mapNotes(*map);
        gathering.findings.insert(gathering.findings.end(), notes.begin(), notes.end());
    }
    // Printed before the map is drawn, so that these lines come ahead of what drawMap and dot say.
    // The map's own failures therefore need a print of their own below.
    for (const Finding& finding : gathering.findings) print(finding);
    // The game's own warnings, not a failing dot's.
    const bool strictRefusal = options.strict && gathering.count(Severity::Warning) > 0;
    if (map) {
        const auto failures =
            drawMap(directory, options.directory ? directory : fs::path(), *map, searchPath, out);
        for (const Finding& finding : failures) print(finding);
        // Added after they were printed, so that the summary and the status count them too.
        gathering.findings.insert(gathering.findings.end(), failures.begin(), failures.end());
    }
    // With the game files made, an error now is the map's alone: it does not keep them unwritten.
    const int status = gathering.count(Severity::Error) == 0 ? kClean : kErrors;

    // The counts are fixed here, after the map's findings have joined. Failures to write the game
    // files come later and are only printed.
    const std::string summary = "gather: " + tally(gathering) + ": ";
    // Tested before --strict and --check, so without game files the status is that of errors
    // whatever the options say.
    if (!gathering.files) {
        out << summary << "nothing written\n";
        return kErrors;
    }
    // Comes before --check, so that "--check --strict" on a game with a warning fails as a real
    // run would.
    if (strictRefusal) {
        out << summary << "nothing written: warnings count as errors (--strict)\n";
        return kErrors;
    }
    if (options.check) {
        out << summary << "checked " << objectsGathered(gathering.counts) << "; nothing written (--check)\n";
        // Not simply kClean: a map.dot that could not be written still makes the run fail,
        // although the game passed.
        return status;
    }
    // Kept apart from the gathering's findings because writeGameFiles tells success by this vector
    // being empty.
    std::vector<Finding> failures;
    if (!writeGameFiles(directory, *gathering.files, failures)) {
        for (const Finding& finding : failures) print(finding);
        out << summary << "the game files could not all be written\n";
        return kErrors;
    }
    out << summary << "wrote GAME.DAT, GAME.CMD, GAME.MSG and GAME.TTL (" << objectsGathered(gathering.counts)
        << ")\n";
    return status;
}

}  // namespace

// Returns the program's exit status. `arguments` must not include the program's name, which would
// be refused as an unexpected argument; `program` is only used in the texts. Bad usage goes to
// `err`, and everything else that is printed here goes to `out`.
int runGather(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err,
              const std::string& searchPath, std::string_view program) {
    std::string problem;
    const auto options = parseOptions(arguments, problem);
    if (!options) {
        err << program << ": " << problem << "\nTry '" << program << " --help' for more information.\n";
        return kBadUsage;
    }
    // Help and version end the run before any directory is touched, and help wins when both are
    // given.
    if (options->help) {
        out << usage(program) << kHelp;
        return kClean;
    }
    if (options->version) {
        out << program << " " << GATHER_VERSION << '\n';
        return kClean;
    }
    return gatherDirectory(*options, searchPath, out);
}

}  // namespace gather
