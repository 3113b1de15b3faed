/*
 * Turns the source's files into one stream of lines, read from a stack: the file being read is on
 * top, the files that include it below. `next` takes a line from `rawLine`, gives one that starts
 * with # to `directive`, and passes the rest through `finished`, which changes bytes and replaces
 * defines. The passes share a `Reading`: the first fills its defines, the second tells `meetName`
 * the names it meets. A line's text may stand in the stream's own buffer, which a later line
 * overwrites, so a caller must copy what it keeps.
 */
#include "compiler/source_stream.hpp"

#include <algorithm>
#include <array>

#include "language/source_reading.hpp"
#include "language/words.hpp"

namespace compiler {
namespace {

constexpr int kTabBlanks = 5;
// A value that names its own define would expand without end; this limit stops it.
constexpr int kDeepestDefine = 50;
// The source's own file counts as one of them, so includes can nest five deep.
constexpr std::size_t kMostOpenFiles = 6;
constexpr char kEndOfFile = '\x1a';

// What a byte is to the reading of a line: its end, or a byte that the reading may change it at.
constexpr std::uint8_t kLineEnd = 1;
constexpr std::uint8_t kChanged = 2;  ///< a byte that the reading changes: a tab, a NUL, 0xFF
constexpr std::uint8_t kBracket = 4;
// `rawLine` looks up each byte once: a line end stops the scan, and the other kinds are bits that
// it gathers into the line's marks.
constexpr std::array<std::uint8_t, 256> kByteKinds = [] {
    std::array<std::uint8_t, 256> kinds{};
    kinds['\r'] = kinds['\n'] = kinds[static_cast<std::uint8_t>(kEndOfFile)] = kLineEnd;
    kinds['\t'] = kinds['\0'] = kinds[0xff] = kChanged;
    kinds['['] = kBracket;
    return kinds;
}();

// The underscore counts as a letter, so that END_COMMENT is one word; digits do not.
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

std::string lowered(std::string_view text) {
    return language::lowerCase(text);
}

// The directive's word after the #, and the text after it.
std::pair<std::string_view, std::string_view> directiveWord(std::string_view text) {
    // Starts past the #, which the callers have checked for. "#define[X] y" gives "define" and
    // "[X] y".
    std::size_t end = 1;
    while (end < text.size() && isLetter(text[end])) ++end;
    return {text.substr(1, end - 1), text.substr(end)};
}

}  // namespace

std::string withTabsAsBlanks(std::string_view text) {
    std::string result;
    result.reserve(text.size() + 8);
    for (const char c : text) {
        if (c == '\t') {
            result.append(kTabBlanks, ' ');
        } else {
            result += c;
        }
    }
    return result;
}

std::string asRead(std::string_view text) {
    std::string result;
    result.reserve(text.size() + 8);
    for (const char c : text) {
        if (c == '\t') {
            result.append(kTabBlanks, ' ');
        } else if (c == '\0') {
            result += "\r\x03";
        } else if (c == '\xff') {
            result += "\r\xff";
        } else {
            result += c;
        }
    }
    return result;
}

// Five blanks that came from a tab stay blanks. A CR before any other byte, or at the end, is
// copied as it is.
std::string asWritten(std::string_view read) {
    std::string written;
    written.reserve(read.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        if (read[i] == '\r' && i + 1 < read.size() && (read[i + 1] == '\x03' || read[i + 1] == '\xff')) {
            // The increment steps onto the pair's second byte, so the loop then passes over both.
            written += read[++i] == '\x03' ? '\0' : '\xff';
        } else {
            written += read[i];
        }
    }
    return written;
}

// The value is stored with its own [NAME]s unreplaced; they are looked up at each use, so it may
// name a define that comes later. While no label test is set, no name counts as a label's.
void Defines::define(std::string_view name, std::string_view value) {
    std::string key = lowered(name);
    if (!isLabel_ || !isLabel_(key)) values_.try_emplace(std::move(key), value);
}

bool Defines::has(std::string_view name) const {
    return values_.contains(lowered(name));
}

// Appends the text to `out` and tells whether it replaced anything at this level. With A as "go
// [B]" and B as "north", "[A]!" gives "go north!".
bool Defines::replaceInto(std::string& out, std::string_view text, int depth) const {
    bool replacedAny = false;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('[', at);
        if (open == std::string_view::npos) break;
        const std::size_t close = text.find(']', open + 1);
        if (close == std::string_view::npos) break;
        const auto value = values_.find(lowered(text.substr(open + 1, close - open - 1)));
        if (value == values_.end()) {
            // An unknown name is copied with its brackets, and the search goes on after the ]. In
            // "[x [A]]" the name looked up is "x [A", so the A inside is not replaced.
            out.append(text.substr(at, close + 1 - at));
            at = close + 1;
            continue;
        }
        // Leaves all the levels at once; `replaced` catches the number and reports it at the
        // line's place.
        if (depth >= kDeepestDefine) throw depth;
        out.append(text.substr(at, open - at));
        replaceInto(out, value->second, depth + 1);
        replacedAny = true;
        at = close + 1;
    }
    out.append(text.substr(at));
    return replacedAny;
}

