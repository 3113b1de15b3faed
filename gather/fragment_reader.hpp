#pragma once

#include <cstddef>
#include <cstdint>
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

/// Walks the lines of one object file from the first to the last, putting what it finds into the
/// fragment. Each read takes the lines it understands and reports the others.
class FragmentReader {
  public:
    /// `object` names the kind of object in the messages: "room", "noun".
    FragmentReader(Fragment& fragment, std::string_view bytes, std::string_view object);

    bool atEnd() const { return next_ == lines_.size(); }
    const SourceLine& current() const { return lines_[next_]; }
    void advance() { ++next_; }
    /// The number of the last line, or 1 when the file is empty: where a missing end is reported.
    int lastLine() const { return lines_.empty() ? 1 : lines_.back().number; }
    bool empty() const { return lines_.empty(); }

    void report(int line, Severity severity, std::string message);
    void error(int line, std::string message) { report(line, Severity::Error, std::move(message)); }
    void warning(int line, std::string message) { report(line, Severity::Warning, std::move(message)); }
    void note(int line, std::string message) { report(line, Severity::Note, std::move(message)); }
    void refer(int line, std::string_view label, language::ArgumentKind kind, std::string_view value,
               long alsoTaken = -1);

    /// Reads line 1, which must be the keyword (which carries its space) and the file's number.
    void readHeader(std::string_view keyword);
    /// Reads a line of the header that must not be empty: a name, an adjective, a one-line description.
    std::string readHeaderLine(std::string_view what);
    /// Reads the body up to and with its closing keyword; every line a property of the table or empty.
    /// Returns the properties found; `closedAt` is the closing line, or 0 when the file ends first. With
    /// an empty `closing` the body goes to the end of the file.
    std::vector<FoundProperty> readBody(std::span<const Property> properties, std::string_view closing,
                                        int& closedAt);
    /// Reads the description blocks that follow a body closed at `bodyClosedAt`, to the end of the file;
    /// between them only empty lines.
    std::vector<FoundBlock> readBlocks(std::span<const BlockKind> kinds, std::string_view bodyClosing,
                                       int bodyClosedAt);
    /// Reports every line left that is not empty, as standing after `closing`.
    void readTrailingLines(std::string_view closing);

  private:
    void readValue(const Property& property, const SourceLine& line, std::string_view value);
    void readBlock(const BlockKind& kind, std::string_view value, std::vector<FoundBlock>& found);
    std::string objectWithNumber() const;

    Fragment& fragment_;
    std::vector<SourceLine> lines_;
    std::size_t next_ = 0;
    std::string_view object_;
};

}  // namespace gather
