#include "gather/write/file_set.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "gather/interruption.hpp"

namespace gather {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kStagingPrefix = ".gather-set-";
constexpr std::string_view kJournal = "journal";
constexpr std::string_view kJournalNext = "journal.new";
constexpr std::string_view kOldFolder = "old";
constexpr std::string_view kJournalHeading = "gather set";
constexpr std::size_t kWriteBytes = 64 * 1024;

/// Where a set's renames stand, as its journal says.
enum class Step { Commit, Undo };

constexpr std::string_view kStepNames[] = {"commit", "undo"};
constexpr std::string_view kReplaces = "replaces";
constexpr std::string_view kNew = "new";

/// A file of the set, and whether a file stood under its name before (which putting back restores).
struct Entry {
    std::string name;
    bool replaces = false;
};

struct Journal {
    Step step = Step::Commit;
    std::vector<Entry> entries = {};
};

/// A file of the set that could not be renamed, with the system's error.
struct Failed {
    std::string name;
    int error = 0;
};

std::string systemError(int error) {
    return std::strerror(error);
}

// The permissions a file created anew gets: all that the process's umask leaves of read and write.
mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Whether anything stands under the path, a link to nothing too.
bool standing(const fs::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// Syncs the directory, so that the renames in it reach the disk. A file system that cannot sync a
// directory keeps them all the same.
void syncDirectory(const fs::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    [[maybe_unused]] const int synced = ::fsync(fd);
    ::close(fd);
}

std::string journalText(const Journal& journal) {
    std::string text = std::string(kJournalHeading) + "\n" +
                       std::string(kStepNames[static_cast<std::size_t>(journal.step)]) + "\n";
    for (const Entry& entry : journal.entries)
        text += entry.name + " " + std::string(entry.replaces ? kReplaces : kNew) + "\n";
    return text;
}

std::optional<Journal> readJournal(const fs::path& staging) {
    std::ifstream in(staging / kJournal);
    std::string heading;
    std::string step;
    if (!std::getline(in, heading) || heading != kJournalHeading || !std::getline(in, step))
        return std::nullopt;
    const auto named = std::ranges::find(kStepNames, step);
    if (named == std::end(kStepNames)) return std::nullopt;
    Journal journal{.step = static_cast<Step>(named - std::begin(kStepNames))};
    for (std::string line; std::getline(in, line);) {
        const std::size_t space = line.rfind(' ');
        if (space == std::string::npos) return std::nullopt;
        journal.entries.push_back(
            {.name = line.substr(0, space), .replaces = line.substr(space + 1) == kReplaces});
    }
    return journal;
}

// A new file written whole and flushed to the disk: 0 or the system's error.
int writeDurably(const fs::path& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return errno;
    int error = writeAll(fd, bytes);
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
}

// The journal of the staging folder, whole on the disk with the folder before any rename it tells of:
// written beside it and renamed over it, so that a journal is always whole. 0 or the system's error.
int writeJournal(const fs::path& staging, const Journal& journal, const Rename& rename) {
    const fs::path next = staging / kJournalNext;
    ::unlink(next.c_str());
    if (const int error = writeDurably(next, journalText(journal))) return error;
    if (rename(next.c_str(), (staging / kJournal).c_str()) != 0) return errno;
    syncDirectory(staging);
    return 0;
}

// Each staged file renamed over its old one, the old one kept first in the old folder (a link to it, or
// the file itself where the disk makes no links); a file no longer staged is in place already.
std::optional<Failed> forward(const fs::path& directory, const fs::path& staging, const Journal& journal,
                              const Rename& rename) {
    for (const Entry& entry : journal.entries) {
        const fs::path staged = staging / entry.name;
        if (!standing(staged)) continue;
        const fs::path target = directory / entry.name;
        const fs::path kept = staging / kOldFolder / entry.name;
        if (entry.replaces && standing(target) && !standing(kept) &&
            ::link(target.c_str(), kept.c_str()) != 0 && rename(target.c_str(), kept.c_str()) != 0) {
            return Failed{.name = entry.name, .error = errno};
        }
        if (rename(staged.c_str(), target.c_str()) != 0) return Failed{.name = entry.name, .error = errno};
    }
    return std::nullopt;
}

// Each kept old file put back, and each new file that replaced none removed.
std::optional<Failed> back(const fs::path& directory, const fs::path& staging, const Journal& journal,
                           const Rename& rename) {
    for (const Entry& entry : journal.entries) {
        const fs::path target = directory / entry.name;
        const fs::path kept = staging / kOldFolder / entry.name;
        if (standing(kept)) {
            if (rename(kept.c_str(), target.c_str()) != 0) return Failed{.name = entry.name, .error = errno};
        } else if (!entry.replaces && !standing(staging / entry.name) && standing(target) &&
                   ::unlink(target.c_str()) != 0) {
            return Failed{.name = entry.name, .error = errno};
        }
    }
    return std::nullopt;
}

// The staging folder and every file left in it, its old folder's too.
void removeStaging(const fs::path& staging) {
    for (const fs::path& folder : {staging / kOldFolder, staging}) {
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
            if (!entry.is_directory(error)) ::unlink(entry.path().c_str());
        }
        ::rmdir(folder.c_str());
    }
}

std::vector<std::string> namesOf(const Journal& journal) {
    std::vector<std::string> names;
    for (const Entry& entry : journal.entries) names.push_back(entry.name);
    return names;
}

// Brings the set of the staging folder to an end from its journal's step: all its files in place, or,
// when one cannot be put there, all the old ones back; then the folder goes. A set that cannot be
// brought to an end keeps its folder and its journal for the next run. `refused` is the file that could
// not be put in place, when the old ones went back instead.
InterruptedSet settle(const fs::path& directory, const fs::path& staging, Journal journal,
                      const Rename& rename, std::optional<Failed>& refused) {
    InterruptedSet set{
        .fate = journal.step == Step::Commit ? InterruptedSet::Fate::Finished : InterruptedSet::Fate::Undone,
        .names = namesOf(journal)};
    if (journal.step == Step::Commit) {
        refused = forward(directory, staging, journal, rename);
        if (refused) {
            journal.step = Step::Undo;
            if (const int error = writeJournal(staging, journal, rename)) {
                set.failure = refused->name + " could not be put in place (" + systemError(refused->error) +
                              "), nor the journal of putting the old files back be written (" +
                              systemError(error) + ")";
                return set;
            }
            set.fate = InterruptedSet::Fate::Undone;
        }
    }
    if (set.fate == InterruptedSet::Fate::Undone) {
        if (const auto failed = back(directory, staging, journal, rename)) {
            set.failure = "the old " + failed->name + " could not be put back: " + systemError(failed->error);
            return set;
        }
    }
    syncDirectory(directory);
    removeStaging(staging);
    return set;
}

}  // namespace

