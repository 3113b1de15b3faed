/*
 * Keeps the diagnostics of a compilation in the order they come, copying the name of the file into
 * each, and counts those of Error weight or above as they are added.
 */
#include "compiler/diagnostics.hpp"

namespace compiler {

void Diagnostics::add(Severity severity, Place place, std::string message) {
    if (severity >= Severity::Error) ++errors_;
    diagnostics_.push_back({.severity = severity,
                            .file = fileNames_.at(static_cast<std::size_t>(place.file)),
                            .line = place.line,
                            .message = std::move(message)});
}

void Diagnostics::add(Severity severity, std::string message) {
    if (severity >= Severity::Error) ++errors_;
    diagnostics_.push_back({.severity = severity, .message = std::move(message)});
}

void Diagnostics::misread(Place place, std::string message) {
    add(Severity::Error, place, std::move(message));
    // The entry that add has just appended is the last one, so the mark must follow it at once.
    diagnostics_.back().misread = true;
}

void Diagnostics::fatal(Place place, std::string message) {
    add(Severity::Fatal, place, std::move(message));
    throw FatalStop{};
}

void Diagnostics::fatal(std::string message) {
    add(Severity::Fatal, std::move(message));
    throw FatalStop{};
}

}  // namespace compiler
