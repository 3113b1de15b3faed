#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "kit/display_scheme.hpp"
#include "kit/kit.hpp"

namespace fuzzing {

/// What one input gives a dialogue: its first byte the scheme (its lowest bit: colour), the rest keys.
struct DialogueInput {
    kit::DisplayScheme scheme = kit::DisplayScheme::Monochrome;
    std::vector<kit::KeyEvent> keys;
};

DialogueInput dialogueInput(std::span<const std::uint8_t> data);

/// A dialogue as the main menu runs it: on the screen kit, beside the object-file writer, in a scheme.
using Dialogue = std::function<void(kit::Kit&, kit::ObjectFiles&, kit::DisplayScheme)>;

/// Runs the dialogue on the scripted terminal with the input's keys, its files in a fresh file system in
/// memory. The run ends cleanly when the dialogue returns, when the keys run out, on Ctrl-Break and on
/// the runtime error stop; anything else is a crash. Then every file created is checked: CR LF line ends
/// only, no NUL, no line over 255 bytes, the first line as the object's kind has it, and closed when the
/// dialogue returned.
void runDialogue(const DialogueInput& input, const Dialogue& dialogue);

}  // namespace fuzzing
