// Fuzz target: the designer's main menu, with its directory tools and every editor behind it, driven by
// random keys (see fuzz/dialogue_run.hpp).
#include "designer/main_menu.hpp"
#include "fuzz/dialogue_run.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::runDialogue(fuzzing::dialogueInput({data, size}), designer::runMainMenu);
    return 0;
}