FileSet::FileSet(fs::path directory, Rename rename)
    : directory_(std::move(directory)), rename_(std::move(rename)) {}

FileSet::~FileSet() {
    if (!staging_.empty()) removeStaging(staging_);
}

int FileSet::create(const std::string& name, fs::path& path) {
    if (staging_.empty()) {
        std::string pattern = (directory_ / (std::string(kStagingPrefix) + "XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            fail(name, systemError(errno));
            return -1;
        }
        staging_ = pattern;
        if (::mkdir((staging_ / kOldFolder).c_str(), 0700) != 0) {
            fail(name, systemError(errno));
            return -1;
        }
    }
    path = staging_ / name;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, newFileMode());
    if (fd < 0) fail(name, systemError(errno));
    return fd;
}

bool FileSet::fail(const std::string& name, std::string reason) {
    if (!failure_) failure_ = WriteFailure{.file = name, .reason = std::move(reason)};
    if (!staging_.empty()) removeStaging(staging_);
    staging_.clear();
    staged_.clear();
    stagedPaths_.clear();
    return false;
}

bool FileSet::finish(const std::string& name, int fd, const fs::path& path) {
    int error = ::fsync(fd) == 0 ? 0 : errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) return fail(name, systemError(error));
    staged_.push_back(name);
    stagedPaths_.push_back(path);
    return true;
}

bool FileSet::stage(const std::string& name, std::string_view bytes) {
    return stage(name, [&](const compiler::ByteSink& sink) { sink(bytes); });
}

