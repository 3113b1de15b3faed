#pragma once

#include <string>
#include <string_view>

#include "language/verdict.hpp"

namespace gather {

using language::Severity;

/// One thing found wrong (or worth saying) about one file of the game.
struct Finding {
    std::string file = {};  ///< the file's name as in the directory; empty for the game as a whole
    int line = 0;           ///< counted from 1; 0 for the file as a whole
    Severity severity = Severity::Error;
    std::string message = {};

    friend bool operator==(const Finding&, const Finding&) = default;
};

/// The finding as a compiler reports it: "12.dta:3: error: message", "abc.non: error: message" without a
/// line, "gather: error: message" for the game as a whole (the program's name as it was started); with
/// every byte that a terminal could take for a control escaped (see printable).
std::string formatFinding(const Finding& finding, std::string_view program = "gather");

}  // namespace gather
