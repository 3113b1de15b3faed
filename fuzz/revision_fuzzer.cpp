// Fuzz target: each editor on an old file (the designer's --edit), driven by random keys (see
// fuzz/dialogue_run.hpp). The first byte picks the editor and the scheme, and its high bit the round trip:
// - without it, the next two bytes give the old file's length; then come its bytes, of any kind, and the
//   keys, after the number 1 that names the old file;
// - with it, the editor as it is without --edit writes the file for the keys, after the number 1; when it
//   gets to its end, the editor on that file, every answer kept, must write it again byte for byte.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "commands/command_editor.hpp"
#include "editors/creature_editor.hpp"
#include "editors/message_editor.hpp"
#include "editors/noun_editor.hpp"
#include "editors/title_editor.hpp"
#include "fuzz/dialogue_run.hpp"
#include "fuzz/fuzz_input.hpp"
#include "kit/stops.hpp"
#include "rooms/room_editor.hpp"
#include "tests/support/memory_file_system.hpp"
#include "tests/support/scripted_terminal.hpp"

namespace {

using Editor = void (*)(kit::Kit&, kit::ObjectFiles&, kit::DisplayScheme);

struct Reviser {
    Editor run;
    Editor revise;
    const char* file;
    std::string_view number;  ///< the keys before the input's: the number that names the file
    /// Keys that keep every old answer, a notice about the file's lines or none: the Enters that the
    /// room menu, the grid's category menu and the lines of a command do not take only draw them again.
    std::string_view keepingEverything;
};

const std::string kEnters(600, '\r');

const std::array kRevisers{
    Reviser{editors::runTitleEditor, editors::reviseTitle, "game.ttl", "", kEnters},
    Reviser{editors::runMessageEditor, editors::reviseMessage, "1.mes", "1\r", kEnters},
    Reviser{editors::runNounEditor, editors::reviseNoun, "1.non", "1\r", kEnters},
    Reviser{editors::runCreatureEditor, editors::reviseCreature, "c1.chr", "1\r", kEnters},
    Reviser{rooms::runRoomEditor, rooms::reviseRoom, "1.dta", "1\r", "\r\r\rq"},
    Reviser{commands::runCommandEditor, commands::reviseCommand, "1.cmd", "1\r", "\r\r\r\rkq"},
};

std::vector<kit::KeyEvent> keysAfter(std::string_view first, std::span<const std::uint8_t> rest) {
    std::vector<std::uint8_t> keys(first.begin(), first.end());
    keys.insert(keys.end(), rest.begin(), rest.end());
    return fuzzing::keyEvents(keys);
}

/// The file the editor writes for the keys, in a file system that holds the old file; nothing when the
/// editor does not get to its end.
std::optional<std::string> written(Editor editor, kit::DisplayScheme scheme,
                                   const std::vector<kit::KeyEvent>& keys, const std::string& name,
                                   const std::optional<std::string>& old) {
    testing_support::ScriptedTerminal terminal;
    for (const kit::KeyEvent key : keys) terminal.event(key);
    kit::Console console{terminal};
    testing_support::MemoryFileSystem fileSystem;
    if (old) fileSystem.putFile(name, *old);
    kit::Kit ui{console};
    kit::ObjectFiles files{fileSystem, console};
    try {
        editor(ui, files, scheme);
    } catch (const testing_support::ScriptExhausted&) {
        return std::nullopt;
    } catch (const kit::BreakStop&) {
        return std::nullopt;
    } catch (const kit::RuntimeErrorStop&) {
        return std::nullopt;
    }
    return fileSystem.file(name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input({data, size});
    const std::uint8_t pick = input.byte();
    const Reviser& reviser = kRevisers[(pick & 0x7F) % kRevisers.size()];
    const auto scheme = ((pick & 0x7F) / kRevisers.size()) % 2 != 0 ? kit::DisplayScheme::Colour
                                                                    : kit::DisplayScheme::Monochrome;
    if ((pick & 0x80) != 0) {
        const auto old =
            written(reviser.run, scheme, keysAfter(reviser.number, input.rest()), reviser.file, {});
        if (!old) return 0;
        const auto again =
            written(reviser.revise, scheme,
                    keysAfter(reviser.number,
                              {reinterpret_cast<const std::uint8_t*>(reviser.keepingEverything.data()),
                               reviser.keepingEverything.size()}),
                    reviser.file, old);
        fuzzing::require(again == old,
                         "every answer kept gives " + std::string(reviser.file) + " byte for byte");
        return 0;
    }
    const std::size_t length = input.byte() * 256U + input.byte();
    const std::string old = input.text(length);
    const fuzzing::DialogueInput dialogue{.scheme = scheme, .keys = keysAfter(reviser.number, input.rest())};
    fuzzing::runDialogue(dialogue, reviser.revise, fuzzing::OldFile{.name = reviser.file, .bytes = old});
    return 0;
}
