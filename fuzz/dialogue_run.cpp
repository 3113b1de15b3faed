#include "fuzz/dialogue_run.hpp"

#include <deque>
#include <string>
#include <string_view>

#include "fuzz/fuzz_input.hpp"
#include "kit/stops.hpp"
#include "tests/support/memory_file_system.hpp"
#include "tests/support/scripted_terminal.hpp"

namespace fuzzing {
namespace {

constexpr std::size_t kLongestFileLine = 255;

using CreatedFile = testing_support::MemoryFileSystem::CreatedFile;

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
    for (const CreatedFile& file : created) {
        checkFile(file);
        if (dialogueReturned)
            require(file.closed, "the dialogue closed " + file.name + " before it returned");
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

void runDialogue(const DialogueInput& input, const Dialogue& dialogue) {
    testing_support::ScriptedTerminal terminal;
    for (const kit::KeyEvent key : input.keys) terminal.event(key);
    kit::Console console{terminal};
    testing_support::MemoryFileSystem fileSystem;
    kit::Kit ui{console};
    kit::ObjectFiles files{fileSystem, console};
    bool returned = false;
    try {
        dialogue(ui, files, input.scheme);
        returned = true;
    } catch (const testing_support::ScriptExhausted&) {
    } catch (const kit::BreakStop&) {
    } catch (const kit::RuntimeErrorStop&) {
    }
    countKeysRead(input.keys.size() - terminal.keysLeft());
    require(console.window().contains(console.cursor()), "the cursor inside the window");
    checkFiles(fileSystem.created(), returned);
}

}  // namespace fuzzing
