#pragma once

#include "kit/console.hpp"
#include "kit/file_system.hpp"
#include "kit/kit.hpp"
#include "tests/support/scripted_terminal.hpp"
#include "tests/support/temp_directory.hpp"

namespace testing_support {

/// Everything a dialogue test needs: a scripted terminal, its console, and a kit writing into a fresh
/// temporary directory.
struct Desk {
    TempDirectory directory;
    ScriptedTerminal terminal;
    kit::Console console{terminal};
    kit::PosixFileSystem files;
    kit::Kit kit{console, files};

    /// The bytes of a file in the temporary directory.
    std::string file(const std::string& name) const { return readFile(directory.path() / name); }
    /// One screen line (1-25) of the console as UTF-8, trailing spaces cut.
    std::string screenLine(int line) const;
    /// The attribute of one cell.
    kit::Attribute attributeAt(int column, int line) const;
};

}  // namespace testing_support
