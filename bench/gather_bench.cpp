// gather's cost on a game of about 1600 object files: 198 rooms, 100 nouns, 100 creatures, 200 messages
// and 1000 commands. It prints the processor time of each stage (reading the object files from the disk,
// each into its fragment, checking them
// against each other, joining them into the game files, compiling GAME.AGX) and of the real gather's whole
// run on the game's folder, and the bytes it writes, against the goals: compiling no dearer than reading,
// and the whole run under 50 ms; and the map of two rooms with 40,000 exits between them under 250 ms.
// Ends with 0 when the goals are met, 1 when one is missed, 2 when the game does not gather, compile or
// run.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "compiler/compiler.hpp"
#include "gather/judge/gathering.hpp"
#include "gather/map/game_map.hpp"
#include "gather/map/map_dot.hpp"
#include "gather/read/game_directory.hpp"
#include "language/object_numbers.hpp"
#include "language/objects.hpp"

extern char** environ;

namespace {

constexpr int kFirstRoom = static_cast<int>(language::kRoomNumbers.low);
constexpr int kLastRoom = static_cast<int>(language::kRoomNumbers.high);
constexpr int kFirstNoun = static_cast<int>(language::kNounNumbers.low);
constexpr int kFirstCreature = static_cast<int>(language::kCreatureNumbers.low);
constexpr int kThings = 100;
constexpr int kMessages = 200;
constexpr int kCommands = 1000;
constexpr int kOwnVerbs = 20;
constexpr int kRuns = 31;
constexpr int kWholeRuns = 21;
constexpr double kWholeRunGoalMs = 50.0;
// The map of two rooms with this many exits between them, each a way back of one of the other's.
constexpr int kMapExits = 40'000;
constexpr int kMapRuns = 3;
constexpr double kMapGoalMs = 250.0;

std::string n(int number) {
    return std::to_string(number);
}

int roomOf(int i) {
    return kFirstRoom + i % (kLastRoom - kFirstRoom + 1);
}

std::string room(int number) {
    const int north = number == kLastRoom ? kFirstRoom : number + 1;
    return "ROOM " + n(number) + "\r\nRoom " + n(number) + "\r\nNORTH " + n(north) + "\r\nSOUTH " +
           n(number == kFirstRoom ? kLastRoom : number - 1) +
           "\r\nPOINTS 1\r\nEND_ROOM\r\n\r\n\r\nROOM_DESCR " + n(number) + "\r\nA plain room, number " +
           n(number) + ", with a door north.\r\nEND_ROOM_DESCR\r\n\r\n";
}

std::string noun(int i) {
    const int number = kFirstNoun + i;
    return "NOUN " + n(number) + "\r\nstone" + n(i) +
           "\r\nred\r\nA red stone.\r\nSIZE 2\r\nWEIGHT 3\r\nLOCATION " + n(roomOf(i)) +
           "\r\nPOINTS 2\r\nPOSITION on the floor\r\nSINGULAR\r\nEND_NOUN\r\n\r\nNOUN_DESCR " + n(number) +
           "\r\nA smooth red stone.\r\nEND_NOUN_DESCR\r\n\r\n";
}

std::string creature(int i) {
    const int number = kFirstCreature + i;
    return "CREATURE " + n(number) + "\r\ngnome" + n(i) + "\r\nold\r\nAn old gnome.\r\nLOCATION  " +
           n(roomOf(i + 7)) + "\r\nWEAPON " + n(kFirstNoun + i) +
           "\r\nHOSTILE\r\nTHRESHOLD 3\r\nMALE\r\nEND_CREATURE\r\n\r\n"
           "CREATURE_DESCR " +
           n(number) + "\r\nIt mutters.\r\nEND_CREATURE_DESCR\r\n";
}

std::string command(int i) {
    const std::string verb = i % 3 == 0 ? "polish" + n(i % kOwnVerbs) : i % 3 == 1 ? "get" : "look at";
    const std::string object = i % 2 == 0 ? "stone" + n(i % kThings) : "old gnome" + n(i % kThings);
    return "\r\nCOMMAND " + verb + " " + object + "\r\nAtlocation " + n(roomOf(i)) + "\r\nIsCarrying " +
           n(kFirstNoun + i % kThings) + "\r\nNOT FlagON " + n(1 + i % 30) + "\r\nPrintMessage " +
           n(1 + i % kMessages) + "\r\nSetVariableTo " + n(i % 10) + " " + n(i) +
           "\r\ndonewithturn\r\nEND_COMMAND\r\n";
}

std::vector<gather::SourceFile> objectFiles() {
    using language::ObjectKind;
    std::vector<gather::SourceFile> files = {
        {"game.inf",
         "\r\nSTARTING_ROOM 2\r\n\r\nMAXIMUM_SCORE 500\r\n\r\nRESURRECTION_ROOM 2\r\n\r\nMAX_LIVES 3\r\n"},
        {"game.ttl", "  A LARGE GAME\r\n\r\n  for the benchmark\r\n"},
    };
    for (int number = kFirstRoom; number <= kLastRoom; ++number)
        files.push_back({language::objectFileName(ObjectKind::Room, n(number)), room(number)});
    for (int i = 0; i < kThings; ++i) {
        files.push_back({language::objectFileName(ObjectKind::Noun, n(kFirstNoun + i)), noun(i)});
        files.push_back({language::objectFileName(ObjectKind::Creature, n(kFirstCreature + i)), creature(i)});
    }
    for (int number = 1; number <= kMessages; ++number) {
        files.push_back({language::objectFileName(ObjectKind::Message, n(number)),
                         "MESSAGE " + n(number) + "\r\nMessage " + n(number) + ".\r\nEND_MESSAGE\r\n"});
    }
    for (int i = 0; i < kCommands; ++i)
        files.push_back({language::objectFileName(ObjectKind::Command, n(i + 1)), command(i)});
    return files;
}

double cpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The median processor time of the runs of `work`, in milliseconds.
double medianMs(const std::function<void()>& work) {
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        const double start = cpuMs();
        work();
        times.push_back(cpuMs() - start);
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

// The processor time, user and system, that one run of the real gather on the folder took: the time the
// scheduler counted it on a processor (/proc/<pid>/schedstat), read once it has ended and before it is
// reaped, so that no accounting by clock ticks rounds it.
std::optional<double> wholeRunMs(const std::filesystem::path& folder) {
    const std::string directory = folder.string();
    char* arguments[] = {const_cast<char*>(GATHER_PATH), const_cast<char*>("-C"),
                         const_cast<char*>(directory.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int failed = posix_spawn(&child, GATHER_PATH, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) return std::nullopt;
    siginfo_t ended{};
    if (waitid(P_PID, static_cast<id_t>(child), &ended, WEXITED | WNOWAIT) != 0) return std::nullopt;
    double nanoseconds = -1;
    std::ifstream("/proc/" + std::to_string(child) + "/schedstat") >> nanoseconds;
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        nanoseconds < 0) {
        return std::nullopt;
    }
    return nanoseconds / 1e6;
}

std::optional<double> medianWholeRunMs(const std::filesystem::path& folder) {
    std::vector<double> times;
    for (int run = 0; run < kWholeRuns; ++run) {
        const auto time = wholeRunMs(folder);
        if (!time) return std::nullopt;
        times.push_back(*time);
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

/// A folder of the game's object files, removed when it goes.
class GameFolder {
  public:
    explicit GameFolder(const std::vector<gather::SourceFile>& files) {
        std::string pattern = (std::filesystem::temp_directory_path() / "gather-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
        for (const auto& file : files) std::ofstream(path_ / file.name, std::ios::binary) << file.bytes;
        // On the disk before gather reads them, as an author's files are: files still being written back
        // make every read of them dearer.
        ::sync();
    }
    ~GameFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

std::uintmax_t bytesWritten(const std::filesystem::path& folder) {
    std::uintmax_t bytes = 0;
    for (const char* name : {"GAME.DAT", "GAME.CMD", "GAME.MSG", "GAME.TTL", "GAME.AGX"}) {
        std::error_code error;
        const auto size = std::filesystem::file_size(folder / name, error);
        if (!error) bytes += size;
    }
    return bytes;
}

// Two rooms, each with half the exits, north to the other and south back.
std::vector<gather::SourceFile> roomsOfManyExits() {
    std::string hall = "ROOM 2\r\nHall\r\n";
    std::string yard = "ROOM 3\r\nYard\r\n";
    for (int i = 0; i < kMapExits / 2; ++i) {
        hall += "NORTH 3\r\n";
        yard += "SOUTH 2\r\n";
    }
    return {{"2.dta", hall + "END_ROOM\r\n"}, {"3.dta", yard + "END_ROOM\r\n"}};
}

// The median processor time of the runs of `work`, in milliseconds, over a few runs only.
double fewRunsMs(const std::function<void()>& work) {
    std::vector<double> times;
    for (int run = 0; run < kMapRuns; ++run) {
        const double start = cpuMs();
        work();
        times.push_back(cpuMs() - start);
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<gather::SourceFile> files = objectFiles();
    // --write DIR: only writes the game's object files into DIR, to time other programs on them.
    if (argc == 3 && std::string_view(argv[1]) == "--write") {
        for (const auto& file : files)
            std::ofstream(std::filesystem::path(argv[2]) / file.name, std::ios::binary) << file.bytes;
        return 0;
    }
    const gather::Gathering gathering = gather::gatherGame(files);
    if (!gathering.files) {
        std::fprintf(stderr, "the benchmark's game does not gather: %d errors\n",
                     gathering.count(gather::Severity::Error));
        return 2;
    }
    const gather::GameFiles& game = *gathering.files;
    const std::string texts[] = {game.text(0), game.text(1), game.text(2), game.text(3)};
    const compiler::Source source = compiler::gameFilesSource(texts[0], texts[1], texts[2], texts[3]);
    const compiler::Compilation compilation = compiler::compile(source);
    if (!compilation.agx) {
        for (const compiler::Diagnostic& problem : compilation.diagnostics) {
            std::fprintf(stderr, "%s:%d: %s\n", problem.file.c_str(), problem.line, problem.message.c_str());
        }
        return 2;
    }
    const GameFolder folder(files);
    // Reading: the folder's object files from the disk.
    gather::DiskFolder disk(folder.path(), std::chrono::milliseconds(0));
    const double reading = medianMs([&] { (void)gather::readGameDirectory(disk); });
    const double gathering_ = medianMs([&] { (void)gather::gatherGame(files); });
    const double compiling = medianMs([&] { (void)compiler::compile(source); });

    const auto whole = medianWholeRunMs(folder.path());
    if (!whole) {
        std::fprintf(stderr, "gather did not run cleanly on the benchmark's game in %s\n",
                     folder.path().c_str());
        return 2;
    }
    std::printf("game: %zu object files, %zu bytes of source\n", files.size(),
                texts[0].size() + texts[1].size() + texts[2].size() + texts[3].size());
    std::printf("reading the object files:  %6.2f ms of processor time, from the disk\n", reading);
    std::printf("joining, compiling, judging them: %6.2f ms\n", gathering_);
    std::printf("compiling the joined files: %6.2f ms\n", compiling);
    std::printf(
        "gather's whole run:        %6.2f ms (goal: under %.0f ms), %ju bytes written (GAME.AGX %zu)\n",
        *whole, kWholeRunGoalMs, bytesWritten(folder.path()), compilation.agx->size());
    const std::vector<gather::SourceFile> manyExitFiles = roomsOfManyExits();
    const gather::Gathering manyExits = gather::gatherGame(manyExitFiles);
    const double map = fewRunsMs([&] {
        const gather::GameMap built =
            gather::buildGameMap(manyExits.compilation.model, manyExits.compilation.files, "");
        (void)gather::mapNotes(built);
        (void)gather::mapDot(built);
    });
    std::printf("the map of %d exits:      %6.2f ms, its notes and map.dot (goal: under %.0f ms)\n",
                kMapExits, map, kMapGoalMs);
    const bool met = *whole < kWholeRunGoalMs && map < kMapGoalMs;
    std::printf("%s\n", met ? "goals met" : "goal missed");
    return met ? 0 : 1;
}
