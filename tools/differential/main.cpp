// agt-differential: generates games, runs an AGT compiler and gather on each, and reports where they
// differ. The compiler's path comes from AGT_COMPILER, gather's from GATHER (the build tree's gather
// when unset), the interpreter's (for --play) from AGT_INTERPRETER.
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tools/differential/damages.hpp"
#include "tools/differential/fixtures.hpp"
#include "tools/differential/generators.hpp"
#include "tools/differential/report.hpp"
#include "tools/differential/runner.hpp"

namespace {

namespace fs = std::filesystem;
using namespace differential;

// checkAll also returns 2 for a baseline it cannot read, besides the cases that main itself
// answers with 2.
constexpr std::string_view kUsage = R"(Usage: agt-differential [OPTIONS]

Generates games and holds gather's verdict and game file against an AGT compiler's on each.
  --seed N          the first seed (1); game i of a kind has seed N + i
  --count N         games of each kind (100)
  --kind K[,K]      designer, source, damaged or all (all)
  --damage NAME     damaged games with this damage only (--list-damages names them)
  --keep DIR        keeps the folder of each game that differs in DIR
  --jobs N          games checked at once (the processors)
  --baseline FILE   differences of the classes that FILE lists (one a line, as the summary names
                    them) do not fail the run
  --new-baseline FILE  writes every class of difference seen into FILE, as --baseline reads it
  --soft            also prints a line for each game where the severities said at a line differ
  --play            plays both game files with AGT_INTERPRETER where they differ
  --write DIR       only writes the games into DIR, one folder each
  --fixtures DIR    writes the games into DIR with the compiler's game file and messages
  --real DIR        checks the hand-written games of DIR (a folder a game) instead
  --list-damages    names every damage, (misread) marking those the compiler misreads
Environment: AGT_COMPILER (required), GATHER, AGT_INTERPRETER.
Exit status: 0 all agree, 1 some differ, 2 bad usage or no compiler.
)";

// The initial values are the defaults that the usage text gives in brackets. The default of
// `kinds` doubles as the meaning of "all" in kindsOf, so a new kind has to be added here and to
// the loop there.
struct Options {
    std::uint64_t seed = 1;
    int count = 100;
    std::vector<GameKind> kinds = {GameKind::Designer, GameKind::Source, GameKind::Damaged};
    std::string damage = {};
    std::optional<fs::path> keep = {};
    // hardware_concurrency may return 0 when it cannot tell; without the max no worker would start
    // and no game would be checked.
    unsigned jobs = std::max(1U, std::thread::hardware_concurrency());
    std::optional<fs::path> baseline = {};
    std::optional<fs::path> newBaseline = {};
    bool soft = false;
    bool play = false;
    std::optional<fs::path> write = {};
    std::optional<fs::path> fixtures = {};
    std::optional<fs::path> real = {};
    bool listDamages = false;
};

// Splits the text at its commas and matches each word with kindName: "designer,source" gives those
// two kinds in that order. The word "all" ends the reading at once with the default kinds,
// whatever stood before it. An unknown word gives nullopt, which parse turns into a usage error.
std::optional<std::vector<GameKind>> kindsOf(std::string_view text) {
    std::vector<GameKind> kinds = {};
    while (!text.empty()) {
        const auto comma = text.find(',');
        const std::string_view word = text.substr(0, comma);
        // The last word has no comma after it, and npos + 1 would wrap to 0 and remove nothing, so
        // the loop would not end; the whole rest is removed instead.
        text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
        if (word == "all") return Options{}.kinds;
        bool known = false;
        for (const GameKind kind : {GameKind::Designer, GameKind::Source, GameKind::Damaged}) {
            if (word == kindName(kind)) {
                kinds.push_back(kind);
                known = true;
            }
        }
        if (!known) return std::nullopt;
    }
    return kinds;
}

