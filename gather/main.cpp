// The gather program: checks a game's object files and puts together the files an AGT compiler reads.
#include <iostream>
#include <string_view>
#include <vector>

#include "gather/cli.hpp"

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    // The name it was started by, without its folder: agt-gather once installed, gather in the build tree.
    std::string_view program = argc > 0 && argv[0] != nullptr ? argv[0] : "gather";
    program.remove_prefix(program.find_last_of('/') + 1);
    if (program.empty()) program = "gather";
    return gather::runGather(arguments, std::cout, std::cerr, gather::environmentSearchPath(), program);
}
