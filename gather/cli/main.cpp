// The gather program: checks a game's object files and puts together the files an AGT compiler reads.
#include <algorithm>
#include <iostream>
#include <span>
#include <string_view>
#include <vector>

#include "gather/cli/cli.hpp"
#include "kit/command_line.hpp"

int main(int argc, char** argv) {
    const std::span<const char* const> command(argv, static_cast<std::size_t>(argc));
    const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
    return gather::runGather(arguments, std::cout, std::cerr, {.program = kit::startedAs(command, "gather")});
}
