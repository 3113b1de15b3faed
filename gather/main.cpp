// The gather program: checks a game's object files and puts together the files an AGT compiler reads.
#include <iostream>
#include <string_view>
#include <vector>

#include "gather/cli.hpp"

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return gather::runGather(arguments, std::cout, std::cerr);
}