bool FileSet::stage(const std::string& name, const std::function<void(const compiler::ByteSink&)>& write) {
    if (failure_) return false;
    fs::path path;
    const int fd = create(name, path);
    if (fd < 0) return false;
    // Small pieces are gathered into writes of a buffer's size; the first failure stops the writes.
    std::string buffer;
    buffer.reserve(kWriteBytes);
    int error = 0;
    const auto flush = [&] {
        if (error == 0) error = writeAll(fd, buffer);
        buffer.clear();
    };
    write([&](std::string_view piece) {
        if (buffer.size() + piece.size() > kWriteBytes) flush();
        if (piece.size() >= kWriteBytes) {
            if (error == 0) error = writeAll(fd, piece);
        } else {
            buffer += piece;
        }
    });
    flush();
    if (error != 0) {
        ::close(fd);
        return fail(name, systemError(error));
    }
    return finish(name, fd, path);
}

std::optional<std::string> FileSet::stageFilled(const std::string& name,
                                                const std::function<std::optional<std::string>(int fd)>& fill,
                                                bool& staged) {
    staged = false;
    if (failure_) return std::nullopt;
    fs::path path;
    const int fd = create(name, path);
    if (fd < 0) return std::nullopt;
    if (auto failed = fill(fd)) {
        ::close(fd);
        ::unlink(path.c_str());
        return failed;
    }
    staged = finish(name, fd, path);
    return std::nullopt;
}

const fs::path* FileSet::stagedPath(std::string_view name) const {
    const auto found = std::ranges::find(staged_, name);
    return found == staged_.end() ? nullptr
                                  : &stagedPaths_[static_cast<std::size_t>(found - staged_.begin())];
}

bool FileSet::commit() {
    if (failure_) return false;
    if (staged_.empty()) return true;
    // A directory in a file's place would take no rename: found before any old file is replaced.
    for (const std::string& name : staged_) {
        std::error_code error;
        if (fs::is_directory(fs::symlink_status(directory_ / name, error)))
            return fail(name, systemError(EISDIR));
    }
    const SignalsDeferred deferred;
    Journal journal;
    for (const std::string& name : staged_)
        journal.entries.push_back({.name = name, .replaces = standing(directory_ / name)});
    if (const int error = writeJournal(staging_, journal, rename_))
        return fail(staged_.front(), systemError(error));
    std::optional<Failed> refused;
    const InterruptedSet set = settle(directory_, staging_, journal, rename_, refused);
    if (set.failure) {
        // Left for the next run, which brings the set to an end before anything else.
        staging_.clear();
        fail(refused ? refused->name : staged_.front(), *set.failure);
        failure_->halfReplaced = true;
        return false;
    }
    staging_.clear();
    if (refused) return fail(refused->name, systemError(refused->error));
    staged_.clear();
    stagedPaths_.clear();
    return true;
}

std::vector<InterruptedSet> recoverInterruptedSets(const fs::path& directory,
                                                   std::span<const std::string> names, const Rename& rename) {
    std::vector<fs::path> stagings;
    for (const std::string& name : names) {
        struct stat status {};
        if (name.starts_with(kStagingPrefix) && ::lstat((directory / name).c_str(), &status) == 0 &&
            S_ISDIR(status.st_mode)) {
            stagings.push_back(directory / name);
        }
    }
    std::error_code error;
    std::vector<InterruptedSet> sets;
    for (const fs::path& staging : stagings) {
        if (const auto journal = readJournal(staging)) {
            std::optional<Failed> refused;
            sets.push_back(settle(directory, staging, *journal, rename, refused));
            continue;
        }
        // Stopped before its journal was whole: no old file was replaced.
        InterruptedSet removed;
        for (const fs::directory_entry& entry : fs::directory_iterator(staging, error)) {
            const std::string name = entry.path().filename().string();
            if (name != kOldFolder && name != kJournalNext) removed.names.push_back(name);
        }
        std::ranges::sort(removed.names);
        removeStaging(staging);
        sets.push_back(std::move(removed));
    }
    return sets;
}

FolderLock::FolderLock(const fs::path& directory, const std::function<void()>& waiting)
    : fd_(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0 || ::flock(fd_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    waiting();
    while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR && interruption() == 0) {
    }
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace gather
