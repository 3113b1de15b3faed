// Fuzz target: the noun editor, driven by random keys (see fuzz/dialogue_run.hpp).
#include "editors/noun_editor.hpp"
#include "fuzz/dialogue_run.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::runDialogue(fuzzing::dialogueInput({data, size}), [](kit::Kit& kit, kit::DisplayScheme scheme) {
        editors::NounEditor(kit, scheme).run();
    });
    return 0;
}
