#include "gather/judge/gathering.hpp"

#include <algorithm>

#include "gather/explain/explanations.hpp"

namespace gather {

Severity severityOf(compiler::Severity severity) {
    switch (severity) {
        case compiler::Severity::Note:
            return Severity::Note;
        case compiler::Severity::Warning:
            return Severity::Warning;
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

int Gathering::count(Severity severity) const {
    return static_cast<int>(std::ranges::count(findings, severity, &Finding::severity));
}

Gathering gatherGame(std::span<const SourceFile> files, compiler::IncludeFinder findInclude) {
    Gathering gathering;
    auto objectFiles = std::make_shared<std::vector<ObjectFile>>(objectFilesOf(files));
    gathering.objectFiles = objectFiles;
    gathering.counts = countsOf(*objectFiles);
    std::vector<Finding> findings;
    for (const ObjectFile& file : *objectFiles) findings.insert(findings.end(), file.findings.begin(), file.findings.end());
    GameFiles game = joinGameFiles(*objectFiles, findings);
    compiler::Source source = game.source();
    source.findInclude = std::move(findInclude);
    gathering.compilation = compiler::compile(source);
    const compiler::Compilation& compilation = gathering.compilation;
    for (const compiler::Diagnostic& diagnostic : compilation.diagnostics) findings.push_back(findingOf(diagnostic));
    explain(*objectFiles, compilation, findings);
    game.ownVerbs = compilation.ownVerbs;
    for (const auto& [file, line] : compilation.readableBefore) game.insertBefore(file, line, "READABLE");
    gathering.findings = std::move(findings);
    if (gathering.count(Severity::Error) == 0) {
        gathering.files = std::move(game);
        gathering.agx = compilation.agx;
    }
    return gathering;
}

}  // namespace gather
