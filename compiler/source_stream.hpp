#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "compiler/diagnostics.hpp"

// The lines of a game's source as an AGT compiler reads them, pass after pass: its files one after
// another as one stream, the files that #include names read in their place, #comment blocks left out,
// and every [NAME] that a #define gives replaced by its value.
namespace compiler {

/// One file of a game's source: its name as the author knows it, and its bytes. A file may be a part of
/// a larger one that the compiler reads as one file (the object files that GAME.DAT is joined from):
/// it then keeps its own name and lines, and the next part goes on where it ends.
struct SourceFile {
    std::string name = {};
    std::string_view bytes = {};
    int firstLine = 1;       ///< the number of its first line
    bool continues = false;  ///< the next file is the next part of the same file
    /// Its bytes outlast the compilation, so that the game file's texts may stand in them (they must,
    /// for a file of the Source; the files that the compiler makes or an #include names need not).
    bool lasting = true;
};

/// Finds the file that an #include line names, or nothing when there is none.
using IncludeFinder = std::function<std::optional<SourceFile>(std::string_view name)>;

/// A line as the compiler reads it: its text with each tab five blanks and the defines replaced, and
/// where it stands.
struct Line {
    std::string_view text = {};
    Place place = {};
    bool inSource = false;  ///< the text is its file's lasting bytes as they stand
};

/// The names that #define gives and their values, compared without regard to case.
class Defines {
  public:
    /// Gives the name its value; a name that has one already, or that is a label's, keeps what it is.
    void define(std::string_view name, std::string_view value);
    /// How the defines tell a label's name, which a #define leaves as it is.
    void knowLabels(std::function<bool(std::string_view)> isLabel) { isLabel_ = std::move(isLabel); }
    bool has(std::string_view name) const;
    bool empty() const { return values_.empty(); }
    /// The text with every [NAME] that names a define replaced by its value, the values' own defines
    /// replaced too; nothing when the text holds none. Fatal past 50 levels of defines in defines.
    std::optional<std::string> replaced(std::string_view text, Place place, Diagnostics& diagnostics) const;

  private:
    bool replaceInto(std::string& out, std::string_view text, int depth) const;
    std::map<std::string, std::string, std::less<>> values_;
    std::function<bool(std::string_view)> isLabel_;
};

/// Which of the compiler's two readings of the source.
enum class Pass : std::uint8_t { First, Second };

/// What every pass reads: the source's files, the names of every file met (its first ones, then the
/// included ones as they are met), the defines and the diagnostics.
struct Reading {
    std::vector<SourceFile> files;
    IncludeFinder findInclude;
    std::vector<std::string> fileNames;
    std::unordered_map<std::string, int> fileIndices;  ///< of each name of fileNames
    std::vector<int> filesIndices;                     ///< of each of `files`' names
    Defines defines;
    Diagnostics diagnostics;
    /// Told the name in each [NAME] that the second pass reads, on any line but a comment's (after the
    /// defines are replaced), and the name of each #define: the compiler counts a label's uses so.
    std::function<void(std::string_view name)> meetName;

    Reading(std::vector<SourceFile> sourceFiles, IncludeFinder finder);
    /// The index of a file's name among fileNames, adding it when new.
    int fileIndex(std::string_view name);
};

/// One pass over the source's lines.
class SourceStream {
  public:
    SourceStream(Reading& reading, Pass pass);

    /// The next line, with the directives done (#define, #include, #comment, #options) and the
    /// lines that they take left out; nothing once the last file has ended. A file that ends while a
    /// block is open stops the compiler.
    std::optional<Line> next();
    /// Makes the last line that next gave the next one again.
    void putBack();

    /// Opens a block, by its name as the compiler names it ("room", "room_descr"), at the line read
    /// last; while one is open, a file that ends is a fatal error. Blocks nest: an INITIAL text inside a
    /// room is closed before the room.
    void open(std::string_view block);
    void close();
    bool blockOpen() const { return !blocks_.empty(); }

