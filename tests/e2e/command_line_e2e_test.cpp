// The programs as built, started with arguments and without a terminal: --help and --version answer at
// once, the designer's --edit is taken, any other argument is refused, and nothing is written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_directory.hpp"

namespace {

namespace fs = std::filesystem;

// What one run left behind. An exit status lies between 0 and 255, so the -1 that stands here at
// first can only mean that the program did not start or did not exit by itself.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs `path` in the current directory, started as `name` with `arguments`, its standard input
// /dev/null and its output and errors files outside that directory.
Outcome run(const std::string& path, const std::string& name, const std::vector<std::string>& arguments,
            const fs::path& outputs) {
    // The same two files serve every run that is given this folder; O_TRUNC empties them, so a
    // short answer cannot keep the tail of a longer one before it.
    const std::string out = (outputs / "out").string();
    const std::string err = (outputs / "err").string();
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The name is argv[0] and need not match `path`, which is how one binary is tried under
    // several names. The pointers borrow from the caller's strings, which outlive the spawn; the
    // casts are there only because posix_spawn takes char* without const.
    std::vector<char*> argv{const_cast<char*>(name.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = -1;
    // The path is used as it stands, with no search through PATH, and the child inherits the
    // current directory and the environment. An error comes back as the return value, not in
    // errno.
    const int spawned = ::posix_spawn(&child, path.c_str(), &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return {};
    int status = 0;
    // A program ended by a signal counts as no outcome: its output is dropped and the status stays
    // -1, which matches no row of the table.
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return {};
    // The files are read only after waitpid, when the child has written all it will write.
    return {.status = WEXITSTATUS(status),
            .out = testing_support::readFile(out),
            .err = testing_support::readFile(err)};
}

// The designer takes --edit beside --help and --version; the finisher takes only those two.
bool isDesigner(const std::string& name) {
    return name.ends_with("designer");
}

std::string usageError(const std::string& name, const std::string& problem) {
    const std::string options = isDesigner(name) ? "--edit | --help | --version" : "--help | --version";
    return name + ": " + problem + "\nUsage: " + name + " [" + options + "]\nTry '" + name +
           " --help' for more information.\n";
}

std::string helpStart(const std::string& name) {
    return "Usage: " + name + (isDesigner(name) ? " [--edit]" : "") + "\n       " + name +
           " --help | --version\n\n";
}

TEST(CommandLine, HelpAndVersionAnswerAndAnythingElseIsRefusedWithoutWritingAFile) {
    struct Case {
        const char* path;
        std::string name;  // the name it is started by
        std::vector<std::string> arguments;
        int status;
        std::string outStart;    // what standard output begins with
        std::string manualPage;  // the page that --help names, "" for no help
        std::string err;
    };
    const std::string kVersion = std::string(" (agt-designer) ") + DESIGNER_VERSION + "\n";
    // clang-format off
    const Case cases[] = {
        {DESIGNER_PATH, "designer", {"--help"}, 0, helpStart("designer"), "man agt-designer", ""},
        {DESIGNER_PATH, "designer", {"--version"}, 0, "designer" + kVersion, "", ""},
        {DESIGNER_PATH, "designer", {"--version", "--help"}, 0, helpStart("designer"), "man agt-designer", ""},
        {DESIGNER_PATH, "agt-designer", {"--help"}, 0, helpStart("agt-designer"), "man agt-designer", ""},
        {DESIGNER_PATH, "/usr/bin/agt-designer", {"--version"}, 0, "agt-designer" + kVersion, "", ""},
        {DESIGNER_PATH, "designer", {"-h"}, 2, "", "", usageError("designer", "unknown option '-h'")},
        {DESIGNER_PATH, "designer", {"castle"}, 2, "", "", usageError("designer", "unexpected argument 'castle'")},
        {DESIGNER_PATH, "designer", {"--help", "--colour"}, 2, "", "",
         usageError("designer", "unknown option '--colour'")},
        {DESIGNER_PATH, "designer", {""}, 2, "", "", usageError("designer", "unexpected argument ''")},
        {DESIGNER_PATH, "designer", {"--edit", "--help"}, 0, helpStart("designer"), "man agt-designer", ""},
        {DESIGNER_PATH, "designer", {"--edit", "castle"}, 2, "", "",
         usageError("designer", "unexpected argument 'castle'")},
        // Without a terminal there is no screen for the logo: the designer ends at once, as without --edit.
        {DESIGNER_PATH, "designer", {"--edit"}, 1, "", "", ""},
        {FINISHER_PATH, "finisher", {"--edit"}, 2, "", "", usageError("finisher", "unknown option '--edit'")},
        {FINISHER_PATH, "finisher", {"--help"}, 0, helpStart("finisher"), "man agt-finisher", ""},
        {FINISHER_PATH, "finisher", {"--version"}, 0, "finisher" + kVersion, "", ""},
        {FINISHER_PATH, "agt-finisher", {"--version"}, 0, "agt-finisher" + kVersion, "", ""},
        {FINISHER_PATH, "finisher", {"--help", "game.inf"}, 2, "", "",
         usageError("finisher", "unexpected argument 'game.inf'")},
        {FINISHER_PATH, "agt-finisher", {"--versoin"}, 2, "", "",
         usageError("agt-finisher", "unknown option '--versoin'")},
    };
    // clang-format on
    testing_support::TempDirectory outputs;
    for (const Case& c : cases) {
        std::string trace = c.name;
        for (const std::string& argument : c.arguments) trace += " '" + argument + "'";
        SCOPED_TRACE(trace);
        testing_support::TempDirectory directory;
        const Outcome outcome = run(c.path, c.name, c.arguments, outputs.path());
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.out.substr(0, c.outStart.size()), c.outStart);
        EXPECT_EQ(outcome.err, c.err);
        if (c.outStart.empty()) {
            EXPECT_EQ(outcome.out, "");
        }
        if (!c.manualPage.empty()) {
            EXPECT_NE(outcome.out.find(c.manualPage), std::string::npos) << outcome.out;
            EXPECT_NE(outcome.out.find("The terminal: at least 80 columns"), std::string::npos)
                << outcome.out;
        }
        // Not a file, game.inf least of all: the directory it ran in stays empty.
        EXPECT_TRUE(fs::is_empty(directory.path()));
    }
}

}  // namespace
