// Fuzz target: the designer's main menu, with its directory tools and every editor behind it, driven by
// random keys (see fuzz/dialogue_run.hpp).
#include "fuzz/dialogue_run.hpp"
#include "shell/main_menu.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::runDialogue(fuzzing::dialogueInput({data, size}), shell::runMainMenu);
    return 0;
}
