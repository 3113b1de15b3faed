// Fuzz target: the command editor with its category menu and tokens, driven by random keys (see
// fuzz/dialogue_run.hpp).
#include "commands/command_editor.hpp"
#include "fuzz/dialogue_run.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::runDialogue(fuzzing::dialogueInput({data, size}), commands::runCommandEditor);
    return 0;
}
