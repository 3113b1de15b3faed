// Fuzz target: the room editor with its grid and descriptions, driven by random keys (see
// fuzz/dialogue_run.hpp).
#include "fuzz/dialogue_run.hpp"
#include "rooms/room_editor.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::runDialogue(fuzzing::dialogueInput({data, size}), rooms::runRoomEditor);
    return 0;
}
