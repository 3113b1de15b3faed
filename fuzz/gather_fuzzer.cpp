// Fuzz target: the compiler on random bytes as one game source, and gather on a whole directory of files
// under random names, then the compiler on the game files that gather writes. Never a crash; every
// finding names a file that was given (or the game) and a line that file has, and says something; the
// game files are made exactly when there is no error, and the four of them compile into gather's GAME.AGX.
#include <algorithm>
#include <map>
#include <vector>

#include "compiler/compiler.hpp"
#include "fuzz/fuzz_input.hpp"
#include "gather/judge/gathering.hpp"
#include "gather/shown_text.hpp"

namespace {

using fuzzing::require;

// The lines of the bytes as the compiler counts them: each CR LF, CR or LF ends one.
int lineCount(std::string_view bytes) {
    int lines = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') continue;
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        ++lines;
    }
    return lines + 1;
}

void checkFinding(const gather::Finding& finding, int lines) {
    require(finding.line >= 0 && finding.line <= lines, "a finding within its file's lines");
    require(!finding.message.empty(), "a finding says something");
    require(!gather::formatFinding(finding).empty(), "a finding can be told");
}

void compileOneSource(fuzzing::FuzzInput& input) {
    const std::string bytes = input.text(input.rest().size());
    const compiler::Compilation compiled =
        compiler::compile({.files = {{.name = "GAME.AGT", .bytes = bytes}}});
    const int lines = lineCount(bytes);
    for (const compiler::Diagnostic& diagnostic : compiled.diagnostics) {
        require(diagnostic.file.empty() || diagnostic.file == "GAME.AGT", "a diagnostic names the source");
        checkFinding(gather::findingOf(diagnostic), lines);
    }
    require(compiled.agx.has_value() == std::ranges::none_of(compiled.diagnostics, compiler::stopsGame),
            "a game file exactly when no error stands");
    if (compiled.agx) require(!compiler::whyNoAgxFile(compiled.agx->bytes()), "the game file loads");
}

void gatherFiles(fuzzing::FuzzInput& input) {
    std::vector<gather::SourceFile> files;
    // The game as a whole, the two files that a game must have, and the VERB section that gather writes
    // are named also when not given.
    std::map<std::string, int> lines{{"", 0}, {"game.inf", 0}, {"game.ttl", 0}, {"GAME.DAT", 2}};
    while (!input.empty()) {
        gather::SourceFile file;
        file.name = input.text(input.number(0, 12));
        const std::size_t length = input.byte() * 4u + input.byte() % 4u;
        file.bytes = input.text(length);
        // Counted once: the target's own cost stays linear in the input, so that only gather's shows.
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
    // What gather writes, the compiler compiles into gather's own game file.
    const gather::GameFiles& game = *gathering.files;
    const std::string texts[] = {game.text(0), game.text(1), game.text(2), game.text(3)};
    const compiler::Compilation compiled =
        compiler::compile(compiler::gameFilesSource(texts[0], texts[1], texts[2], texts[3]));
    require(compiled.agx.has_value() && gathering.agx.has_value() &&
                compiled.agx->bytes() == gathering.agx->bytes(),
            "the four game files compile into gather's GAME.AGX");
    require(!compiler::whyNoAgxFile(compiled.agx->bytes()), "the game file loads");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input({data, size});
    if ((input.byte() & 1) != 0) {
        gatherFiles(input);
    } else {
        compileOneSource(input);
    }
    return 0;
}
