#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gather/fragment.hpp"
#include "gather/source_text.hpp"

namespace gather {

/// What a keyword line of an object's body carries after its keyword.
enum class ValueKind : std::uint8_t {
    None,         ///< nothing: a flag such as CLOSABLE
    WholeNumber,  ///< a whole number: SIZE, POINTS
    Text,         ///< any text, also none: POSITION, ROOM_SYNONYMS
    Reference,    ///< the number of an object or a place, checked against the game
};

/// One keyword line that may stand in an object's body.
struct Property {
    std::string_view keyword = {};
    ValueKind value = ValueKind::None;
    language::ArgumentKind refers = language::ArgumentKind::None;
    long alsoTaken = -1;  ///< see Reference::alsoTaken
    /// The largest number that the compiler takes for a WholeNumber; -1 for no limit but AGT's 16 bits.
    long largest = -1;
    /// The question of the designer or the finisher whose answer the line is, for the author to answer
    /// again; empty when no program asks it.
    std::string_view question = {};
    /// A line with no digit takes the lines after it for a message of its own: an exit or SPECIAL.
    bool opensMessage = false;
};

/// A keyword line found in a body.
struct FoundProperty {
    std::string_view keyword = {};  ///< as in the table
    int line = 0;
};

/// A description block that may follow an object's body.
struct BlockKind {
    std::string_view opening = {};
    std::string_view closing = {};
    /// True: the opening carries the object's own number. False: it carries a room that the object
    /// refers to (the special description of a room carries the room its special leads to).
    bool ownNumber = true;
};

/// A description block found after a body.
struct FoundBlock {
    std::string_view opening = {};  ///< as in the table
    int line = 0;                   ///< of its opening line
    bool closed = false;
};

/// A line of an object's header as read: its number and its text, without the spaces around it and cut
/// at its comment when the compiler processes it.
struct HeaderLine {
    int line = 0;
    std::string text = {};
    bool closes = false;  ///< it begins with END_, which closes the object at once (an error)
};

/// Walks the lines of one object file from the first to the last, putting what it finds into the
/// fragment. Each read takes the lines it understands and reports the others. Lines that the compiler
/// takes for directives (those beginning with #, and those that #comment leaves out) are reported as
/// they are read and never read as keywords or text.
class FragmentReader {
  public:
    /// `object` names the kind of object in the messages: "room", "noun".
    FragmentReader(Fragment& fragment, std::string_view bytes, std::string_view object);

    bool atEnd() const { return next_ == lines_.size(); }
    const SourceLine& current() const { return lines_[next_]; }
    void advance() { ++next_; }
    /// True when the current line is a directive, or left out by #comment.
    bool atDirective() const { return directives_[next_] != Directive::None; }
    /// True when the current line is one that the compiler skips outside texts: blank, a comment line or
    /// a directive.
    bool atSkippedLine() const;
    /// The number of the last line, or 1 when the file is empty: where a missing end is reported.
    int lastLine() const { return lines_.empty() ? 1 : lines_.back().number; }
    /// True when the file has no line, or only blank ones: it gives the game nothing, which is reported.
    bool holdsNothing();

    void report(int line, Severity severity, std::string message);
    void error(int line, std::string message) { report(line, Severity::Error, std::move(message)); }
    void warning(int line, std::string message) { report(line, Severity::Warning, std::move(message)); }
    void note(int line, std::string message) { report(line, Severity::Note, std::move(message)); }
    void refer(int line, std::string_view label, language::ArgumentKind kind, std::string_view value,
               long alsoTaken = -1);

    /// Reads the first line that the compiler does not skip, which must be the keyword and the object's
    /// number; the number it declares goes to the fragment. False, with a warning, when the file holds
    /// no such line.
    bool readHeader(std::string_view keyword);
    /// Reads a line of the header: a name, an adjective (both `processed` as keyword lines are), a
    /// one-line description. A line beginning with END_ closes the object: an error that begins with
    /// `compilerWords`, the compiler's own. Nothing when the file ends first, or for a processed line that
    /// begins with a comment character (an error).
    std::optional<HeaderLine> readHeaderLine(std::string_view what, bool processed,
                                             std::string_view compilerWords);
    /// Reads the body up to and with its closing line (any line beginning with END_); every line a
    /// property of the table or skipped. Returns the properties found; `closedAt` is the closing line, or
    /// 0 when the file ends first. With an empty `closing` the body goes to the end of the file.
    std::vector<FoundProperty> readBody(std::span<const Property> properties, std::string_view closing,
                                        int& closedAt);
    /// Reads the description blocks that follow a body closed at `bodyClosedAt`, to the end of the file;
    /// between them only lines that the compiler skips.
    std::vector<FoundBlock> readBlocks(std::span<const BlockKind> kinds, std::string_view bodyClosing,
                                       int bodyClosedAt);
    /// Reads the text lines from the current one up to and with the closing line (any line beginning
    /// with END_) of the text that `opening` opened; true when it is found before the file ends.
    bool readText(std::string_view opening, std::string_view closing);
    /// What the compiler does with an object that its file leaves open, after the object's finding.
    std::string readsOn() const;
    /// Reports the END_ line that closes `what` when it is not `closing`, with what follows from it
    /// (`after`).
    void readClosing(const SourceLine& line, std::string_view what, std::string_view closing,
                     std::string_view after);
    /// Keeps the first label of a keyword line as the compiler reads it (`processed`), "[12]" in
    /// "WEST [12]", for the game to judge.
    /// True when it keeps one.
    bool checkLabel(const SourceLine& line, std::string_view processed);
    /// Reports every line left that the compiler does not skip, as standing after `closing`.
    void readTrailingLines(std::string_view closing);

    /// Reports the current line, a directive, as no line of the text that it stands in, unless it has a
    /// finding of its own.
    void reportDirectiveInText();

  private:
    enum class Directive : std::uint8_t { None, Silent, Reported, LeftOut };

    void readDirectives();
    void readDirective(std::size_t index, std::optional<std::size_t>& openComment);
    void reportControlCharacters(std::string_view bytes);
    std::optional<std::string> readNumber(const Property& property, const SourceLine& line,
                                          std::string_view value);
    void readValue(const Property& property, const SourceLine& line, std::string_view value);
    void readBlock(const BlockKind& kind, std::string_view value, bool labelled,
                   std::vector<FoundBlock>& found);
    std::string objectWithNumber() const;
    std::string_view gameFile() const;

    Fragment& fragment_;
    std::vector<SourceLine> lines_;
    std::vector<Directive> directives_;  ///< one for each line
    std::size_t next_ = 0;
    std::string_view object_;
};

}  // namespace gather
