#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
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

/// A file that is there before the dialogue starts: an object's old file.
struct OldFile {
    std::string name;
    std::string bytes;
};

/// Runs the dialogue on the scripted terminal with the input's keys, its files in a fresh file system in
/// memory that holds the old file, when there is one. The run ends cleanly when the dialogue returns, when
/// the keys run out, on Ctrl-Break and on the runtime error stop; anything else is a crash. Then every file
/// created is checked: every line ended by CR LF, the first line as the object's kind has it, and closed
/// when the dialogue returned; without an old file also no CR or LF but as a line end, no NUL and no line
/// over 255 bytes (the lines an old file holds are written back as they stood).
void runDialogue(const DialogueInput& input, const Dialogue& dialogue,
                 const std::optional<OldFile>& old = std::nullopt);

}  // namespace fuzzing
