// Drives the real designer in an 80 x 25 pseudo-terminal and prints what its screens cost: bytes sent to
// the terminal per main-menu pass and per cell the menu drawn again changes, processor time per pass,
// time to the logo and peak memory.
//
//   designer_bench [--passes N] [--tool-passes N] [--logo-runs N] [--designer PATH]
//
// Exit status: 0 when every goal is met, 1 when one is missed, 2 when the designer could not be driven.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/pty_session.hpp"

namespace {

using testing_support::PtyProgram;
using testing_support::PtySession;
using testing_support::TerminalCell;
using Milliseconds = std::chrono::duration<double, std::milli>;

struct Options {
    std::string designer = DESIGNER_PATH;
    int passes = 1000;
    int toolPasses = 100;
    int logoRuns = 5;
};

// Means that the measuring itself could not go on. main turns it into status 2, apart from the 1
// of a missed goal.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What one kind of pass cost, pass by pass.
struct PassCosts {
    // Kept pass by pass because the largest is reported beside the mean; its size is also the
    // number of passes that the processor time is divided by.
    std::vector<std::uint64_t> bytes;
    std::chrono::nanoseconds cpu{0};

    // To be called once per pass: a pass split over two calls would count as two and halve the
    // means.
    void add(std::uint64_t passBytes, std::chrono::nanoseconds passCpu) {
        bytes.push_back(passBytes);
        cpu += passCpu;
    }
    double meanBytes() const {
        double total = 0;
        for (const std::uint64_t b : bytes) total += static_cast<double>(b);
        return bytes.empty() ? 0 : total / static_cast<double>(bytes.size());
    }
    std::uint64_t maxBytes() const {
        return bytes.empty() ? 0 : *std::max_element(bytes.begin(), bytes.end());
    }
    // Converted to fractional milliseconds before dividing, so nothing is rounded to whole units:
    // 30 ms over 100 passes is 0.3 ms. Without passes it is 0 rather than a division by zero.
    Milliseconds cpuPerPass() const {
        return bytes.empty() ? Milliseconds{0} : Milliseconds(cpu) / static_cast<double>(bytes.size());
    }
};

// What one session of the designer gave under one colour scheme, filled by measureScheme and
// turned into table rows by rowsFor.
struct SchemeFigures {
    const char* scheme = "";
    PassCosts firstPass;    // the first key after the splash: its blank cells take the menu's text colour
    PassCosts unchanged;    // a key the menu does not know: the same screen again
    int changedPasses = 0;  // passes of that key whose screen did change (the free space moved)
    PassCosts toolCycle;    // key 3, Enter (the empty name), Enter
    PassCosts backToMenu;   // the last Enter of the cycle: the menu drawn again over the tool's screen
    std::uint64_t backToMenuChangedCells = 0;  // cells that pass changed, over all passes
    long peakKilobytes = 0;
};

// Reads names and values in pairs and starts from the defaults, so an option left out keeps its
// own and one given twice takes the later value.
Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view name = argv[i];
        const char* value = argv[i + 1];
        if (name == "--passes") {
            options.passes = std::atoi(value);
        } else if (name == "--tool-passes") {
            options.toolPasses = std::atoi(value);
        } else if (name == "--logo-runs") {
            options.logoRuns = std::atoi(value);
        } else if (name == "--designer") {
            options.designer = value;
        } else {
            throw Failure("unknown option " + std::string(name));
        }
    }
    // The program's name and whole pairs make argc odd. With "--passes 10 --logo-runs" it is 4:
    // the loop stops before argv[3], which is named here.
    if (argc % 2 == 0) throw Failure("an option without its value: " + std::string(argv[argc - 1]));
    return options;
}

PtyProgram designerIn(const Options& options, const std::filesystem::path& directory) {
    PtyProgram program;
    program.path = options.designer;
    program.directory = directory;
    return program;
}

