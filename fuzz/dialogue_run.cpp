#include "fuzz/dialogue_run.hpp"

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz/fuzz_input.hpp"
#include "kit/cp437.hpp"
#include "kit/stops.hpp"
#include "tests/support/scripted_terminal.hpp"
#include "tests/support/temp_directory.hpp"

namespace fuzzing {
namespace {

constexpr std::size_t kLongestFileLine = 255;

// One file as a dialogue created it and wrote it.
struct CreatedFile {
    std::string name;  // as the dialogue gave it, in code page 437
    std::filesystem::path path;
    std::string bytes;
    bool closed = false;
};

class RecordingSink final : public kit::FileSink {
  public:
    RecordingSink(std::unique_ptr<kit::FileSink> real, CreatedFile& record)
        : real_(std::move(real)), record_(record) {}

    int write(std::string_view bytes) override {
        const int error = real_->write(bytes);
        if (error == 0) record_.bytes += bytes;
        return error;
    }
    int close() override {
        record_.closed = true;
        return real_->close();
    }

  private:
    std::unique_ptr<kit::FileSink> real_;
    CreatedFile& record_;
};

// True when the name stays inside the current directory: not absolute, and no ".." among its parts.
bool staysInside(std::string_view name) {
    if (name.starts_with('/')) return false;
    while (!name.empty()) {
        const auto slash = name.find('/');
        if (name.substr(0, slash) == "..") return false;
        name = slash == std::string_view::npos ? std::string_view{} : name.substr(slash + 1);
    }
    return true;
}

// The machine's file system kept inside the run's directory, with a record of every file created.
class SandboxFileSystem final : public kit::FileSystem {
  public:
    Created create(std::string_view name) override {
        if (!staysInside(name)) return {nullptr, EACCES};
        auto created = real_.create(name);
        if (!created.sink) return created;
        CreatedFile& record = created_.emplace_back(CreatedFile{.name = std::string(name)});
        std::error_code ignored;
        record.path = std::filesystem::canonical(kit::utf8FromTypedCp437(name), ignored);
        created.sink = std::make_unique<RecordingSink>(std::move(created.sink), record);
        return created;
    }
    std::int64_t freeSpace() override { return real_.freeSpace(); }
    std::string currentDirectory() override { return real_.currentDirectory(); }
    bool makeDirectory(std::string_view name) override {
        return staysInside(name) && real_.makeDirectory(name);
    }
    bool removeDirectory(std::string_view name) override {
        return staysInside(name) && real_.removeDirectory(name);
    }
    bool changeDirectory(std::string_view name) override {
        return staysInside(name) && real_.changeDirectory(name);
    }

    const std::deque<CreatedFile>& created() const { return created_; }

  private:
    kit::PosixFileSystem real_;
    std::deque<CreatedFile> created_;  // a deque: the sinks hold on to their records
};

std::vector<std::string_view> linesOf(std::string_view bytes) {
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const auto end = bytes.find("\r\n");
        lines.push_back(bytes.substr(0, end));
        bytes = end == std::string_view::npos ? std::string_view{} : bytes.substr(end + 2);
    }
    return lines;
}

// The object files whose first line is a keyword and the number that their name is made of.
struct NumberedKind {
    std::string_view extension;
    std::string_view namePrefix;
    std::string_view keyword;
};

constexpr NumberedKind kNumberedKinds[] = {
    {.extension = ".dta", .namePrefix = "", .keyword = "ROOM "},
    {.extension = ".non", .namePrefix = "", .keyword = "NOUN "},
    {.extension = ".chr", .namePrefix = "c", .keyword = "CREATURE "},
    {.extension = ".mes", .namePrefix = "", .keyword = "MESSAGE "},
};

void checkFirstLines(const CreatedFile& file, const std::vector<std::string_view>& lines) {
    const std::string_view name = file.name;
    if (lines.empty() || name == "game.ttl") return;
    if (name == "game.inf") {
        require(lines[0].empty(), "game.inf begins with an empty line");
        return;
    }
    if (name.ends_with(".cmd")) {
        require(lines[0].empty(), "a command file begins with an empty line: " + file.name);
        require(lines.size() < 2 || lines[1].starts_with("COMMAND "), "then its COMMAND line: " + file.name);
        return;
    }
    for (const NumberedKind& kind : kNumberedKinds) {
        if (!name.ends_with(kind.extension)) continue;
        require(name.starts_with(kind.namePrefix), "the file's name begins as its kind's: " + file.name);
        const std::string_view number =
            name.substr(kind.namePrefix.size(), name.size() - kind.namePrefix.size() - kind.extension.size());
        require(lines[0] == std::string(kind.keyword) + std::string(number),
                "the first line is the keyword and the number of the name: " + file.name);
        return;
    }
    require(false, "a file of no kind the dialogues write: " + file.name);
}

void checkFile(const CreatedFile& file) {
    const std::string_view bytes = file.bytes;
    require(bytes.find('\0') == std::string_view::npos, "no NUL in " + file.name);
    require(bytes.empty() || bytes.ends_with("\r\n"), "every line of " + file.name + " ends with CR LF");
    const auto lines = linesOf(bytes);
    for (const std::string_view line : lines) {
        require(line.find_first_of("\r\n") == std::string_view::npos,
                "CR and LF only as line ends: " + file.name);
        require(line.size() <= kLongestFileLine, "no line of " + file.name + " over 255 bytes");
    }
    checkFirstLines(file, lines);
}

void checkFiles(const std::deque<CreatedFile>& created, bool dialogueReturned) {
    std::map<std::filesystem::path, const CreatedFile*> lastOnDisk;
    for (const CreatedFile& file : created) {
        checkFile(file);
        if (dialogueReturned)
            require(file.closed, "the dialogue closed " + file.name + " before it returned");
        lastOnDisk[file.path] = &file;
    }
    for (const auto& [path, file] : lastOnDisk) {
        require(testing_support::readFile(path) == file->bytes,
                "every line of " + file->name + " is on disk");
    }
}

}  // namespace

DialogueInput dialogueInput(std::span<const std::uint8_t> data) {
    FuzzInput input(data);
    DialogueInput result;
    result.scheme = (input.byte() & 1) != 0 ? kit::DisplayScheme::Colour : kit::DisplayScheme::Monochrome;
    result.keys = keyEvents(input.rest());
    return result;
}

void runDialogue(const DialogueInput& input,
                 const std::function<void(kit::Kit&, kit::DisplayScheme)>& dialogue) {
    const testing_support::TempDirectory directory;
    testing_support::ScriptedTerminal terminal;
    for (const kit::KeyEvent key : input.keys) terminal.event(key);
    kit::Console console{terminal};
    SandboxFileSystem files;
    kit::Kit kit{console, files};
    bool returned = false;
    try {
        dialogue(kit, input.scheme);
        returned = true;
    } catch (const testing_support::ScriptExhausted&) {
    } catch (const kit::BreakStop&) {
    } catch (const kit::RuntimeErrorStop&) {
    }
    countKeysRead(input.keys.size() - terminal.keysLeft());
    require(console.window().contains(console.cursor()), "the cursor inside the window");
    checkFiles(files.created(), returned);
}

}  // namespace fuzzing
