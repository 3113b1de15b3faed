/*
 * Gives tests readable views of a Desk's files, screen lines and cell attributes.
 */
#include "tests/support/desk.hpp"

#include "kit/cp437.hpp"

namespace testing_support {

std::string Desk::file(const std::string& name) const {
    // The absolute path keeps this working after a test has changed the current directory.
    return files.file(std::string(MemoryFileSystem::kStartDirectory) + '/' + name);
}

std::string Desk::screenLine(int line) const {
    std::string text = console.lineText(line);
    // A blank line gives npos + 1, which is 0, and becomes empty.
    text.erase(text.find_last_not_of(' ') + 1);
    return kit::utf8FromCp437(text);
}

kit::Attribute Desk::attributeAt(int column, int line) const {
    return kit::Attribute::fromByte(console.cell({column, line}).attribute);
}

}  // namespace testing_support
