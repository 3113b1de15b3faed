/*
 * Gives a test a directory of its own and moves the process into it, then moves back and deletes
 * it. The current directory belongs to the whole process, so nested objects must end in reverse
 * order of their making.
 */
#include "tests/support/temp_directory.hpp"

#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

TempDirectory::TempDirectory() : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "designer-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so the pattern has to be a writable
    // string and holds the real path afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary directory");
    path_ = pattern;
    std::filesystem::current_path(path_);
}

TempDirectory::~TempDirectory() {
    std::error_code ignored;
    // Leaves the directory before deleting it. Errors are collected and dropped here because a
    // destructor must not throw.
    std::filesystem::current_path(previous_, ignored);
    // Make everything writable again first: a test may have made a folder read-only.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    }
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "<missing>";
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace testing_support
