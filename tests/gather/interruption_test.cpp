// gather as built, stopped while dot draws the map: by SIGINT, SIGTERM or SIGHUP it ends dot with what dot
// started, removes what it staged and ends by the signal; by a kill, dot ends with it, and its next run
// removes what it staged. The old game files stand either way.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/gather/clean_game.hpp"
#include "tests/support/temp_directory.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using testing_support::readFile;

constexpr auto kPatience = std::chrono::seconds(20);

// A dot that says who it and its child are, then waits for its child, a minute's sleep.
constexpr const char* kSleepingDot =
    "#!/bin/sh\necho $$ > \"$PIDS/dot\"\nsleep 60 &\necho $! > \"$PIDS/sleep\"\nwait\n";

/// A process started with PATH leading to the sleeping dot first, its output kept in a file.
pid_t startGather(const std::vector<std::string>& arguments, const fs::path& tools, const fs::path& out) {
    std::vector<std::string> environment = {"PATH=" + tools.string() + ":/usr/bin:/bin",
                                            "PIDS=" + tools.string()};
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::vector<std::string> words = {GATHER_PATH};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t child = -1;
    const int failed = posix_spawn(&child, GATHER_PATH, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? child : -1;
}

// The pid that the file holds once it is written, or -1 when it is not in time.
pid_t pidIn(const fs::path& file) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < deadline) {
        pid_t pid = -1;
        if (std::ifstream(file) >> pid) return pid;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
}

// Whether the process is still running (a zombie that no one reaped yet has ended).
bool running(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string pidText;
    std::string name;
    std::string state;
    if (!(stat >> pidText >> name >> state)) return false;
    return state != "Z" && state != "X";
}

bool endsInTime(pid_t pid) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (running(pid) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return !running(pid);
}

class GatherStopped : public ::testing::Test {
  protected:
    GatherStopped() {
        fs::create_directories(tools);
        std::ofstream(tools / "dot") << kSleepingDot;
        fs::permissions(tools / "dot", fs::perms::owner_all);
        fs::create_directories(game);
        for (const auto& file : gather_testing::cleanGame())
            std::ofstream(game / file.name, std::ios::binary) << file.bytes;
        for (const char* name : {"GAME.DAT", "GAME.CMD", "GAME.MSG", "GAME.TTL"})
            std::ofstream(game / name) << "old " << name;
    }

    /// gather on the game with the map, stopped by the signal once dot and its child run: its wait status.
    int stopWhileDotRuns(int signal) {
        fs::remove(tools / "dot");
        fs::remove(tools / "sleep");
        std::ofstream(tools / "dot") << kSleepingDot;
        fs::permissions(tools / "dot", fs::perms::owner_all);
        const pid_t gather = startGather({"--map", "-C", game.string()}, tools, out);
        EXPECT_GT(gather, 0);
        dot = pidIn(tools / "dot");
        sleeper = pidIn(tools / "sleep");
        EXPECT_GT(dot, 0);
        EXPECT_GT(sleeper, 0);
        ::kill(gather, signal);
        int status = 0;
        ::waitpid(gather, &status, 0);
        return status;
    }

    void expectOldGameFilesAndNoTrace() {
        for (const char* name : {"GAME.DAT", "GAME.CMD", "GAME.MSG", "GAME.TTL"})
            EXPECT_EQ(readFile(game / name), std::string("old ") + name);
        EXPECT_FALSE(fs::exists(game / "map.dot"));
        for (const auto& entry : fs::directory_iterator(game))
            EXPECT_FALSE(entry.path().filename().string().starts_with(".gather-set-")) << entry.path();
    }

    testing_support::TempDirectory directory;
    const fs::path tools = fs::absolute("tools");
    const fs::path game = fs::absolute("game");
    const fs::path out = fs::absolute("out");
    pid_t dot = -1;
    pid_t sleeper = -1;
};

TEST_F(GatherStopped, BySigintSigtermOrSighupItEndsDotAndWhatDotStartedAndLeavesNothingStaged) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(::strsignal(signal));
        const auto start = std::chrono::steady_clock::now();
        const int status = stopWhileDotRuns(signal);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_LT(std::chrono::steady_clock::now() - start, kPatience);
        EXPECT_TRUE(endsInTime(dot));
        EXPECT_TRUE(endsInTime(sleeper));
        EXPECT_NE(
            readFile(out).find("gather: stopped by signal " + std::to_string(signal) + " (" +
                               ::strsignal(signal) + "): nothing written, and what was staged is removed\n"),
            std::string::npos)
            << readFile(out);
        expectOldGameFilesAndNoTrace();
    }
}

TEST_F(GatherStopped, ByAKillItLeavesWhatItStagedWhichItsNextRunRemoves) {
    const int status = stopWhileDotRuns(SIGKILL);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_TRUE(endsInTime(dot));  // ended with gather, however gather ends
    ::kill(sleeper, SIGKILL);      // what dot started is left to its own time limit
    int staging = 0;
    for (const auto& entry : fs::directory_iterator(game))
        staging += entry.path().filename().string().starts_with(".gather-set-") ? 1 : 0;
    EXPECT_EQ(staging, 1);

    const pid_t next = startGather({"--check", "-C", game.string()}, tools, out);
    int nextStatus = 0;
    ::waitpid(next, &nextStatus, 0);
    EXPECT_TRUE(WIFEXITED(nextStatus) && WEXITSTATUS(nextStatus) == 0) << readFile(out);
    EXPECT_NE(
        readFile(out).find("gather: note: a run of gather before this one was stopped before it replaced "
                           "any file: what it had staged is removed, and the files stand as they were\n"),
        std::string::npos)
        << readFile(out);
    expectOldGameFilesAndNoTrace();
}

}  // namespace
