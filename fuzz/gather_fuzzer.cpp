// Fuzz target: gather's readers on random bytes, one object file of any kind (gather::readFragment) or a
// whole directory of files under random names (gather::gatherGame), and the compiler on the game files
// that gather makes of them. Never a crash; every finding names a file that was given (or the game) and a
// line that file has, and says something; the game files are made exactly when there is no error, and
// GAME.AGX exactly when the compiler has no problem.
#include <algorithm>
#include <map>
#include <vector>

#include "compiler/compiler.hpp"
#include "fuzz/fuzz_input.hpp"
#include "gather/fragment.hpp"
#include "gather/game.hpp"
#include "gather/source_text.hpp"

namespace {

using fuzzing::require;

constexpr int kKinds = static_cast<int>(gather::FragmentKind::Command) + 1;

int lineCount(std::string_view bytes) {
    return static_cast<int>(gather::splitLines(bytes).size());
}

void checkFinding(const gather::Finding& finding, int lines) {
    require(finding.line >= 0 && finding.line <= std::max(lines, 1), "a finding within its file's lines");
    require(!finding.message.empty(), "a finding says something");
    require(!gather::formatFinding(finding).empty(), "a finding can be told");
}

void readOneFragment(fuzzing::FuzzInput& input) {
    const auto kind = static_cast<gather::FragmentKind>(input.byte() % kKinds);
    const std::string name = input.text(input.number(0, 16));
    const int number = input.number(-1, 254);
    const std::string bytes = input.text(input.rest().size());
    const gather::Fragment fragment =
        gather::readFragment(kind, name, number < 0 ? std::nullopt : std::optional<long>(number), bytes);
    require(fragment.kind == kind, "the fragment is of the kind read");
    for (const gather::Finding& finding : fragment.findings) checkFinding(finding, lineCount(bytes));
}

void gatherFiles(fuzzing::FuzzInput& input) {
    std::vector<gather::SourceFile> files;
    // The game as a whole, and the two files that a game must have, are named also when not given.
    std::map<std::string, int> lines{{"", 0}, {"game.inf", 0}, {"game.ttl", 0}};
    while (!input.empty()) {
        gather::SourceFile file;
        file.name = input.text(input.number(0, 12));
        const std::size_t length = input.byte() * 4u + input.byte() % 4u;
        file.bytes = input.text(length);
        lines[file.name] = std::max(lines[file.name], lineCount(file.bytes));
        files.push_back(std::move(file));
    }
    const gather::Gathering gathering = gather::gatherGame(files);
    for (const gather::Finding& finding : gathering.findings) {
        require(lines.contains(finding.file), "a finding names a file of the game, or the game");
        checkFinding(finding, lines[finding.file]);
    }
    require(gathering.files.has_value() == (gathering.count(gather::Severity::Error) == 0),
            "the game files are made exactly when there is no error");
    if (!gathering.files) return;
    // What gather writes, the compiler compiles into a game file that loads, or says why it cannot.
    const gather::GameFiles& game = *gathering.files;
    const compiler::Compilation compiled =
        compiler::compile(compiler::gameFilesSource(game.data, game.commands, game.messages, game.title));
    require(compiled.agx.has_value() == std::ranges::none_of(compiled.diagnostics, compiler::stopsGame),
            "a game file exactly when no error stands");
    if (compiled.agx) require(!compiler::whyNoAgxFile(*compiled.agx), "the game file loads");
    for (const compiler::Diagnostic& problem : compiled.diagnostics) {
        require(!problem.message.empty(), "a problem says something");
        // Some speak of the game as a whole, as an AGT compiler does ("Invalid value for STARTING_ROOM").
        require(problem.file.empty() || !game.origin(problem.file, problem.line).file.empty(),
                "a problem has a place, or is of the game as a whole");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input({data, size});
    if ((input.byte() & 1) != 0) {
        gatherFiles(input);
    } else {
        readOneFragment(input);
    }
    return 0;
}
