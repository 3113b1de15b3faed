/*
 * Holds a directory tree as one sorted map from absolute path to entry, with no links between
 * parents and children. A name is first resolved to a path against the current directory, and the
 * operations then look that path up or change the map. A create hands out a sink that writes
 * straight into the map's entry and into a record of that creation, while a set of open paths
 * keeps the file from being created twice at once. Counters of creates, writes and closes run over
 * all files and decide when a fault that was asked for strikes.
 */
#include "tests/support/memory_file_system.hpp"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <utility>

#include "kit/cp437.hpp"
#include "kit/numbered_copies.hpp"

namespace testing_support {
namespace {

// Counted in bytes of the UTF-8 form for one part of a path, not for the whole path.
constexpr std::size_t kLongestName = 255;

// The parts of a name between its slashes, without the empty ones and ".".
std::vector<std::string_view> partsOf(std::string_view name) {
    // The parts are views into the name, which must outlive them. "/home//author/./game/" gives
    // home, author and game; ".." is kept for resolve to handle.
    std::vector<std::string_view> parts;
    while (!name.empty()) {
        const std::size_t slash = name.find('/');
        const std::string_view part = name.substr(0, slash);
        if (!part.empty() && part != ".") parts.push_back(part);
        name = slash == std::string_view::npos ? std::string_view{} : name.substr(slash + 1);
    }
    return parts;
}

}  // namespace

class MemoryFileSystem::Sink final : public kit::FileSink {
  public:
    // The references stay good while other files are created: a map does not move its entries on
    // insertion, nor a deque its elements on emplace_back. No operation erases a file's entry
    // either, but the file system must outlive the sink.
    Sink(MemoryFileSystem& files, std::string& file, CreatedFile& record)
        : files_(files), file_(file), record_(record) {
        files_.open_.insert(record_.path);
    }
    ~Sink() override {
        // A sink dropped without a close frees the path too, but its record goes on saying that it
        // was not closed.
        if (!record_.closed) files_.open_.erase(record_.path);
    }
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;

    int write(std::string_view bytes) override {
        if (record_.closed) return EBADF;
        const Fault& fault = files_.writeFault_;
        ++files_.writes_;
        // The count goes up before the test, so with nth 3 the first two writes succeed. Without
        // the test for 0, every write would fail when no fault is set.
        if (fault.nth > 0 && files_.writes_ >= fault.nth) return fault.error;
        file_ += bytes;
        // The record keeps its own copy, as the file's bytes may move to a numbered copy at a
        // later create.
        record_.bytes += bytes;
        return 0;
    }

    int close() override {
        if (record_.closed) return EBADF;
        record_.closed = true;
        files_.open_.erase(record_.path);
        const Fault& fault = files_.closeFault_;
        // Equality lets later closes succeed again, and an nth of 0 never matches since the count
        // is at least 1 here.
        return ++files_.closes_ == fault.nth ? fault.error : 0;
    }

  private:
    MemoryFileSystem& files_;
    std::string& file_;
    CreatedFile& record_;
};

MemoryFileSystem::MemoryFileSystem(std::string_view start) {
    entries_["/"].directory = true;
    std::string path;
    for (const std::string_view part : partsOf(start)) {
        path += '/';
        path += part;
        entries_[path].directory = true;
    }
    current_ = path.empty() ? "/" : path;
}

MemoryFileSystem::Resolved MemoryFileSystem::resolve(std::string_view name) const {
    const std::vector<std::string_view> parts = partsOf(name);
    // The path is built without the root's slash, so that "" is the root.
    std::string path = name.starts_with('/') || current_ == "/" ? std::string() : current_;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i] == "..") {
            // Going up from the root stays at the root; otherwise "/home/author" becomes "/home".
            path.erase(path.empty() ? 0 : path.rfind('/'));
            continue;
        }
        if (parts[i].size() > kLongestName) return {.path = {}, .error = ENAMETOOLONG};
        path += '/';
        path += parts[i];
        // The last part is not looked up, so that a create or a make can name something that does
        // not exist yet.
        if (i + 1 == parts.size()) break;
        const Entry* on = find(path);
        if (on == nullptr) return {.path = {}, .error = ENOENT};
        if (!on->directory) return {.path = {}, .error = ENOTDIR};
    }
    // The root is given as "/", which leaves the empty path to mean failure alone.
    return {.path = path.empty() ? "/" : path};
}

MemoryFileSystem::Resolved MemoryFileSystem::resolveTyped(std::string_view name) const {
    return resolve(kit::utf8FromTypedCp437(name));
}

const MemoryFileSystem::Entry* MemoryFileSystem::find(const std::string& path) const {
    // The empty path of a failed resolve is never a key, so callers may look it up unchecked and
    // get null.
    const auto it = entries_.find(path);
    return it == entries_.end() ? nullptr : &it->second;
}

std::string MemoryFileSystem::insideOf(const std::string& path) {
    return path == "/" ? path : path + '/';
}

MemoryFileSystem::Entries::const_iterator MemoryFileSystem::firstInside(const std::string& path) const {
    // The search starts at the path with its slash because names such as "a b" sort between "a"
    // and "a/inner".
    auto it = entries_.lower_bound(insideOf(path));
    if (it != entries_.end() && it->first == path) ++it;  // the root, which sorts first of all
    return it;
}

bool MemoryFileSystem::hasChildren(const std::string& path) const {
    const auto it = firstInside(path);
    return it != entries_.end() && it->first.starts_with(insideOf(path));
}

