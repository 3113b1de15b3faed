#pragma once

#include <cstdint>
#include <string>

namespace language {

/// How the compiler takes a part of a command: as written, with a warning (the game is made but will not
/// do what was written), or not at all (an error: no game is made).
enum class Severity : std::uint8_t { None, Warning, Error };

/// What the compiler makes of a part of a command. The message, empty for none, begins with the
/// compiler's own words where they are known ("Spurious OR found") and says why after a colon.
struct Verdict {
    Severity severity = Severity::None;
    std::string message = {};

    friend bool operator==(const Verdict&, const Verdict&) = default;
};

}  // namespace language
