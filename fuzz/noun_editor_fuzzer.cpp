// Fuzz target: the noun editor, driven by random keys (see fuzz/dialogue_run.hpp).
#include "editors/noun_editor.hpp"
#include "fuzz/dialogue_run.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::runDialogue(fuzzing::dialogueInput({data, size}), editors::runNounEditor);
    return 0;
}