std::optional<std::string> Defines::replaced(std::string_view text, Place place,
                                             Diagnostics& diagnostics) const {
    // Most of the work is saved here, and giving nothing lets the caller keep the text where it
    // stands instead of a copy.
    if (values_.empty() || text.find('[') == std::string_view::npos) return std::nullopt;
    std::string out;
    try {
        if (!replaceInto(out, text, 0)) return std::nullopt;
    } catch (int) {
        diagnostics.fatal(place, "#DEFINE expansion depth exceeded.");
    }
    return out;
}

Reading::Reading(std::vector<SourceFile> sourceFiles, IncludeFinder finder)
    : files(std::move(sourceFiles)), findInclude(std::move(finder)), diagnostics(fileNames) {
    // `filesIndices` runs parallel to `files`; two files of the same name share one index.
    filesIndices.reserve(files.size());
    fileIndices.reserve(files.size());
    for (const SourceFile& file : files) filesIndices.push_back(fileIndex(file.name));
}

int Reading::fileIndex(std::string_view name) {
    // The new index is the length of `fileNames` before the name is added, so the map and the list
    // must grow together.
    const auto [found, added] =
        fileIndices.try_emplace(std::string(name), static_cast<int>(fileNames.size()));
    if (added) fileNames.emplace_back(name);
    return found->second;
}

SourceStream::SourceStream(Reading& reading, Pass pass) : reading_(reading), pass_(pass) {}

// An included file that ends is taken off the stack and reading goes on in the file below it.
// Nothing is returned until the stack is empty and no source file is left.
std::optional<SourceStream::RawLine> SourceStream::rawLine() {
    for (;;) {
        if (open_.empty()) {
            if (nextFile_ >= reading_.files.size()) return std::nullopt;
            const std::size_t at = nextFile_++;
            const SourceFile& file = reading_.files[at];
            // A Ctrl-Z ended the file that this part belongs to.
            if (skippingParts_) {
                // The last part does not continue, so it is skipped too but clears the flag. With
                // parts A, B and C and then a file D, a Ctrl-Z in A passes over B and C, and D is
                // read.
                skippingParts_ = file.continues;
                continue;
            }
            // The line number starts one too low because it is raised before each line is given.
            open_.push_back({.bytes = file.bytes,
                             .index = reading_.filesIndices[at],
                             .line = file.firstLine - 1,
                             .continues = file.continues,
                             .lasting = file.lasting});
        }
        OpenFile& file = open_.back();
        const std::string_view bytes = file.bytes;
        if (file.at >= bytes.size()) {
            // Place, depth and continuation are copied first, since `file` refers into the stack
            // and is gone after the pop.
            const Place end{.file = file.index, .line = file.line};
            const std::size_t depth = open_.size();
            const bool continues = file.continues && depth == 1;
            open_.pop_back();
            // A block outlives the files included inside it: opened at depth 1, it is not touched
            // when a file at depth 2 ends.
            if (blocks_.empty() || blocks_.back().depth != depth) continue;
            OpenBlock& block = blocks_.back();
            if (!continues)
                reading_.diagnostics.fatal(end, "Section " + block.name + " continues past end of file.");
            if (pass_ == Pass::First) {
                reading_.diagnostics.misread(block.opened,
                                             "this " + block.name +
                                                 " block is not closed in its file: an AGT compiler "
                                                 "reads the lines of the next file into it");
            }
            // Refused as it is, the game is read on as if the block ended with its file, so that the
            // next file's objects are its own.
            text_ = "END_" + language::upperCase(block.name);
            // The made-up line has no marks, so `finished` leaves it as it is. The block stays
            // open here; the reader of the END_ line has to close it.
            return RawLine{.line = {.text = text_, .place = end}};
        }
        // One look at each byte: where the line ends, and whether the reading changes it.
        std::size_t end = file.at;
        std::uint8_t marks = 0;
        while (end < bytes.size()) {
            const std::uint8_t kind = kByteKinds[static_cast<std::uint8_t>(bytes[end])];
            if (kind == kLineEnd) break;
            marks |= kind;
            ++end;
        }
        const std::string_view text = bytes.substr(file.at, end - file.at);
        // Text before a Ctrl-Z is still given as a line, even when empty, whereas a file that ends
        // in a line end gives no further line.
        if (end >= bytes.size() || bytes[end] == kEndOfFile) {
            file.at = bytes.size();
            // In an included file a Ctrl-Z ends that file alone. Clearing `continues` for a part
            // makes a block still open there a fatal error, as at the end of a whole file.
            if (end < bytes.size() && file.continues && open_.size() == 1) {
                // The file ends here, with every part of it after this one.
                file.continues = false;
                skippingParts_ = true;
            }
        } else {
            // CR LF is one line end, and so is a CR or LF alone; LF CR counts as two, with an
            // empty line between.
            file.at = end + (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1);
        }
        return RawLine{.line = {.text = text,
                                .place = {.file = file.index, .line = ++file.line},
                                .inSource = file.lasting},
                       .changed = (marks & kChanged) != 0,
                       .bracket = (marks & kBracket) != 0};
    }
}

