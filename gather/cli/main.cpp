// The gather program: checks a game's object files and puts together the files an AGT compiler reads.
#include <algorithm>
#include <exception>
#include <iostream>
#include <span>
#include <string_view>
#include <vector>

#include "gather/cli/cli.hpp"
#include "kit/command_line.hpp"

int main(int argc, char** argv) {
    const std::span<const char* const> command(argv, static_cast<std::size_t>(argc));
    const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
    const std::string_view program = kit::startedAs(command, "gather");
    // Caught, so that the files staged on the way are removed as the stack unwinds.
    try {
        return gather::runGather(arguments, std::cout, std::cerr, {.program = program});
    } catch (const std::exception& unexpected) {
        std::cout.flush();
        std::cerr << program << ": unexpected failure: " << unexpected.what() << '\n';
        return gather::kInternalFailure;
    }
}