// The range is that of the Unicode Braille patterns without the first, U+2800, which has no dots:
// a blank pattern does not count as the logo.
bool showsLogo(const PtySession& session) {
    return session.showsCharacterIn(U'\u2801', U'\u28FF');
}

// Every cell of the screen as the terminal shows it, line by line.
std::vector<TerminalCell> screenCells(const PtySession& session) {
    std::vector<TerminalCell> cells;
    for (int line = 1; line <= session.rows(); ++line) {
        for (int column = 1; column <= session.columns(); ++column) {
            cells.push_back(session.cellAt(column, line));
        }
    }
    return cells;
}

// How many cells of the screen differ from `before` in character, colour or attribute.
std::uint64_t cellsChangedSince(const std::vector<TerminalCell>& before, const PtySession& session) {
    const std::vector<TerminalCell> after = screenCells(session);
    std::uint64_t changed = 0;
    for (std::size_t i = 0; i < after.size(); ++i) {
        // The comparison adds 1 or 0. A cell beyond the end of `before` counts as changed, and
        // testing that first keeps the index within the list.
        changed += i >= before.size() || after[i] != before[i];
    }
    return changed;
}

// Stops the whole benchmark when the designer is not where the script expects it, since figures
// from a wrong screen would mean nothing. The screen goes into the message to show where it was.
void expect(bool condition, const PtySession& session, const std::string& what) {
    if (!condition) throw Failure(what + "; the screen:\n" + session.screenText());
}

// Sends one key and waits until the designer has done with it; returns the bytes and processor time.
std::pair<std::uint64_t, std::chrono::nanoseconds> press(PtySession& session, std::string_view key) {
    // Both counters run on through the session, so a key's cost is the difference between their
    // values before it is sent and after the designer is idle again. Reading them before the wait
    // would miss output still to come.
    const std::uint64_t bytes = session.bytesWritten();
    const auto cpu = session.cpuTime();
    session.send(key);
    expect(session.waitUntilIdle(), session, "the designer did not come back to reading keys");
    return {session.bytesWritten() - bytes, session.cpuTime() - cpu};
}

// Starts the designer anew for each run, as the logo is timed from the start of the session. The
// times come back in ascending order, which main needs to take the middle one as the median and
// the last as the slowest.
std::vector<Milliseconds> timeLogo(const Options& options, const std::filesystem::path& directory) {
    std::vector<Milliseconds> times;
    for (int run = 0; run < options.logoRuns; ++run) {
        PtySession session(designerIn(options, directory));
        expect(session.waitFor(showsLogo), session, "no logo");
        times.emplace_back(std::chrono::steady_clock::now() - session.startedAt());
    }
    std::sort(times.begin(), times.end());
    return times;
}