// Gives nullopt for an unknown option, an option whose value is missing and a number that cannot
// be read; main answers that with the usage text and status 2. Options take effect from left to
// right, so a later one replaces what an earlier one set.
std::optional<Options> parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        const bool hasValue = i + 1 < argc;
        // Steps `i` on to the value, so that the loop does not read it as an option. It may be
        // called once an option, and after `hasValue` was seen to be true.
        const auto value = [&]() { return std::string(argv[++i]); };
        // std::stoull and std::stoi throw when the text begins with no number or the number is out
        // of range; the catch below makes a usage error of it.
        try {
            if (option == "--seed" && hasValue) {
                options.seed = std::stoull(value());
            } else if (option == "--count" && hasValue) {
                options.count = std::stoi(value());
            } else if (option == "--kind" && hasValue) {
                const auto kinds = kindsOf(value());
                if (!kinds) return std::nullopt;
                options.kinds = *kinds;
            } else if (option == "--damage" && hasValue) {
                options.damage = value();
                // A named damage makes sense for damaged games alone, so the kinds are narrowed to
                // them; a --kind further right replaces this again.
                options.kinds = {GameKind::Damaged};
            } else if (option == "--keep" && hasValue) {
                options.keep = fs::absolute(value());
            } else if (option == "--jobs" && hasValue) {
                // The maximum is taken while the number is still signed: -1 becomes 1 here, where
                // a cast before it would give a huge count of threads.
                options.jobs = static_cast<unsigned>(std::max(1, std::stoi(value())));
            } else if (option == "--baseline" && hasValue) {
                options.baseline = value();
            } else if (option == "--new-baseline" && hasValue) {
                options.newBaseline = value();
            } else if (option == "--write" && hasValue) {
                options.write = value();
            } else if (option == "--fixtures" && hasValue) {
                options.fixtures = value();
            } else if (option == "--real" && hasValue) {
                options.real = value();
            } else if (option == "--soft") {
                options.soft = true;
            } else if (option == "--play") {
                options.play = true;
            } else if (option == "--list-damages") {
                options.listDamages = true;
            } else {
                return std::nullopt;
            }
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    // An empty name means that no damage was asked for; any other must match a DamageKind exactly.
    const auto damages = damageKinds();
    if (!options.damage.empty() &&
        std::ranges::find(damages, options.damage, &DamageKind::name) == damages.end()) {
        return std::nullopt;
    }
    return options;
}

// Orders the games by kind and then by seed: with --seed 5 --count 3 each kind gets the seeds 5, 6
// and 7. A single game can thus be made again from its kind and seed (and its damage option, if
// one was given) with --count 1.
std::vector<Game> generate(const Options& options) {
    std::vector<Game> games = {};
    for (const GameKind kind : options.kinds) {
        for (int i = 0; i < options.count; ++i)
            games.push_back(makeGame(kind, options.seed + static_cast<unsigned>(i), options.damage));
    }
    return games;
}

std::vector<Game> realGames(const fs::path& folder) {
    std::vector<Game> games = {};
    // A directory iterator gives its entries in no fixed order. The set sorts them, so a game
    // keeps its place and seed from run to run while the folders stay the same.
    std::set<fs::path> folders = {};
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_directory()) folders.insert(entry.path());
    }
    for (const fs::path& path : folders) {
        if (auto game = readSourceFolder(path)) {
            // Counts the games taken so far, not the folders: when the second of three folders
            // gives no game, the third gets seed 1.
            game->seed = games.size();
            // The folder's name takes the place of a damage, so the report's lines, rows and
            // classes show which hand-written game is meant.
            game->damage = path.filename().string();
            games.push_back(std::move(*game));
        }
    }
    return games;
}

// An empty variable counts as unset. The path is made absolute because runProgram changes into the
// game's folder before it starts the program, where a relative path would lead elsewhere.
std::optional<fs::path> environmentPath(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return fs::absolute(value);
}

