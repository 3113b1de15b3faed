#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "compiler/compiler.hpp"
#include "gather/finding.hpp"
#include "gather/join/game_files.hpp"
#include "gather/read/object_files.hpp"

// gather's stages on a game's object files, from their bytes: read, join, compile and judge, explain.
namespace gather {

/// What gathering a folder's object files gives: every finding, the compiler's and gather's own, in the
/// order of the files and their lines; the game files and GAME.AGX when no error stands; and what the
/// game is made of, for the map.
struct Gathering {
    std::vector<Finding> findings = {};
    std::optional<GameFiles> files = {};
    std::optional<compiler::AgxFile> agx = {};
    compiler::Compilation compilation = {};  ///< its game file taken into `agx`
    GatheredCounts counts = {};
    /// The object files, whose bytes the game files' pieces stand in.
    std::shared_ptr<const std::vector<ObjectFile>> objectFiles = {};

    int count(Severity severity) const;
};

/// Reads, joins, compiles and judges the object files among `files` (the others are left alone): works on
/// bytes only, the files that an #include names found by `findInclude`. The game files stand in the
/// bytes of `files`, which must outlive the gathering.
Gathering gatherGame(std::span<const SourceFile> files, compiler::IncludeFinder findInclude = {});

/// Puts the findings in the order of the report: those of the game as a whole, then each file's in the
/// order of `files` (any other after them), each file's by line.
void putInReportOrder(std::vector<Finding>& findings, const std::vector<std::string>& files);

/// A diagnostic of the compiler as gather reports it.
Finding findingOf(const compiler::Diagnostic& diagnostic);

}  // namespace gather
