/*
 * Helpers for the tests that compare game files: they find a golden game's folder, read a file
 * whole, and tell where two game files part. The difference is given both as a byte and as a line
 * of the dump, since a byte's position alone does not name the field.
 */
#include "tests/compiler/golden_files.hpp"

#include <fstream>
#include <iterator>
#include <sstream>

#include "compiler/compiler.hpp"

namespace compiler_tests {

std::optional<std::string> fileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::string firstDifference(const std::string& expected, const std::string& actual) {
    // Where one file is the beginning of the other, this stops at the shorter one's size.
    std::size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
    std::istringstream expectedDump(compiler::dumpAgx(expected));
    std::istringstream actualDump(compiler::dumpAgx(actual));
    std::string expectedLine;
    std::string actualLine;
    while (std::getline(expectedDump, expectedLine)) {
        // Stands in for a dump that is shorter than the expected one.
        if (!std::getline(actualDump, actualLine)) actualLine = "(the dump ends)";
        if (expectedLine != actualLine) break;
    }
    return "first differing byte " + std::to_string(at) + " (sizes " + std::to_string(expected.size()) +
           " and " + std::to_string(actual.size()) + ")\n  expected: " + expectedLine +
           "\n  compiled: " + actualLine;
}

std::string goldenFolder(int game) {
    return std::string(GOLDENS_DIR) + (game < 10 ? "/0" : "/") + std::to_string(game) + "/";
}

}  // namespace compiler_tests