/// Checks every game, `jobs` at once, and prints each game's line in the order of the games.
int checkAll(const std::vector<Game>& games, const Programs& programs, const Options& options) {
    // Stays empty without --baseline, so that any difference fails the run. The file is read
    // before the first game is checked, so a wrong path shows at once.
    std::set<std::string> baseline = {};
    if (options.baseline) {
        std::ifstream file(*options.baseline);
        if (!file) {
            std::cerr << "agt-differential: cannot read the baseline " << options.baseline->string() << '\n';
            return 2;
        }
        baseline = readBaseline(std::string(std::istreambuf_iterator<char>(file), {}));
    }
    // The process id keeps the folders of two runs at the same time apart.
    const fs::path work = fs::temp_directory_path() / ("agt-differential-" + std::to_string(::getpid()));
    std::vector<std::optional<GameCheck>> checks(games.size());
    std::mutex lock;
    // `next` is the first game that no worker has taken, `printed` the first whose line is still
    // due. Both, like `checks` and `tally`, are touched by the workers under `lock`.
    std::size_t next = 0;
    std::size_t printed = 0;
    Tally tally;
    const auto worker = [&]() {
        for (;;) {
            std::size_t index = 0;
            {
                const std::scoped_lock guard(lock);
                if (next == games.size()) return;
                index = next++;
            }
            // Runs without the lock, since this is the long part; holding it here would check the
            // games one after another.
            GameCheck check = checkGame(games[index], programs, work, options.keep);
            const std::scoped_lock guard(lock);
            checks[index] = std::move(check);
            // Prints as far as the results reach without a gap. If game 2 is done first it waits
            // in its slot; game 0 then prints itself, and game 1 prints itself and game 2.
            for (; printed < games.size() && checks[printed]; ++printed) {
                tally.add(games[printed], *checks[printed], std::cout, options.soft);
                // Frees the programs' output that the check holds, which would otherwise stay in
                // memory until the end of the run.
                checks[printed].reset();
            }
        }
    };
    std::vector<std::jthread> workers = {};
    for (unsigned i = 0; i < options.jobs; ++i) workers.emplace_back(worker);
    // Destroying a jthread joins it. The work folder and the tally may be used below only after
    // this, when no worker is left.
    workers.clear();
    std::error_code ignored;
    // With the error code a failed clean-up does not throw, and so does not change the result of
    // the run.
    fs::remove_all(work, ignored);
    tally.summary(std::cout, baseline);
    if (options.newBaseline) {
        std::ofstream(*options.newBaseline)
            << "# Classes of difference between gather and the AGT compiler that are known; made by\n"
            << "# agt-differential --new-baseline. Each line that gather's fixes make true no more\n"
            << "# should go.\n"
            << tally.baseline();
    }
    return tally.differsBeyond(baseline) ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = parse(argc, argv);
    if (!options) {
        std::cerr << kUsage;
        return 2;
    }
    // Listing and --write come before the compiler is looked up, so they work without
    // AGT_COMPILER.
    if (options->listDamages) {
        for (const DamageKind& damage : damageKinds()) {
            std::cout << damage.name << (damage.misread ? " (misread)" : "") << '\n';
        }
        return 0;
    }
    if (options->write) {
        for (const Game& game : generate(*options)) {
            writeGame(game, *options->write / gameName(game));
        }
        return 0;
    }
    const auto compiler = environmentPath("AGT_COMPILER");
    if (!compiler || !fs::exists(*compiler)) {
        std::cerr << "agt-differential: AGT_COMPILER names no AGT compiler (set it to the path of magx)\n";
        return 2;
    }
    Programs programs{.compiler = *compiler,
                      .gather = environmentPath("GATHER").value_or(fs::path(DEFAULT_GATHER)),
                      .interpreter = options->play ? environmentPath("AGT_INTERPRETER") : std::nullopt};
    // Has to stand before the first program is run: writing to one that has already closed its
    // input would otherwise end this tool.
    std::signal(SIGPIPE, SIG_IGN);
    const std::vector<Game> games = options->real ? realGames(*options->real) : generate(*options);
    if (options->fixtures) {
        const int compiled = writeFixtures(games, programs, *options->fixtures);
        std::cout << "agt-differential: wrote " << games.size() << " games into "
                  << options->fixtures->string() << ", " << compiled << " of them compiled\n";
        return 0;
    }
    return checkAll(games, programs, *options);
}