Line SourceStream::finished(const RawLine& raw) {
    Line line = raw.line;
    if (raw.changed) {
        text_ = asRead(line.text);
        line.text = text_;
        line.inSource = false;
    }
    if (!raw.bracket) return line;
    // The text read may itself stand in `text_`, so the result is built apart and moved in
    // afterwards.
    if (auto replaced = reading_.defines.replaced(line.text, line.place, reading_.diagnostics)) {
        text_ = std::move(*replaced);
        line.text = text_;
        line.inSource = false;
    }
    return line;
}

std::optional<Line> SourceStream::next() {
    if (putBack_) {
        putBack_ = false;
        return last_;
    }
    for (;;) {
        auto raw = rawLine();
        if (!raw) return std::nullopt;
        const std::string_view text = raw->line.text;
        const std::size_t first = text.find_first_not_of(" \t");
        // The directive gets the raw line, so defines are not replaced in it. One that it does not
        // take goes on as an ordinary line.
        if (first != std::string_view::npos && text[first] == '#' && directive(raw->line)) continue;
        last_ = finished(*raw);
        if (pass_ == Pass::Second && reading_.meetName && raw->bracket &&
            !language::isCommentLine(last_.text))
            meetNames(last_.text);
        return last_;
    }
}

void SourceStream::meetNames(std::string_view text) {
    for (std::size_t open = text.find('['); open != std::string_view::npos; open = text.find('[', open)) {
        const std::size_t close = text.find(']', open + 1);
        if (close == std::string_view::npos) return;
        // The name is a view into the line's text, with its case and blanks as written.
        reading_.meetName(text.substr(open + 1, close - open - 1));
        open = close + 1;
    }
}

// Holds one line, and needs a line that `next` has given before.
void SourceStream::putBack() {
    putBack_ = true;
}

void SourceStream::open(std::string_view block) {
    blocks_.push_back({.name = lowered(block), .depth = open_.size(), .opened = last_.place});
}

void SourceStream::close() {
    if (!blocks_.empty()) blocks_.pop_back();
}

void SourceStream::noteInnerOpening(std::string_view keyword, Place place, bool ambiguous) {
    if (!blocks_.empty())
        blocks_.back().inner.push_back(
            {.keyword = std::string(keyword), .place = place, .ambiguous = ambiguous});
}

