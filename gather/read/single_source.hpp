#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "compiler/compiler.hpp"
#include "gather/finding.hpp"

// A game written as one source, NAME.AGT or NAME.DAT with NAME.CMD and NAME.MSG beside it, read from its
// folder as an AGT compiler reads it.
namespace gather {

struct SingleSource {
    std::filesystem::path directory = {};
    std::string name = {};                ///< the game's name: its file's, without the extension
    std::vector<std::string> names = {};  ///< every name in the folder
    compiler::Source source = {};
    std::string agxName = {};            ///< NAME.AGX, which gather writes beside it
    std::vector<Finding> unread = {};    ///< an error for each file of the source that could not be read
    std::optional<std::string> failure;  ///< why the folder or the source could not be read
    /// The bytes of every file read, which the source's files stand in.
    std::shared_ptr<std::deque<std::string>> bytes = std::make_shared<std::deque<std::string>>();
};

/// Finds the file that an #include names as the compiler does: in `directory` (a path with folders below
/// it), its name compared without regard to case; its bytes kept in `storage`.
compiler::IncludeFinder includeFinder(const std::filesystem::path& directory,
                                      std::shared_ptr<std::deque<std::string>> storage);

/// Reads the game that `path` names: NAME.AGT when the folder has it, else NAME.DAT, NAME.CMD and
/// NAME.MSG (each when there), else the file as named; then NAME.STD or, failing that, AGT.STD; NAME.TTL
/// and NAME.INS for the title and the instructions. Names are compared without regard to case. The files
/// that #include names are found in the same way, when the compiler asks for them.
SingleSource readSingleSource(const std::filesystem::path& path);

}  // namespace gather