// Plays one fixed conversation: past the splash, the answer about the scheme, the main-menu
// passes, the tool passes, then the exit. Each step checks the screen it should have reached
// before the next key goes out, because the same key means something else on another screen.
SchemeFigures measureScheme(const Options& options, const std::filesystem::path& directory, bool colour) {
    SchemeFigures figures;
    figures.scheme = colour ? "colour" : "monochrome";
    PtySession session(designerIn(options, directory));
    expect(session.waitFor(showsLogo), session, "no logo");
    // Sent without press, as its cost is not wanted; the wait for the question's text takes the
    // place of waiting until idle.
    session.send(" ");
    expect(session.waitForText(" Do you want a monochrome display?"), session, "no scheme question");
    press(session, colour ? "n" : "y");
    expect(session.screenContains("[E]xit to DOS."), session, "no main menu");

    // Measured apart from the loop, so that the recolouring it causes does not raise the mean and
    // maximum of the unchanged passes.
    const auto [firstBytes, firstCpu] = press(session, "x");
    figures.firstPass.add(firstBytes, firstCpu);
    for (int pass = 0; pass < options.passes; ++pass) {
        // Decides afterwards which kind of pass it was. Passes whose screen text changed are
        // counted but their cost is dropped, so the mean may rest on fewer than options.passes
        // passes.
        const std::string before = session.screenText();
        const auto [bytes, cpu] = press(session, "x");
        if (session.screenText() == before) {
            figures.unchanged.add(bytes, cpu);
        } else {
            ++figures.changedPasses;
        }
    }
    for (int pass = 0; pass < options.toolPasses; ++pass) {
        const auto [toolBytes, toolCpu] = press(session, "3");
        expect(session.screenContains(" change to."), session, "no directory tool");
        const auto [nameBytes, nameCpu] = press(session, "\r");
        expect(session.screenContains(" a success."), session, "the empty name did not succeed");
        // Taken after the second key and before the third, so that the cells counted below are
        // those changed by the return to the menu, not by opening the tool.
        const std::vector<TerminalCell> toolScreen = screenCells(session);
        const auto [backBytes, backCpu] = press(session, "\r");
        expect(session.screenContains("[E]xit to DOS."), session, "no main menu after the tool");
        // The last Enter is counted twice on purpose of the table: within the whole cycle here,
        // and alone in backToMenu.
        figures.toolCycle.add(toolBytes + nameBytes + backBytes, toolCpu + nameCpu + backCpu);
        figures.backToMenu.add(backBytes, backCpu);
        figures.backToMenuChangedCells += cellsChangedSince(toolScreen, session);
    }
    // Not sent through press, which waits for the designer to read keys again: after this key it
    // ends instead.
    session.send("e");
    const auto status = session.waitForExit();
    expect(status && status->exitedWith(0), session, "the designer did not end with status 0 after e");
    // Known once the process has ended, so it covers the whole session, from the logo to the last
    // tool pass.
    figures.peakKilobytes = status->peakResidentKilobytes;
    return figures;
}

struct Row {
    std::string measure;
    std::string figure;
    std::string goal;
    // Empty for a figure that has no goal, which is neither met nor missed.
    std::optional<bool> met;
};