// The pointer goes into the block's own list: another noted opening, or opening or closing a
// block, may make it invalid.
const SourceStream::InnerOpening* SourceStream::innerOpening(std::string_view keyword) const {
    if (blocks_.empty()) return nullptr;
    const std::vector<InnerOpening>& inner = blocks_.back().inner;
    if (keyword.empty()) {
        const auto first = std::ranges::find(inner, false, &InnerOpening::ambiguous);
        return first == inner.end() ? nullptr : &*first;
    }
    const auto latest = std::ranges::find_if(inner.rbegin(), inner.rend(), [&](const InnerOpening& opening) {
        return language::sameWord(opening.keyword, keyword);
    });
    return latest == inner.rend() ? nullptr : &*latest;
}

bool SourceStream::directive(const Line& line) {
    const std::string_view text = language::trimmed(line.text);
    const auto [word, rest] = directiveWord(text);
    if (language::sameWord(word, "comment")) {
        // With text after the word, the comment is that line alone; without, it runs to
        // #END_COMMENT.
        if (language::trimmed(rest).empty()) skipComment(line);
        return true;
    }
    if (language::sameWord(word, "include")) {
        include(line, rest);
        return true;
    }
    if (language::sameWord(word, "define")) {
        const std::size_t open = text.find('[');
        // Without a [ this is npos as well, so the test below catches either bracket missing.
        const std::size_t close = open == std::string_view::npos ? open : text.find(']', open + 1);
        if (close == std::string_view::npos) {
            if (pass_ == Pass::First)
                reading_.diagnostics.error(line.place, "Unexpected end of line while reading #DEFINE.");
            return true;
        }
        // One character after the name is passed over, and the rest of the line is the value.
        const std::string_view value = close + 2 <= text.size() ? text.substr(close + 2) : std::string_view{};
        const std::string_view name = text.substr(open + 1, close - open - 1);
        // The defines last into the second pass, where they also hold for lines above their
        // #define; in the first they hold for the lines after it.
        if (pass_ == Pass::First) reading_.defines.define(name, value);
        if (pass_ == Pass::Second && reading_.meetName) reading_.meetName(name);
        return true;
    }
    if (language::sameWord(word, "options")) {
        if (pass_ == Pass::First) readSourceOptions(rest, line.place, reading_.diagnostics);
        return true;
    }
    if (pass_ == Pass::First) reading_.diagnostics.warning(line.place, "Unrecognized compiler directive.");
    return false;
}

void SourceStream::include(const Line& line, std::string_view rest) {
    std::size_t at = 0;
    // Passes over blanks, quotes and other signs until a character that can begin a file name.
    while (at < rest.size() && (rest[at] == ' ' || (!isLetter(rest[at]) && rest[at] != '-' &&
                                                    (rest[at] < '0' || rest[at] > '9') && rest[at] != '.')))
        ++at;
    const std::string_view name = language::firstWord(rest.substr(at));
    if (open_.size() >= kMostOpenFiles)
        reading_.diagnostics.fatal(line.place, "Too many nested include files.");
    auto file = reading_.findInclude ? reading_.findInclude(name) : std::nullopt;
    if (!file)
        reading_.diagnostics.fatal(line.place, "Couldn't open include file " + std::string(name) + ".");
    // The file is read from the next raw line on. It is not marked lasting, so its lines are not
    // given as `inSource`, and its bytes must stay valid until it has been read.
    open_.push_back({.bytes = file->bytes, .index = reading_.fileIndex(file->name)});
}

// Reads raw lines, so that directives inside the comment are not carried out: an #include there
// opens no file.
void SourceStream::skipComment(const Line& opening) {
    const std::size_t depth = open_.size();
    Place last = opening.place;
    for (;;) {
        // Has to come before `rawLine`, which would leave the ended file and go on in the next
        // one, taking its lines into the comment.
        if (open_.size() < depth || (open_.size() == depth && open_.back().at >= open_.back().bytes.size())) {
            reading_.diagnostics.fatal(last, "Section #COMMENT continues past end of file.");
        }
        const auto line = rawLine();
        if (!line) reading_.diagnostics.fatal(last, "Section #COMMENT continues past end of file.");
        last = line->line.place;
        const std::string_view text = language::trimmed(line->line.text);
        if (text.starts_with('#') && language::sameWord(directiveWord(text).first, "end_comment")) return;
    }
}

}  // namespace compiler