    /// A line inside a block that would open a block of its own at the top level ("ROOM_DESCR 2" in a
    /// room): the innermost block keeps each, its keyword and place. One that is a keyword of the block
    /// too (a room's SPECIAL) is `ambiguous`.
    struct InnerOpening {
        std::string keyword;
        Place place;
        bool ambiguous = false;
    };
    void noteInnerOpening(std::string_view keyword, Place place, bool ambiguous);
    /// The innermost block's inner opening that an END_ line of `keyword` closes: the latest of that
    /// keyword; for a bare END_ (the empty keyword), the first that is not ambiguous. Nothing for none.
    const InnerOpening* innerOpening(std::string_view keyword) const;
    Place blockOpened() const { return blocks_.empty() ? Place{} : blocks_.back().opened; }
    std::string_view blockName() const { return blocks_.empty() ? std::string_view() : blocks_.back().name; }
    /// The bytes of the file being read after the line read last, as they stand, to look ahead in; then
    /// those of each file that includes it, after its #include line, the innermost first.
    std::vector<std::string_view> restOfFiles() const {
        std::vector<std::string_view> rests;
        for (auto file = open_.rbegin(); file != open_.rend(); ++file)
            rests.push_back(file->bytes.substr(file->at));
        return rests;
    }

    Pass pass() const { return pass_; }
    /// How many of the source's files the reading has begun (an included file is none of them).
    std::size_t filesBegun() const { return nextFile_; }
    Reading& reading() { return reading_; }
    Diagnostics& diagnostics() { return reading_.diagnostics; }

  private:
    struct OpenFile {
        std::string_view bytes;
        int index = 0;
        std::size_t at = 0;
        int line = 0;
        bool continues = false;
        bool lasting = false;
    };
    /// A line as its file holds it, and what the reading may change in it.
    struct RawLine {
        Line line;
        bool changed = false;  ///< a byte that asRead changes
        bool bracket = false;  ///< a [ that may open a define's name
    };

    /// The next raw line of the innermost file, without its line end, and its place; nothing at the end
    /// of that file.
    std::optional<RawLine> rawLine();
    /// Reads a directive line; true when it took the line (it is no line of the source).
    bool directive(const Line& line);
    void include(const Line& line, std::string_view rest);
    void skipComment(const Line& opening);
    void meetNames(std::string_view text);
    /// The raw line as the compiler reads it.
    Line finished(const RawLine& raw);

    Reading& reading_;
    Pass pass_;
    std::vector<OpenFile> open_;
    std::size_t nextFile_ = 0;
    struct OpenBlock {
        std::string name;
        std::size_t depth = 0;  ///< how many files were open when it opened
        Place opened = {};
        std::vector<InnerOpening> inner = {};
    };
    std::vector<OpenBlock> blocks_;
    bool skippingParts_ = false;  ///< a Ctrl-Z ended a file given in parts: its other parts are passed over
    std::string text_;            ///< the last line's text when it is not the file's bytes as they stand
    Line last_ = {};
    bool putBack_ = false;
};

/// Reads the options of an #options line (`text` the part after its word): the compiler warns of an
/// option it does not know; a setting other than the usual one (label delimiters other than [ and ], a
/// DICTSPACE character ...) is an error of this compiler's own.
void readSourceOptions(std::string_view text, Place place, Diagnostics& diagnostics);

/// A line's text as the compiler reads every line: each tab five blanks, and a NUL or a byte 0xFF after a
/// CR, as an AGT compiler stores them (a NUL as CR and 3).
std::string asRead(std::string_view text);
/// What a NUL of the source is as read: a text's format code, which the compiler refuses outside a quoted
/// text in a line that it reads as words or values.
inline constexpr std::string_view kNulAsRead = "\r\x03";
/// The bytes that a text as read stood for in its line: a NUL for CR and 3, a byte 0xFF for CR and 0xFF
/// (a CR stands in no line read otherwise).
std::string asWritten(std::string_view read);
/// The text with each tab five blanks, as the compiler reads the title and instructions files.
std::string withTabsAsBlanks(std::string_view text);

}  // namespace compiler
