// Fuzz target: the designer's main menu, with its directory tools and every editor behind it, driven by
// random keys (see fuzz/dialogue_run.hpp); the second bit of the first byte starts it with --edit, so that
// the editors read back the files that the keys made before.
#include "designer/main_menu.hpp"
#include "fuzz/dialogue_run.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto oldFiles =
        size > 0 && (data[0] & 2) != 0 ? designer::OldFiles::Offered : designer::OldFiles::Ignored;
    fuzzing::runDialogue(fuzzing::dialogueInput({data, size}),
                         [oldFiles](kit::Kit& ui, kit::ObjectFiles& files, kit::DisplayScheme scheme) {
                             designer::runMainMenu(ui, files, scheme, oldFiles);
                         });
    return 0;
}
