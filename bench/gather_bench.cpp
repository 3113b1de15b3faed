// gather's costs against their goals, and beside an AGT compiler's on the same games when AGT_COMPILER
// names one:
// - the game of about 1600 object files that the designer writes: each stage in this process (reading the
//   object files from the disk and the system calls alone of it, gathering them, compiling the joined
//   files), and the real gather's whole run on the folder, under 50 ms and at most 1.3 times the
//   compiler's processor time on the joined files;
// - single sources: gather on those joined files, and on a hand-written game of about 10,000 lines, at
//   most the compiler's processor time;
// - memory: one object file of 200 MB at most twice its size, and 100,000 small object files at most 1 KB
//   each beyond the input;
// - the map of two rooms with 40,000 exits between them under 250 ms.
// Ends with 0 when the goals are met, 1 when one is missed, 2 when a game does not gather or compile.
// --write DIR writes the object files of the 1600 into DIR, --write-hand-written DIR the hand-written
// GAME.AGT, to time other programs on them.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bench/bench_games.hpp"
#include "bench/child_run.hpp"
#include "compiler/compiler.hpp"
#include "gather/judge/gathering.hpp"
#include "gather/map/game_map.hpp"
#include "gather/map/map_dot.hpp"
#include "gather/read/game_directory.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 31;
constexpr int kWholeRuns = 21;
constexpr double kWholeRunGoalMs = 50.0;
constexpr double kObjectFilesGoalRatio = 1.3;
constexpr double kSingleSourceGoalRatio = 1.0;
constexpr int kMapExits = 40'000;
constexpr int kMapRuns = 3;
constexpr double kMapGoalMs = 250.0;
constexpr std::size_t kLargeFileBytes = 200u << 20;
constexpr double kLargeFileGoalRatio = 2.0;
constexpr int kSmallFiles = 100'000;
constexpr double kSmallFileGoalBytes = 1024;

const std::string kGather = GATHER_PATH;
constexpr const char* kJoinedFiles[] = {"GAME.DAT", "GAME.CMD", "GAME.MSG", "GAME.TTL"};

double cpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The median processor time of `runs` runs of `work`, in milliseconds.
double medianMs(const std::function<void()>& work, int runs = kRuns) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const double start = cpuMs();
        work();
        times.push_back(cpuMs() - start);
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

/// A folder of its own under the temporary folder, removed when it goes.
class Folder {
  public:
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "gather-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    explicit Folder(const std::vector<gather::SourceFile>& files) : Folder() {
        for (const auto& file : files) std::ofstream(path_ / file.name, std::ios::binary) << file.bytes;
        // On the disk before the programs read them, as an author's files are: files still being written
        // back make every read of them dearer.
        ::sync();
    }
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

std::uintmax_t bytesOf(const std::vector<gather::SourceFile>& files) {
    std::uintmax_t bytes = 0;
    for (const auto& file : files) bytes += file.bytes.size();
    return bytes;
}

// The system calls alone that reading a folder's object files makes for each, as gather makes them: open
// (no link followed, no wait), the shared lock, the status (kind and size), one read of the whole file,
// close. What is left of reading is gather's own.
double systemCallsMs(const fs::path& folder, const std::vector<gather::SourceFile>& files) {
    const int directory = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::vector<char> buffer;
    const double ms = medianMs([&] {
        for (const gather::SourceFile& file : files) {
            const int fd = ::openat(directory, file.name.c_str(),
                                    O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW);
            if (fd < 0) continue;
            (void)::flock(fd, LOCK_SH | LOCK_NB);
            struct stat status {};
            if (::fstat(fd, &status) == 0) {
                buffer.resize(static_cast<std::size_t>(status.st_size));
                (void)!::read(fd, buffer.data(), buffer.size());
            }
            ::close(fd);
        }
    });
    ::close(directory);
    return ms;
}

void writeFiles(const std::vector<gather::SourceFile>& files, const fs::path& folder) {
    for (const auto& file : files) std::ofstream(folder / file.name, std::ios::binary) << file.bytes;
}

/// What the benchmark found: a goal missed or a run that failed.
struct Verdict {
    bool missed = false;
    bool failed = false;

    void goal(bool met) { missed = missed || !met; }
    int exitStatus() const { return failed ? 2 : missed ? 1 : 0; }
};

const char* metText(bool met) {
    return met ? "met" : "MISSED";
}

void printCost(const char* who, const bench::RunCost& cost) {
    std::printf("  %-34s %8.2f ms (%7.2f ms in the kernel), peak %8ld KB\n", who, cost.cpuMs(), cost.kernelMs,
                cost.peakKilobytes);
}

