#pragma once

#include <string>

#include "kit/console.hpp"
#include "kit/kit.hpp"
#include "tests/support/memory_file_system.hpp"
#include "tests/support/scripted_terminal.hpp"

namespace testing_support {

/// Everything a dialogue test needs: a scripted terminal, its console and the screen kit on it, and the
/// object-file writer on a file system in memory, whose current directory is
/// MemoryFileSystem::kStartDirectory at the start.
struct Desk {
    ScriptedTerminal terminal;
    kit::Console console{terminal};
    kit::Kit ui{console};
    MemoryFileSystem files;
    kit::ObjectFiles objectFiles{files, console};

    /// The bytes of a file in the directory the desk started in, "<missing>" when there is none.
    std::string file(const std::string& name) const;
    /// One screen line (1-25) of the console as UTF-8, trailing spaces cut.
    std::string screenLine(int line) const;
    /// The attribute of one cell.
    kit::Attribute attributeAt(int column, int line) const;
};

}  // namespace testing_support
