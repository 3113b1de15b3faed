// Fuzz target: each editor on an old file of random bytes (the designer's --edit), driven by random keys
// (see fuzz/dialogue_run.hpp). The first byte picks the editor and the scheme, the next two the old
// file's length; then come its bytes, and the keys, after the number 1 that names the old file.
#include <array>
#include <vector>

#include "commands/command_editor.hpp"
#include "editors/creature_editor.hpp"
#include "editors/message_editor.hpp"
#include "editors/noun_editor.hpp"
#include "editors/title_editor.hpp"
#include "fuzz/dialogue_run.hpp"
#include "fuzz/fuzz_input.hpp"
#include "rooms/room_editor.hpp"

namespace {

struct Reviser {
    void (*revise)(kit::Kit&, kit::DisplayScheme);
    const char* file;
    std::string_view number;  ///< the keys before the input's: the number that names the old file
};

constexpr std::array kRevisers{
    Reviser{editors::reviseTitle, "game.ttl", ""}, Reviser{editors::reviseMessage, "1.mes", "1\r"},
    Reviser{editors::reviseNoun, "1.non", "1\r"},  Reviser{editors::reviseCreature, "c1.chr", "1\r"},
    Reviser{rooms::reviseRoom, "1.dta", "1\r"},    Reviser{commands::reviseCommand, "1.cmd", "1\r"},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input({data, size});
    const std::uint8_t pick = input.byte();
    const Reviser& reviser = kRevisers[pick % kRevisers.size()];
    const std::size_t length = input.byte() * 256U + input.byte();
    const std::string old = input.text(length);
    std::vector<std::uint8_t> keys(reviser.number.begin(), reviser.number.end());
    keys.insert(keys.end(), input.rest().begin(), input.rest().end());
    const fuzzing::DialogueInput dialogue{.scheme = (pick / kRevisers.size()) % 2 != 0
                                                        ? kit::DisplayScheme::Colour
                                                        : kit::DisplayScheme::Monochrome,
                                          .keys = fuzzing::keyEvents(keys)};
    fuzzing::runDialogue(dialogue, reviser.revise, fuzzing::OldFile{.name = reviser.file, .bytes = old});
    return 0;
}