std::string MemoryFileSystem::highestCopy(const std::string& path) const {
    const std::string prefix = path + ".~";
    std::string highest;
    // The map sorts text, which puts ".~10~" before ".~2~", so the last copy met need not be the
    // highest and all are compared. Directories with such names take part as well.
    for (auto it = entries_.lower_bound(prefix); it != entries_.end() && it->first.starts_with(prefix);
         ++it) {
        const std::string_view number = kit::numberOfCopy(it->first, path);
        if (kit::copyNumberBelow(highest, number)) highest = number;
    }
    return highest;
}

kit::FileSystem::Created MemoryFileSystem::create(std::string_view name) {
    // Refused creates count as well, since the count goes up before the name is looked at.
    if (++creates_ == createFault_.nth) return {nullptr, createFault_.error};
    // The empty name would otherwise resolve to the current directory and be refused with EISDIR.
    if (name.empty()) return {nullptr, ENOENT};
    // The length 2 is given because a view made from the literal alone would end at the NUL.
    if (name.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos) return {nullptr, EINVAL};
    const Resolved target = resolveTyped(name);
    if (target.path.empty()) return {nullptr, target.error};
    // This comes before any change to the entry, so a refused create leaves the open file's bytes
    // alone.
    if (open_.contains(target.path)) return {nullptr, EWOULDBLOCK};
    Entry& entry = entries_[target.path];
    if (entry.directory) return {nullptr, EISDIR};
    if (!entry.bytes.empty()) {
        // The old bytes move out and leave the file empty: with copies 1 and 4 there, they go to
        // number 5. The insertion does not disturb the reference to the entry.
        entries_[kit::numberedCopyName(target.path, kit::copyNumberAfter(highestCopy(target.path)))].bytes =
            std::exchange(entry.bytes, {});
    }
    CreatedFile& record =
        created_.emplace_back(CreatedFile{.name = std::string(name), .path = target.path, .bytes = {}});
    return {std::make_unique<Sink>(*this, entry.bytes, record), 0};
}

kit::FileSystem::Read MemoryFileSystem::read(std::string_view name) {
    if (name.empty()) return {.bytes = std::nullopt, .error = ENOENT};
    if (name.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos) {
        return {.bytes = std::nullopt, .error = EINVAL};
    }
    const Resolved target = resolveTyped(name);
    if (target.path.empty()) return {.bytes = std::nullopt, .error = target.error};
    const Entry* entry = find(target.path);
    if (entry == nullptr) return {.bytes = std::nullopt, .error = ENOENT};
    if (entry->directory) return {.bytes = std::nullopt, .error = EISDIR};
    return {.bytes = entry->bytes, .error = 0};
}

std::string MemoryFileSystem::currentDirectory() {
    return kit::cp437FromUtf8(shownDirectory_.value_or(current_));
}

bool MemoryFileSystem::makeDirectory(std::string_view name) {
    if (name.empty()) return false;
    const Resolved target = resolveTyped(name);
    // Anything already at the path refuses the new directory, be it a file or a directory.
    if (target.path.empty() || find(target.path) != nullptr) return false;
    entries_[target.path].directory = true;
    return true;
}

bool MemoryFileSystem::removeDirectory(std::string_view name) {
    if (name.empty()) return false;
    const Resolved target = resolveTyped(name);
    const Entry* entry = find(target.path);
    // Comparing resolved paths catches the current directory under other names, such as "." or
    // "../castle". The directories above it are never empty, so current_ always names a directory
    // that exists.
    if (entry == nullptr || !entry->directory || target.path == current_ || target.path == "/" ||
        hasChildren(target.path)) {
        return false;
    }
    entries_.erase(target.path);
    return true;
}

bool MemoryFileSystem::changeDirectory(std::string_view name) {
    if (name.empty()) return true;
    const Resolved target = resolveTyped(name);
    const Entry* entry = find(target.path);
    if (entry == nullptr || !entry->directory) return false;
    current_ = target.path;
    return true;
}

bool MemoryFileSystem::putFile(std::string_view name, std::string_view bytes) {
    const Resolved target = resolve(name);
    if (name.empty() || target.path.empty()) return false;
    Entry& entry = entries_[target.path];
    if (entry.directory) return false;
    // The bytes are replaced outright, with no numbered copy kept of the old ones.
    entry.bytes = bytes;
    return true;
}

std::string MemoryFileSystem::file(std::string_view name) const {
    const Entry* entry = find(resolve(name).path);
    return entry == nullptr || entry->directory ? "<missing>" : entry->bytes;
}

bool MemoryFileSystem::isDirectory(std::string_view name) const {
    const Entry* entry = find(resolve(name).path);
    return entry != nullptr && entry->directory;
}

bool MemoryFileSystem::exists(std::string_view name) const {
    return find(resolve(name).path) != nullptr;
}

std::vector<std::string> MemoryFileSystem::names(std::string_view directory) const {
    const std::string path = resolve(directory).path;
    std::vector<std::string> names;
    if (!isDirectory(path)) return names;
    const std::string prefix = insideOf(path);
    for (auto it = firstInside(path); it != entries_.end() && it->first.starts_with(prefix); ++it) {
        const std::string_view rest = std::string_view(it->first).substr(prefix.size());
        // A slash in the rest marks something deeper: inside "/home", "author" is listed and
        // "author/game" is passed over.
        if (rest.find('/') == std::string_view::npos) names.emplace_back(rest);
    }
    return names;
}

}  // namespace testing_support
