#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "gather/finding.hpp"
#include "gather/judge/gathering.hpp"

namespace gather {

/// The object files of a game's directory as read from the disk.
struct GameDirectory {
    std::vector<std::string> names = {};  ///< every name in the directory, object file or not
    std::vector<SourceFile> files = {};   ///< every object file that could be read, with its bytes
    std::vector<Finding> unread = {};     ///< an error for each object file that could not be
    std::optional<std::string> failure;   ///< why the directory itself could not be read
};

/// Reads every file of the directory whose name makes it an object file (see classifyFileName). A name
/// that is no regular file (a directory, a FIFO, a device, a link to nothing or round in a loop) is
/// read by no one and is an error of its own words; nothing waits on a FIFO.
GameDirectory readGameDirectory(const std::filesystem::path& directory);

}  // namespace gather