/// gather's run beside the compiler's: both printed, and the ratio of their processor times, beside its
/// goal when there is one, when the compiler ran.
void compareRuns(const char* gatherWho, const std::optional<bench::RunCost>& ours, const char* compilerWho,
                 const std::optional<bench::RunCost>& theirs, std::optional<double> goalRatio,
                 Verdict& verdict) {
    if (!ours) {
        std::printf("  %s: did not run cleanly\n", gatherWho);
        verdict.failed = true;
        return;
    }
    printCost(gatherWho, *ours);
    if (!theirs) {
        std::printf("  %s: %s\n", compilerWho,
                    std::getenv("AGT_COMPILER") ? "did not run cleanly" : "not measured");
        return;
    }
    printCost(compilerWho, *theirs);
    const double ratio = ours->cpuMs() / theirs->cpuMs();
    if (!goalRatio) {
        std::printf("  processor time %.2f times the compiler's\n", ratio);
        return;
    }
    const bool met = ratio <= *goalRatio;
    std::printf("  processor time %.2f times the compiler's (goal: at most %.1f): %s\n", ratio, *goalRatio,
                metText(met));
    verdict.goal(met);
}

std::optional<bench::RunCost> compilerRun(const fs::path& folder, int runs) {
    const char* compiler = std::getenv("AGT_COMPILER");
    if (compiler == nullptr) return std::nullopt;
    return bench::medianRunCost(fs::absolute(compiler).string(), {"GAME"}, folder, runs);
}

bool sameBytes(const fs::path& one, const fs::path& other) {
    std::ifstream a(one, std::ios::binary), b(other, std::ios::binary);
    return a && b &&
           std::string(std::istreambuf_iterator<char>(a), {}) ==
               std::string(std::istreambuf_iterator<char>(b), {});
}

// The 1600 object files: the stages in this process, gather's whole run, and the single source of their
// joined files, each beside the compiler's run on the joined files.
void designerGame(Verdict& verdict) {
    const std::vector<gather::SourceFile> files = bench::designerGame();
    const gather::Gathering gathering = gather::gatherGame(files);
    if (!gathering.files) {
        std::fprintf(stderr, "the benchmark's game does not gather: %d errors\n",
                     gathering.count(gather::Severity::Error));
        verdict.failed = true;
        return;
    }
    const gather::GameFiles& game = *gathering.files;
    const std::string texts[] = {game.text(0), game.text(1), game.text(2), game.text(3)};
    const compiler::Source source = compiler::gameFilesSource(texts[0], texts[1], texts[2], texts[3]);
    const Folder folder(files);
    gather::DiskFolder disk(folder.path(), std::chrono::milliseconds(0));
    const double reading = medianMs([&] { (void)gather::readGameDirectory(disk); });
    const double systemCalls = systemCallsMs(folder.path(), files);
    const double gathering_ = medianMs([&] { (void)gather::gatherGame(files); });
    const double compiling = medianMs([&] { (void)compiler::compile(source); });

    std::printf("the game of %zu object files (%ju bytes; joined, %zu bytes)\n", files.size(), bytesOf(files),
                texts[0].size() + texts[1].size() + texts[2].size() + texts[3].size());
    std::printf(
        "  in this process: reading the object files %.2f ms (its system calls alone %.2f ms), gathering "
        "them %.2f ms, compiling the joined files %.2f ms\n",
        reading, systemCalls, gathering_, compiling);
    const auto whole = bench::medianRunCost(kGather, {}, folder.path(), kWholeRuns);
    const Folder joined;
    for (const char* name : kJoinedFiles) fs::copy_file(folder.path() / name, joined.path() / name);
    ::sync();
    const auto compilerOnJoined = compilerRun(joined.path(), kWholeRuns);
    compareRuns("gather on the object files", whole, "the compiler on the joined files", compilerOnJoined,
                kObjectFilesGoalRatio, verdict);
    if (whole) {
        const bool met = whole->cpuMs() < kWholeRunGoalMs;
        std::printf("  gather's whole run %.2f ms (goal: under %.0f ms): %s\n", whole->cpuMs(),
                    kWholeRunGoalMs, metText(met));
        verdict.goal(met);
    }
    std::printf("the joined files as one source\n");
    compareRuns("gather GAME.DAT", bench::medianRunCost(kGather, {"GAME.DAT"}, joined.path(), kWholeRuns),
                "the compiler", compilerOnJoined, kSingleSourceGoalRatio, verdict);
}

