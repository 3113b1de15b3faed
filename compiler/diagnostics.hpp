#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What the compiler says of a game's source: its notes, warnings, errors and fatal errors, each at a
// file and a line, in the words an AGT compiler uses.
namespace compiler {

/// How much a diagnostic weighs: notes and warnings never stop the game file; an error means no game
/// file; a fatal error stops the compiler at once.
enum class Severity : std::uint8_t { Note, Warning, Error, Fatal };

struct Diagnostic {
    Severity severity = Severity::Warning;
    std::string file = {};  ///< as the source names it: "GAME.DAT", an #include's file
    int line = 0;           ///< from 1; 0 for the game as a whole
    std::string message = {};
    /// A reading that an AGT compiler makes of the line but that is not what was written (an exit with
    /// nothing after it takes the lines below for its message): this compiler refuses it.
    bool misread = false;

    friend bool operator==(const Diagnostic&, const Diagnostic&) = default;
};

/// A fatal error stops the compilation: thrown by Diagnostics::fatal, caught by compile.
struct FatalStop {};

/// Where a line stands: its file, an index into the compilation's files, and its number from 1.
struct Place {
    int file = 0;
    int line = 0;
};

/// The diagnostics of one compilation, in the order given.
class Diagnostics {
  public:
    explicit Diagnostics(const std::vector<std::string>& fileNames) : fileNames_(fileNames) {}

    void note(Place place, std::string message) { add(Severity::Note, place, std::move(message)); }
    void warning(Place place, std::string message) { add(Severity::Warning, place, std::move(message)); }
    void error(Place place, std::string message) { add(Severity::Error, place, std::move(message)); }
    /// An error of this compiler's own: what an AGT compiler misreads there.
    void misread(Place place, std::string message);
    /// Records the fatal error and stops: throws FatalStop.
    [[noreturn]] void fatal(Place place, std::string message);
    /// A fatal error of the game as a whole, at no line.
    [[noreturn]] void fatal(std::string message);
    /// A diagnostic of the game as a whole, at no line.
    void add(Severity severity, std::string message);
    void add(Severity severity, Place place, std::string message);

    const std::vector<Diagnostic>& all() const { return diagnostics_; }
    bool hasErrors() const { return errors_ > 0; }
    int errorCount() const { return errors_; }

  private:
    const std::vector<std::string>& fileNames_;
    std::vector<Diagnostic> diagnostics_;
    int errors_ = 0;
};

}  // namespace compiler
