/*
 * Runs a game's object files through joining, compiling and explaining, and gathers what each step
 * finds into one sorted list. The compiler reads the game before own verbs and READABLE lines are
 * put into it, because both come out of the compilation. Game files and the compiled game are
 * handed over only when the list holds no error.
 */
#include "gather/judge/gathering.hpp"

#include <algorithm>
#include <tuple>

#include "gather/explain/explanations.hpp"

namespace gather {

Severity severityOf(compiler::Severity severity) {
    switch (severity) {
        case compiler::Severity::Note:
            return Severity::Note;
        case compiler::Severity::Warning:
            return Severity::Warning;
        // Any severity other than note and warning counts as an error, and so holds the game files
        // back.
        default:
            return Severity::Error;
    }
}

Finding findingOf(const compiler::Diagnostic& diagnostic) {
    return {.file = diagnostic.file,
            .line = diagnostic.line,
            .severity = severityOf(diagnostic.severity),
            .message = diagnostic.message};
}

void putInReportOrder(std::vector<Finding>& findings, const std::vector<std::string>& files) {
    const auto order = [&](const Finding& finding) {
        const auto file = std::ranges::find(files, finding.file);
        // A file not in the list is found at its end and sorts after the listed ones. Findings
        // that tie on file and line keep their order, as the sort is stable.
        return std::tuple(finding.file.empty() ? 0 : 1, file - files.begin(), finding.line);
    };
    std::ranges::stable_sort(findings, {}, order);
}

int Gathering::count(Severity severity) const {
    return static_cast<int>(std::ranges::count(findings, severity, &Finding::severity));
}

Gathering gatherGame(std::span<const SourceFile> files, compiler::IncludeFinder findInclude) {
    Gathering gathering;
    auto objectFiles = std::make_shared<std::vector<ObjectFile>>(objectFilesOf(files));
    gathering.objectFiles = objectFiles;
    gathering.counts = countsOf(*objectFiles);
    std::vector<Finding> findings;
    for (const ObjectFile& file : *objectFiles)
        findings.insert(findings.end(), file.findings.begin(), file.findings.end());
    GameFiles game = joinGameFiles(*objectFiles, findings);
    compiler::Source source = game.source();
    source.findInclude = std::move(findInclude);
    // A folder without object files is no game for the compiler to read.
    if (!objectFiles->empty()) gathering.compilation = compiler::compile(source);
    const compiler::Compilation& compilation = gathering.compilation;
    for (const compiler::Diagnostic& diagnostic : compilation.diagnostics)
        findings.push_back(findingOf(diagnostic));
    explain(*objectFiles, compilation, findings);
    game.ownVerbs = compilation.ownVerbs;
    for (const auto& readable : compilation.readableBefore)
        game.insertBefore(readable.file, readable.line, "READABLE");
    // A name may occur twice here, as game.inf does when it is also an object file; the search
    // takes its first place.
    std::vector<std::string> order = {
        std::string(language::objectKind(language::ObjectKind::GameInfo).fixedName),
        std::string(language::objectKind(language::ObjectKind::Title).fixedName)};
    for (const ObjectFile& file : *objectFiles) order.push_back(file.file);
    order.insert(order.end(), compilation.files.begin(), compilation.files.end());
    putInReportOrder(findings, order);
    gathering.findings = std::move(findings);
    if (gathering.count(Severity::Error) == 0) {
        // Moved rather than copied, because pieces may view strings in the game's own `made`, and
        // a copy would still point at the old ones.
        gathering.files = std::move(game);
        gathering.agx = std::move(gathering.compilation.agx);
    }
    // Moving from an optional leaves it engaged, so it is cleared here, which also drops the
    // compiled game when errors stand.
    gathering.compilation.agx.reset();
    return gathering;
}

}  // namespace gather