// The pattern must take exactly one double. Text beyond 63 characters would be cut off, so
// patterns have to stay short.
std::string format(const char* pattern, double value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

std::vector<Row> rowsFor(const SchemeFigures& f) {
    const std::string scheme = std::string(" (") + f.scheme + ")";
    const double peakMegabytes = static_cast<double>(f.peakKilobytes) / 1024.0;
    const double passes = static_cast<double>(f.backToMenu.bytes.size());
    const double changedCells = static_cast<double>(f.backToMenuChangedCells);
    // The mean times the passes is the total of bytes again, set against the total of cells: 1,200
    // bytes over 100 passes with 100,000 changed cells make 1.2. With no changed cell it is 0, and
    // the goal below then counts as missed, because it also asks for changedCells > 0.
    const double bytesPerCell = changedCells == 0 ? 0 : f.backToMenu.meanBytes() * passes / changedCells;
    return {
        {"bytes, first main-menu pass after the splash" + scheme, std::to_string(f.firstPass.maxBytes()), "",
         std::nullopt},
        {"bytes, main-menu pass, screen unchanged" + scheme,
         format("%.1f", f.unchanged.meanBytes()) + " (max " + std::to_string(f.unchanged.maxBytes()) + ")",
         "<= 64", f.unchanged.maxBytes() <= 64},
        {"  passes left out: the free space changed" + scheme, std::to_string(f.changedPasses), "",
         std::nullopt},
        {"bytes, back from directory tool: 3, Enter, Enter" + scheme,
         format("%.0f", f.toolCycle.meanBytes()) + " (max " + std::to_string(f.toolCycle.maxBytes()) + ")",
         "", std::nullopt},
        {"  of which the menu drawn again (last Enter)" + scheme,
         format("%.0f", f.backToMenu.meanBytes()) + " (max " + std::to_string(f.backToMenu.maxBytes()) + ")",
         "", std::nullopt},
        {"  bytes per cell the menu drawn again changed" + scheme,
         format("%.2f", bytesPerCell) + format(" (%.0f cells)", passes == 0 ? 0 : changedCells / passes),
         "<= 1.5", changedCells > 0 && bytesPerCell <= 1.5},
        {"CPU per pass, screen unchanged" + scheme, format("%.3f ms", f.unchanged.cpuPerPass().count()),
         "<= 0.5 ms", f.unchanged.cpuPerPass().count() <= 0.5},
        {"CPU per pass, menu back from the tool" + scheme,
         format("%.3f ms", f.backToMenu.cpuPerPass().count()), "<= 0.5 ms",
         f.backToMenu.cpuPerPass().count() <= 0.5},
        {"peak memory (maximum resident set)" + scheme, format("%.1f MB", peakMegabytes), "< 8 MB",
         peakMegabytes < 8.0},
    };
}

// Prints the rows in their order and tells whether all goals were met. Rows without a goal get an
// empty verdict and leave the result alone.
bool printTable(const std::vector<Row>& rows) {
    bool allMet = true;
    std::printf("%-62s %-18s %-10s %s\n", "measure", "figure", "goal", "");
    for (const Row& row : rows) {
        const char* verdict = !row.met ? "" : *row.met ? "met" : "MISSED";
        if (row.met && !*row.met) allMet = false;
        std::printf("%-62s %-18s %-10s %s\n", row.measure.c_str(), row.figure.c_str(), row.goal.c_str(),
                    verdict);
    }
    return allMet;
}

// A fresh directory for the designer to show, removed at the end.
struct Scratch {
    std::filesystem::path path;
    Scratch() {
        std::string pattern = (std::filesystem::temp_directory_path() / "designer-bench-XXXXXX").string();
        // mkdtemp puts the real name in place of the X's within the string itself, so the path is
        // taken from it afterwards.
        if (::mkdtemp(pattern.data()) == nullptr) throw Failure("cannot make a temporary directory");
        path = pattern;
    }
    ~Scratch() {
        // With an error code remove_all reports a failed removal there instead of throwing, which
        // would end the program from within a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    // A copy would remove the same directory a second time, perhaps while the other still uses it.
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
};

}  // namespace

int main(int argc, char** argv) {
    try {
        const Options options = parse(argc, argv);
        // Lives inside the try block, so the directory is removed on a failure too, before the
        // handler prints it. All sessions of the benchmark run in it.
        const Scratch scratch;
        std::printf(
            "designer: %s\n80 x 25 pseudo-terminal, TERM=xterm-256color, LC_ALL=C.UTF-8; "
            "%d unchanged passes, %d tool passes, %d logo runs a scheme\n\n",
            options.designer.c_str(), options.passes, options.toolPasses, options.logoRuns);
        const std::vector<Milliseconds> logo = timeLogo(options, scratch.path);
        std::vector<Row> rows;
        const Milliseconds median = logo[logo.size() / 2];
        rows.push_back(
            {"time from start to the logo shown (median of " + std::to_string(logo.size()) + ")",
             format("%.1f ms", median.count()) + " (max " + format("%.0f", logo.back().count()) + ")",
             "<= 50 ms", median.count() <= 50.0});
        // Monochrome first, then colour, each in a session of its own. The table waits until both
        // are done, so a failure in either prints no table.
        for (const bool colour : {false, true}) {
            const auto more = rowsFor(measureScheme(options, scratch.path, colour));
            rows.insert(rows.end(), more.begin(), more.end());
        }
        const bool allMet = printTable(rows);
        std::printf(
            "\nCPU: the designer's user + system time (/proc/<pid>/schedstat) over the passes, divided by "
            "them.\nPeak memory: the maximum resident set size reported when the designer ended.\n");
        return allMet ? 0 : 1;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "designer_bench: %s\n", failure.what());
        return 2;
    }
}
