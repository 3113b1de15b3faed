#pragma once

#include <vector>

#include "compiler/compiler.hpp"
#include "gather/finding.hpp"
#include "gather/read/object_files.hpp"

// What a compiler cannot know of a game made of the designer's object files, told at the author's file
// and line: files missing or empty, a file named for another object, descriptions that the game never
// shows, a score that the game's points do not make, what gather did for the compiler.
namespace gather {

/// Adds gather's own findings on the game's object files as compiled: explainGame's, and what is
/// wrong with the files as the designer writes them.
void explain(const std::vector<ObjectFile>& files, const compiler::Compilation& compilation,
             std::vector<Finding>& findings);

/// Adds gather's own findings on any game as compiled: descriptions that the game never shows, objects
/// without a description, a maximum score that the points do not make, what gather did for the compiler.
void explainGame(const compiler::Compilation& compilation, std::vector<Finding>& findings);

}  // namespace gather
