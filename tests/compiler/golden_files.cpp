/*
 * Reads golden files whole and in binary mode, so that line ends are not translated, and pads
 * folder numbers to two digits: 7 gives "/07/".
 */
#include "tests/compiler/golden_files.hpp"

#include <fstream>
#include <iterator>

namespace compiler_tests {

std::optional<std::string> fileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::string goldenFolder(int game) {
    return std::string(GOLDENS_DIR) + (game < 10 ? "/0" : "/") + std::to_string(game) + "/";
}

}  // namespace compiler_tests
