// Programs run with a time limit: their status, signal and output, and an end for one that hangs.
#include "tools/differential/process.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>

namespace {

using differential::runProgram;
using namespace std::chrono_literals;

TEST(Process, GivesTheStatusAndEverythingPrinted) {
    // By default SIGPIPE ends a process that writes to a pipe nobody reads; ignored, such a write
    // fails with an error instead. The setting lasts for the rest of the test process.
    std::signal(SIGPIPE, SIG_IGN);
    const auto run =
        runProgram("/bin/sh", {"-c", "echo out; echo err >&2; cat; exit 3"}, "/tmp", 10s, "typed\n");
    EXPECT_TRUE(run.started);
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.signal, 0);
    EXPECT_FALSE(run.timedOut);
    // The shell's error output must land in the same text as its normal output, in the order
    // written. The last line comes from cat, which ends only once its input is closed.
    EXPECT_EQ(run.output, "out\nerr\ntyped\n");
}

TEST(Process, RunsInTheFolderGiven) {
    EXPECT_EQ(runProgram("/bin/pwd", {}, "/usr", 10s).output, "/usr\n");
}

TEST(Process, TellsASignalAndEndsAProgramThatHangs) {
    EXPECT_EQ(runProgram("/bin/sh", {"-c", "kill -SEGV $$"}, "/tmp", 10s).signal, SIGSEGV);
    const auto start = std::chrono::steady_clock::now();
    // Two processes sleep besides the shell's own wait, and both inherit its output. The 10s bound
    // below lies well under their 30s, so waiting for either to finish would fail the test.
    const auto run = runProgram("/bin/sh", {"-c", "sleep 30 & sleep 30"}, "/tmp", 200ms);
    EXPECT_TRUE(run.timedOut);
    EXPECT_EQ(run.status, -1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

TEST(Process, SaysWhenAProgramCannotStart) {
    EXPECT_EQ(runProgram("/nonexistent/program", {}, "/tmp", 10s).status, 127);
}

}  // namespace
