// Fuzz target: the message editor, driven by random keys (see fuzz/dialogue_run.hpp).
#include "editors/message_editor.hpp"
#include "fuzz/dialogue_run.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::runDialogue(fuzzing::dialogueInput({data, size}), editors::runMessageEditor);
    return 0;
}
