// Fuzz target: the finisher's dialogue, driven by random keys (see fuzz/dialogue_run.hpp). The finisher
// has no display scheme: the input's first byte goes unused.
#include "finisher/game_info_writer.hpp"
#include "fuzz/dialogue_run.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::runDialogue(fuzzing::dialogueInput({data, size}),
                         [](kit::Kit& ui, kit::ObjectFiles& files, kit::DisplayScheme) {
                             finisher::runGameInfoWriter(ui, files);
                         });
    return 0;
}