void handWrittenGame(Verdict& verdict) {
    const std::string game = bench::handWrittenGame();
    const Folder ours({{"GAME.AGT", game}});
    const Folder theirs({{"GAME.AGT", game}});
    std::printf("a hand-written game of %zu lines (%zu bytes)\n",
                static_cast<std::size_t>(std::ranges::count(game, '\n')), game.size());
    const auto gatherRun = bench::medianRunCost(kGather, {"GAME.AGT"}, ours.path(), kWholeRuns);
    const auto compiler = compilerRun(theirs.path(), kWholeRuns);
    compareRuns("gather GAME.AGT", gatherRun, "the compiler", compiler, kSingleSourceGoalRatio, verdict);
    if (gatherRun && compiler) {
        const bool same = sameBytes(ours.path() / "GAME.AGX", theirs.path() / "GAME.agx");
        std::printf("  the game files: %s\n", same ? "the same bytes" : "DIFFER");
        verdict.failed = verdict.failed || !same;
    }
}

void memory(Verdict& verdict) {
    {
        const std::vector<gather::SourceFile> files = bench::oneLargeObjectFile(kLargeFileBytes);
        const std::uintmax_t input = bytesOf(files);
        const Folder folder(files);
        std::printf("one object file of %ju MB\n", input >> 20);
        const auto run = bench::runCost(kGather, {}, folder.path());
        if (!run) {
            std::printf("  gather: did not run cleanly\n");
            verdict.failed = true;
        } else {
            printCost("gather", *run);
            const double ratio = static_cast<double>(run->peakKilobytes) * 1024 / static_cast<double>(input);
            const bool met = ratio <= kLargeFileGoalRatio;
            std::printf("  peak memory %.2f times the input (goal: at most %.1f): %s\n", ratio,
                        kLargeFileGoalRatio, metText(met));
            verdict.goal(met);
        }
    }
    const std::vector<gather::SourceFile> files = bench::manySmallObjectFiles(kSmallFiles);
    const std::uintmax_t input = bytesOf(files);
    const Folder folder(files);
    std::printf("%zu small object files (%ju KB)\n", files.size(), input >> 10);
    const auto run = bench::runCost(kGather, {}, folder.path());
    if (!run) {
        std::printf("  gather: did not run cleanly\n");
        verdict.failed = true;
        return;
    }
    const Folder joined;
    for (const char* name : kJoinedFiles) fs::copy_file(folder.path() / name, joined.path() / name);
    compareRuns("gather on the object files", run, "the compiler on the joined files",
                compilerRun(joined.path(), 1), std::nullopt, verdict);
    const double perFile = (static_cast<double>(run->peakKilobytes) * 1024 - static_cast<double>(input)) /
                           static_cast<double>(files.size());
    const bool met = perFile <= kSmallFileGoalBytes;
    std::printf("  peak memory beyond the input %.0f bytes per object file (goal: at most %.0f): %s\n",
                perFile, kSmallFileGoalBytes, metText(met));
    verdict.goal(met);
}

void map(Verdict& verdict) {
    const std::vector<gather::SourceFile> files = bench::roomsOfManyExits(kMapExits);
    const gather::Gathering manyExits = gather::gatherGame(files);
    const double ms = medianMs(
        [&] {
            const gather::GameMap built =
                gather::buildGameMap(manyExits.compilation.model, manyExits.compilation.files, "");
            (void)gather::mapNotes(built);
            (void)gather::mapDot(built);
        },
        kMapRuns);
    const bool met = ms < kMapGoalMs;
    std::printf("the map of %d exits: %.2f ms, its notes and map.dot (goal: under %.0f ms): %s\n", kMapExits,
                ms, kMapGoalMs, metText(met));
    verdict.goal(met);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--write") {
        writeFiles(bench::designerGame(), argv[2]);
        return 0;
    }
    if (argc == 3 && std::string_view(argv[1]) == "--write-hand-written") {
        writeFiles({{"GAME.AGT", bench::handWrittenGame()}}, argv[2]);
        return 0;
    }
    const char* compiler = std::getenv("AGT_COMPILER");
    std::printf("gather's benchmark; the compiler beside it: %s\n",
                compiler ? compiler : "none (AGT_COMPILER names none)");
    Verdict verdict;
    designerGame(verdict);
    handWrittenGame(verdict);
    memory(verdict);
    map(verdict);
    std::printf("%s\n", verdict.failed ? "a run failed" : verdict.missed ? "goal missed" : "goals met");
    return verdict.exitStatus();
}
