// Fuzz target: the start-up's scheme question, driven by random keys (see fuzz/dialogue_run.hpp). The
// scheme chosen is the one of the first y or n among the codes read, a key without a character giving
// 0 and then its scan code.
#include <optional>

#include "designer/start_up.hpp"
#include "fuzz/dialogue_run.hpp"
#include "fuzz/fuzz_input.hpp"

namespace {

std::optional<kit::DisplayScheme> firstAnswer(const std::vector<kit::KeyEvent>& keys) {
    for (const kit::KeyEvent key : keys) {
        if (key.kind == kit::KeyEvent::Kind::Break) return std::nullopt;
        if (key.code == 'y') return kit::DisplayScheme::Monochrome;
        if (key.code == 'n') return kit::DisplayScheme::Colour;
    }
    return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzzing::dialogueInput({data, size});
    fuzzing::runDialogue(input, [&input](kit::Kit& ui, kit::ObjectFiles&, kit::DisplayScheme) {
        const kit::DisplayScheme chosen = designer::askDisplayScheme(ui);
        fuzzing::require(firstAnswer(input.keys) == chosen, "the first y or n chooses the scheme");
        fuzzing::require(ui.console().lineText(17).starts_with(" Do you want a monochrome display?"),
                         "the question stays on the screen");
    });
    return 0;
}
