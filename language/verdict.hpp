#pragma once

#include <cstdint>
#include <string>

namespace language {

/// How much a finding weighs, in rising order: nothing to say; a note (what was done for the compiler, or
/// what it passes over without a word); a warning (the game is made but will not do what was written); an
/// error (the compiler makes no game, or not the game that was written).
enum class Severity : std::uint8_t { None, Note, Warning, Error };

/// What the compiler makes of a part of a command. The message, empty for none, begins with the
/// compiler's own words where they are known ("Spurious OR found") and says why after a colon.
struct Verdict {
    Severity severity = Severity::None;
    std::string message = {};

    friend bool operator==(const Verdict&, const Verdict&) = default;
};

}  // namespace language
