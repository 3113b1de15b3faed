/*
 * Drives one editor dialogue with scripted keys against files in memory, then checks what it left
 * behind. dialogueInput turns raw bytes into a scheme and keys; runDialogue builds the terminal,
 * console, file system and kit around them and calls the dialogue. The checks follow an early stop
 * as well as a normal return, so they have to accept files that break off after any line.
 */
#include "fuzz/dialogue_run.hpp"

#include <deque>
#include <string>
#include <string_view>

#include "fuzz/fuzz_input.hpp"
#include "kit/stops.hpp"
#include "language/objects.hpp"
#include "tests/support/memory_file_system.hpp"
#include "tests/support/scripted_terminal.hpp"

namespace fuzzing {
namespace {

constexpr std::size_t kLongestFileLine = 255;

using CreatedFile = testing_support::MemoryFileSystem::CreatedFile;

// Splits at CR LF without keeping it, and a CR LF at the end adds no empty line: A, CR LF, CR LF
// gives A and one empty line. The views point into the bytes passed in and are valid only as long
// as those are.
std::vector<std::string_view> linesOf(std::string_view bytes) {
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const auto end = bytes.find("\r\n");
        lines.push_back(bytes.substr(0, end));
        bytes = end == std::string_view::npos ? std::string_view{} : bytes.substr(end + 2);
    }
    return lines;
}

void checkFirstLines(const CreatedFile& file, const std::vector<std::string_view>& lines) {
    using language::ObjectKind;
    const std::string_view name = file.name;
    // A file that the run stopped before filling has no first line to check, and a title's first
    // line is free text.
    if (lines.empty() || name == language::objectKind(ObjectKind::Title).fixedName) return;
    if (name == language::objectKind(ObjectKind::GameInfo).fixedName) {
        require(lines[0].empty(), "game.inf begins with an empty line");
        return;
    }
    // Commands must be handled before the loop below, which would demand the opening line where
    // they have an empty one.
    if (name.ends_with(language::objectKind(ObjectKind::Command).extension)) {
        require(lines[0].empty(), "a command file begins with an empty line: " + file.name);
        // The second line is checked only when present, since a run may stop after the first.
        require(lines.size() < 2 || lines[1].starts_with("COMMAND "), "then its COMMAND line: " + file.name);
        return;
    }
    for (const language::ObjectKindFacts& kind : language::kObjectKinds) {
        // Every name ends with an empty extension, so a kind without one would match any file.
        if (kind.extension.empty() || !name.ends_with(kind.extension)) continue;
        require(name.starts_with(kind.filePrefix), "the file's name begins as its kind's: " + file.name);
        // What is left between prefix and extension, such as 205 for a noun's file, must be the
        // number on the opening line.
        const std::string_view number =
            name.substr(kind.filePrefix.size(), name.size() - kind.filePrefix.size() - kind.extension.size());
        require(lines[0] == language::openingLine(kind.kind, number),
                "the first line is the keyword and the number of the name: " + file.name);
        return;
    }
    require(false, "a file of no kind the dialogues write: " + file.name);
}

void checkFile(const CreatedFile& file, bool revised) {
    const std::string_view bytes = file.bytes;
    require(bytes.empty() || bytes.ends_with("\r\n"), "every line of " + file.name + " ends with CR LF");
    const auto lines = linesOf(bytes);
    checkFirstLines(file, lines);
    if (revised) return;
    require(bytes.find('\0') == std::string_view::npos, "no NUL in " + file.name);
    for (const std::string_view line : lines) {
        // The lines were split at the pair, so a CR or LF still found here stands alone.
        require(line.find_first_of("\r\n") == std::string_view::npos,
                "CR and LF only as line ends: " + file.name);
        require(line.size() <= kLongestFileLine, "no line of " + file.name + " over 255 bytes");
    }
}

void checkFiles(const std::deque<CreatedFile>& created, bool dialogueReturned, bool revised) {
    for (const CreatedFile& file : created) {
        checkFile(file, revised);
        // A dialogue cut short may leave its file open, so this is asked only of one that
        // returned.
        if (dialogueReturned)
            require(file.closed, "the dialogue closed " + file.name + " before it returned");
    }
}

}  // namespace

DialogueInput dialogueInput(std::span<const std::uint8_t> data) {
    FuzzInput input(data);
    DialogueInput result;
    // The scheme's byte must be taken before rest() gives the keys. A first byte of 3 gives
    // colour, 2 monochrome; empty input reads as 0, so monochrome with no keys.
    result.scheme = (input.byte() & 1) != 0 ? kit::DisplayScheme::Colour : kit::DisplayScheme::Monochrome;
    result.keys = keyEvents(input.rest());
    return result;
}

void runDialogue(const DialogueInput& input, const Dialogue& dialogue, const std::optional<OldFile>& old) {
    testing_support::ScriptedTerminal terminal;
    for (const kit::KeyEvent key : input.keys) terminal.event(key);
    kit::Console console{terminal};
    testing_support::MemoryFileSystem fileSystem;
    if (old) fileSystem.putFile(old->name, old->bytes);
    kit::Kit ui{console};
    kit::ObjectFiles files{fileSystem, console};
    bool returned = false;
    try {
        dialogue(ui, files, input.scheme);
        // Skipped when the dialogue throws. The three stops caught below are expected ends; any
        // other exception leaves this function.
        returned = true;
    } catch (const testing_support::ScriptExhausted&) {
    } catch (const kit::BreakStop&) {
    } catch (const kit::RuntimeErrorStop&) {
    }
    // Counts only the keys taken: of 10 scripted with 4 left, 6.
    countKeysRead(input.keys.size() - terminal.keysLeft());
    require(console.window().contains(console.cursor()), "the cursor inside the window");
    checkFiles(fileSystem.created(), returned, old.has_value());
}

}  // namespace fuzzing
