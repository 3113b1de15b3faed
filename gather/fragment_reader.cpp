/*
 * Reads the lines of one object file much as the AGT compiler would, and notes in the fragment
 * where the two could disagree with what was meant. The constructor splits the bytes and marks
 * each line's directive state before anything else is read. The reading methods then share one
 * position in the lines, so header, body, blocks and trailing lines have to be asked for in the
 * order of the file. Each method leaves the position after what it has used, and a line with an
 * error is still used up, so that reading goes on behind it.
 */
#include "gather/fragment_reader.hpp"

#include <algorithm>

namespace gather {
namespace {

// The text is trimmed first, so an indented # opens a directive as well.
bool isDirectiveLine(std::string_view text) {
    return trimmed(text).starts_with('#');
}

bool isBlank(std::string_view text) {
    return trimmed(text).empty();
}

// The program whose questions write a kind of object file, as a finding names it.
std::string_view askerOf(FragmentKind kind) {
    switch (kind) {
        case FragmentKind::Room:
            return "the room editor's";
        case FragmentKind::Noun:
            return "the noun editor's";
        case FragmentKind::Creature:
            return "the creature editor's";
        case FragmentKind::GameInfo:
            return "the finisher's";
        default:
            return "the";
    }
}

// The control characters of a line (a tab aside), each once, as a finding shows them.
std::string controlCharacters(std::string_view text) {
    // Repeats are found by looking for the shown form in what is already collected: a line with
    // two CRs and nothing else gives "\r" once. reportControlCharacters relies on that when it
    // compares the result with exactly "\r".
    std::string found;
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code >= 0x20 || c == '\t') continue;
        const std::string one = shown(std::string_view(&c, 1));
        if (found.find(one) == std::string::npos) found += (found.empty() ? "" : " ") + one;
    }
    return found;
}

}  // namespace

// The directive states are sized from the lines, one for each, so lines_ has to be initialized
// before directives_. Both checks in the body run before any reading method: atDirective and
// atSkippedLine depend on the states that readDirectives sets.
FragmentReader::FragmentReader(Fragment& fragment, std::string_view bytes, std::string_view object)
    : fragment_(fragment),
      lines_(splitLines(bytes)),
      directives_(lines_.size(), Directive::None),
      object_(object) {
    fragment_.lines.reserve(lines_.size());
    for (const SourceLine& line : lines_) fragment_.lines.emplace_back(line.text);
    reportControlCharacters(bytes);
    readDirectives();
}

void FragmentReader::reportControlCharacters(std::string_view bytes) {
    if (endsLinesWithCrAlone(bytes)) {
        note(0,
             "the line ends are CR alone, not CR LF: gather takes each CR for the end of a line and writes "
             "CR LF in the game files");
    }
    // Tells whether the byte at `at` is a control worth reporting. Tabs and LFs are not, nor is a
    // CR directly before an LF. In "a\r\r\n" the first CR counts, because a CR follows it, and the
    // second does not. A CR as the very last byte counts too.
    const auto control = [](std::size_t at, std::string_view text) {
        const auto code = static_cast<unsigned char>(text[at]);
        if (code >= 0x20 || text[at] == '\t' || text[at] == '\n') return false;
        return text[at] != '\r' || at + 1 == text.size() || text[at + 1] != '\n';
    };
    // One pass over the raw bytes spares ordinary files the search line by line. It may stop at a
    // CR that turns out to be a line end in a file of CR alone; the loop over the lines then
    // decides what is really reported.
    bool any = false;
    for (std::size_t at = 0; at < bytes.size() && !any; ++at) any = control(at, bytes);
    if (!any) return;  // CR LF line ends and printable text: nothing to say of any line
    for (const SourceLine& line : lines_) {
        const std::string found = controlCharacters(line.text);
        if (found.empty()) continue;
        // Any control other than CR takes this branch, even when a stray CR stands in the same
        // line, so a line draws one warning at most. The two branches below deal with lines whose
        // controls are all CRs.
        if (found != "\\r") {
            warning(line.number, "the line holds the control characters " + found +
                                     ": the game files keep them as they are, and they are no text to show");
        } else if (line.text.find('\r') + 1 == line.text.size()) {
            warning(line.number,
                    "the line ends CR CR LF, not CR LF: its stray CR stays at the end of the line in the "
                    "game files");
        } else {
            warning(line.number,
                    "the line holds a stray CR that ends no line: the game files keep it inside the line");
        }
    }
}

// Marks every line before reading starts. The lines "#comment", "x", "#end_comment" become Silent,
// LeftOut, Silent. Silent means a directive that has drawn no finding yet, Reported one that needs
// no further word in a text, and LeftOut a line inside a comment. Comments do not nest: a second
// #comment inside an open one is LeftOut like its neighbours, and the first #end_comment closes
// it.
void FragmentReader::readDirectives() {
    std::optional<std::size_t> openComment;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::string_view text = lines_[i].text;
        if (openComment) {
            const bool ends = sameWord(keywordLine(text).keyword, "#end_comment");
            directives_[i] = ends ? Directive::Silent : Directive::LeftOut;
            if (ends) openComment.reset();
        } else if (isDirectiveLine(text)) {
            readDirective(i, openComment);
        }
    }
    // What follows runs when the file ended inside a comment. The loop has marked the rest of the
    // file LeftOut by then, and that is undone.
    if (!openComment) return;
    // The lines after it are read all the same, so that they draw no findings of their own.
    const std::size_t opening = *openComment;
    for (std::size_t i = opening + 1; i < lines_.size(); ++i) directives_[i] = Directive::None;
    // The error below speaks for this line, so a text that holds it must not warn of it a second
    // time.
    directives_[opening] = Directive::Reported;
    error(lines_[opening].number,
          "#comment without a later #end_comment in the file: the compiler leaves out every line after it, "
          "and the lines of the files after it, up to an #end_comment, or stops when there is none");
}

// Sorts one directive line by its lower-cased name. Opening a comment is left to the caller's loop
// through `openComment`, which holds the index of the line and not its number.
void FragmentReader::readDirective(std::size_t index, std::optional<std::size_t>& openComment) {
    const SourceLine& line = lines_[index];
    const KeywordLine directive = keywordLine(line.text);
    const std::string name = lowerCase(directive.keyword);
    // Holds for the two directives that return early, a #define with a name and a #comment. They
    // are in order where they stand, but reportDirectiveInText still has to warn when they turn up
    // inside a text.
    directives_[index] = Directive::Silent;
    if (name == "#define" && !directive.value.empty()) {
        // The first word of the value is the name defined; what follows it on the line is not
        // kept.
        fragment_.defines.emplace_back(keywordLine(directive.value).keyword);
        return;
    }
    if (name == "#comment") {
        openComment = index;
        return;
    }
    // From here on the line either draws a finding below or is an #include, which is recorded for
    // a later check. In both cases reportDirectiveInText stays quiet about it.
    directives_[index] = Directive::Reported;
    if (name == "#define") {
        error(line.number, "a bare #define: the compiler refuses #define without a name");
    } else if (name == "#include") {
        // Whether the file is there is for the game to say.
        fragment_.includes.push_back({.line = line.number, .name = std::string(directive.value)});
    } else if (name == "#end_comment") {
        warning(line.number,
                "#end_comment without #comment before it: what the compiler makes of it is not known");
    } else {
        warning(line.number, quoted(directive.keyword) +
                                 " is none of the compiler's directives (#define, #include, #comment, "
                                 "#end_comment), yet it takes every line beginning with # for one: what it "
                                 "makes of this line is not known");
    }
}

// Looks at the current line, so callers test atEnd first. Lines inside a #comment count as
// directives here and are skipped with them. Texts do not use this test, because blank lines and
// comment characters belong to a text.
bool FragmentReader::atSkippedLine() const {
    return atDirective() || isBlank(current().text) || isCommentLine(current().text);
}

bool FragmentReader::holdsNothing() {
    // The empty file has to be handled first: all_of is true for an empty range, and the file
    // would be reported as holding blank lines.
    if (lines_.empty()) {
        warning(0, "the file is empty: it gives the game nothing");
        return true;
    }
    if (!std::ranges::all_of(lines_, [](const SourceLine& line) { return isBlank(line.text); })) return false;
    warning(0, "the file holds only blank lines: it gives the game nothing");
    return true;
}

// Findings are kept in the order in which the checks run, not by line: those on control characters
// and directives come from the constructor and so stand before those of the header and body.
void FragmentReader::report(int line, Severity severity, std::string message) {
    fragment_.findings.push_back(
        {.file = fragment_.file, .line = line, .severity = severity, .message = std::move(message)});
}

void FragmentReader::refer(int line, std::string_view label, language::ArgumentKind kind,
                           std::string_view value, long alsoTaken) {
    fragment_.references.push_back({.line = line,
                                    .label = std::string(label),
                                    .kind = kind,
                                    .value = std::string(value),
                                    .alsoTaken = alsoTaken});
}

// The number as the file name writes it is preferred, so that a file named with "012" is reported
// with "012" and not 12. The parsed number comes next, and "?" stands in when there is neither.
std::string FragmentReader::objectWithNumber() const {
    std::string number = fragment_.numberText;
    if (number.empty()) number = fragment_.number ? std::to_string(*fragment_.number) : "?";
    return std::string(object_) + " " + number;
}

std::string_view FragmentReader::gameFile() const {
    switch (fragment_.kind) {
        case FragmentKind::Command:
            return "GAME.CMD";
        case FragmentKind::Message:
            return "GAME.MSG";
        default:
            return "GAME.DAT";
    }
}

// The text begins with a colon because it is put straight after another message, such as the one
// on a body or a block that is not closed.
std::string FragmentReader::readsOn() const {
    return ": the file ends first, so the compiler reads the next object of " + std::string(gameFile()) +
           " into this one, up to a line beginning with END_";
}

void FragmentReader::reportDirectiveInText() {
    // A Reported line has had its finding or needs none, and a LeftOut line is covered by the
    // warning on its #comment. Marking the line Reported keeps a second pass from repeating the
    // warning.
    if (directives_[next_] != Directive::Silent) return;
    directives_[next_] = Directive::Reported;
    const std::string_view text = current().text;
    const bool comment = sameWord(keywordLine(text).keyword, "#comment");
    warning(current().number,
            "a line beginning with # is a directive of the compiler, in a text too: " + quoted(text) +
                " is no line of the text" + (comment ? ", nor are the lines up to its #end_comment" : ""));
}

// Records the first label of the line and returns whether there was one. No finding is written
// here, but callers leave the number of a labelled line unread.
bool FragmentReader::checkLabel(const SourceLine& line, std::string_view processed) {
    const auto firstQuote = processed.find('"');
    const auto lastQuote = processed.rfind('"');
    for (auto open = processed.find('['); open != std::string_view::npos;
         open = processed.find('[', open + 1)) {
        // Everything between the first and the last quote of the line counts as quoted, and a
        // bracket there is no label. With one quote or none the two positions are equal, and no
        // bracket is passed over.
        if (firstQuote != lastQuote && open > firstQuote && open < lastQuote) continue;
        const auto close = processed.find(']', open);
        // A missing bracket at the end is made up for by the end of the line. In "WEST [12]" the
        // bracket opens at 5 and closes at 8, which leaves two characters from 6, "12"; "WEST [12"
        // has a size of 8 and gives the same.
        const auto end = close == std::string_view::npos ? processed.size() : close;
        fragment_.labels.push_back(
            {.line = line.number, .name = std::string(trimmed(processed.substr(open + 1, end - open - 1)))});
        return true;
    }
    return false;
}

// Returns false when the file has no line to read as a header. A wrong keyword, a label or a
// missing number still returns true, so that the rest of the file is checked, but `declared` then
// stays empty.
bool FragmentReader::readHeader(std::string_view keyword) {
    while (!atEnd() && atSkippedLine()) advance();
    if (atEnd()) {
        warning(0, "the file holds only lines that the compiler skips: it gives the game nothing");
        return false;
    }
    const SourceLine& line = current();
    advance();
    const std::string processed = processedLine(line.text);
    const KeywordLine header = keywordLine(processed);
    const std::string bareKeyword(trimmed(keyword));
    if (!sameWord(header.keyword, bareKeyword)) {
        error(line.number, "the first line should be " + bareKeyword + " and the " + std::string(object_) +
                               "'s number, not " + quoted(line.text) + ": the compiler reads no " +
                               std::string(object_) +
                               " here, and takes the lines of the file for stray lines");
        return true;
    }
    if (checkLabel(line, processed)) return true;  // the label is the line's error
    const auto number = compilerNumber(header.value);
    if (!number) {
        error(line.number, "Expected label or number, found nothing: " + bareKeyword + " has no number");
        return true;
    }
    // The declared number wins over that of the file name. A file named for 12 that declares 13
    // draws the warning below, and readBlock afterwards expects its blocks to carry 13.
    fragment_.declared = number->value;
    fragment_.declaredAt = line.number;
    if (fragment_.number && number->value != *fragment_.number) {
        warning(line.number, "the file is named for " + objectWithNumber() + " but holds " + bareKeyword +
                                 " " + shown(header.value));
    }
    return true;
}

// Takes the next line whatever it holds: unlike in the body, a blank line is not skipped but gives
// an empty text. The result is empty at the end of the file or for a comment line, and has
// `closes` set when the line begins with END_.
std::optional<HeaderLine> FragmentReader::readHeaderLine(std::string_view what, bool processed,
                                                         std::string_view compilerWords) {
    const std::string whose = "the " + std::string(object_) + "'s " + std::string(what);
    for (; !atEnd() && atDirective(); advance()) {
        // The #comment line above has already been warned of, so the lines inside it pass without
        // a word.
        if (directives_[next_] == Directive::LeftOut) continue;
        directives_[next_] = Directive::Reported;
        warning(current().number, "a line beginning with # is a directive of the compiler, not " + whose +
                                      ": the compiler takes the next line for it");
    }
    if (atEnd()) return std::nullopt;
    const SourceLine& line = current();
    advance();
    if (endWord(line.text)) {
        error(line.number, std::string(compilerWords) + ": " + whose + " " + quoted(line.text) +
                               " begins with END_, which closes the " + std::string(object_) + " at once");
        return HeaderLine{.line = line.number, .closes = true};
    }
    if (processed && isCommentLine(line.text)) {
        error(line.number, whose + " " + quoted(line.text) +
                               " begins with a comment character (! ; * >): the compiler skips the line and "
                               "takes the next one for the " +
                               std::string(what) + ", and every line after it moves up one");
        // The line is used up although it gives no value. The next call therefore reads the line
        // after it as its own item, and one stray comment character does not shift every later
        // finding by a line.
        return std::nullopt;
    }
    return HeaderLine{.line = line.number,
                      .text = std::string(trimmed(processed ? processedLine(line.text) : line.text))};
}

// Reads keyword lines up to the closing line and leaves `closedAt` at 0 when none is found. An
// empty `closing` means that the object has no closing line: END_ lines are then looked up like
// other keywords and the end of the file is no error.
std::vector<FoundProperty> FragmentReader::readBody(std::span<const Property> properties,
                                                    std::string_view closing, int& closedAt) {
    std::vector<FoundProperty> found;
    closedAt = 0;
    for (; !atEnd(); advance()) {
        if (atSkippedLine()) continue;
        const SourceLine& line = current();
        // Whatever word begins with END_ closes the body; readClosing merely warns when it is not
        // the expected one.
        if (!closing.empty() && endWord(line.text)) {
            readClosing(line, "the " + std::string(object_), closing, "");
            closedAt = line.number;
            advance();
            return found;
        }
        const std::string processed = processedLine(line.text);
        const KeywordLine read = keywordLine(processed);
        if (read.keyword.empty()) continue;
        // A label is the line's error: its value is not read.
        const bool label = checkLabel(line, processed);
        const auto property = std::ranges::find_if(
            properties, [&](const Property& candidate) { return sameWord(candidate.keyword, read.keyword); });
        if (property == properties.end()) {
            warning(line.number, "unknown keyword " + quoted(read.keyword) + " in the " +
                                     std::string(object_) +
                                     (closing.empty() ? "" : " (before " + std::string(closing) + ")"));
            continue;
        }
        if (!label) readValue(*property, line, read.value);
        // The property counts as found even when its value was bad or a label, so the line is not
        // lost to whoever looks through the result. A repeated keyword is entered once for each
        // line.
        found.push_back({.keyword = property->keyword, .line = line.number});
        fragment_.body.push_back({.line = line.number,
                                  .keyword = std::string(property->keyword),
                                  .value = std::string(read.value)});
    }
    if (!closing.empty()) {
        error(lastLine(),
              "the " + std::string(object_) + " is not closed with " + std::string(closing) + readsOn());
    }
    return found;
}

void FragmentReader::readClosing(const SourceLine& line, std::string_view what, std::string_view closing,
                                 std::string_view after) {
    // The line must already have passed endWord, for the result is used here without a test.
    const std::string_view word = *endWord(line.text);
    if (sameWord(word, closing)) return;
    warning(line.number, "Nonstandard section end directive: " + quoted(word) + " closes " +
                             std::string(what) + " here, as " + std::string(closing) + " would" +
                             std::string(after));
}

// Returns the digits that the compiler would read, or nothing when there are none. A number out of
// range is reported and returned all the same.
std::optional<std::string> FragmentReader::readNumber(const Property& property, const SourceLine& line,
                                                      std::string_view value) {
    const std::string keyword(property.keyword);
    const auto number = compilerNumber(value);
    // This case goes before the general one: a missing number here costs the room its description
    // and later lines, which the plain message would not tell.
    if (!number && property.opensMessage) {
        error(line.number,
              keyword +
                  " has no room number: the compiler takes the lines after it, up to the next line "
                  "beginning with END_, for a message of its own, and then reads the room's description "
                  "as room keywords: the room loses its description and every line after this one");
        return std::nullopt;
    }
    if (!number) {
        const std::string again = property.question.empty()
                                      ? ""
                                      : ": answer " + std::string(askerOf(fragment_.kind)) + " question \"" +
                                            std::string(property.question) + "\" again, with a number";
        error(line.number, "Expected label or number, found nothing: " + keyword +
                               (value.empty() ? " has no number" : " " + quoted(value) + " has no digit") +
                               again);
        return std::nullopt;
    }
    const std::string digits(number->digits);
    // With "-5" the digits are "5": the warning names both, and it is the 5 that is tested below
    // and handed back.
    if (!number->asWritten) {
        warning(line.number, keyword + ": the compiler reads " + quoted(value) + " as " + digits +
                                 ", for it skips everything up to the first digit and reads no sign");
    }
    // A negative `largest` means no limit of the property's own. A number over that limit gets
    // this error alone; the 16-bit warning is for plain whole numbers that passed it, such as
    // 40000 without a limit.
    if (property.largest >= 0 && number->value > property.largest) {
        error(line.number, keyword + " takes 0 to " + std::to_string(property.largest) + ", not " + digits);
    } else if (property.value == ValueKind::WholeNumber && number->value > language::kLargestNumber) {
        warning(line.number, keyword + ": " + digits + " " + std::string(kBeyondSixteenBits));
    }
    return digits;
}

void FragmentReader::readValue(const Property& property, const SourceLine& line, std::string_view value) {
    switch (property.value) {
        case ValueKind::None:
            if (!value.empty())
                warning(line.number, std::string(property.keyword) + " takes no value, not " + quoted(value));
            break;
        case ValueKind::WholeNumber:
            // Called for its findings; the number itself is not needed.
            readNumber(property, line, value);
            break;
        case ValueKind::Text:
            break;
        case ValueKind::Reference:
            // The reference holds the digits that the compiler reads, not the text as written.
            // Without digits no reference is made, so the same line is not reported again later.
            if (const auto digits = readNumber(property, line, value)) {
                refer(line.number, property.keyword, property.refers, *digits, property.alsoTaken);
            }
            break;
    }
}

std::vector<FoundBlock> FragmentReader::readBlocks(std::span<const BlockKind> kinds,
                                                   std::string_view bodyClosing, int bodyClosedAt) {
    std::vector<FoundBlock> found;
    while (!atEnd()) {
        if (atSkippedLine()) {
            advance();
            continue;
        }
        const SourceLine& line = current();
        const std::string processed = processedLine(line.text);
        const KeywordLine read = keywordLine(processed);
        const auto kind = std::ranges::find_if(
            kinds, [&](const BlockKind& candidate) { return sameWord(candidate.opening, read.keyword); });
        if (kind != kinds.end()) {
            // readBlock moves past the block itself, hence the continue: another advance here
            // would lose the line after it. `processed` has to outlive the call, since the value
            // points into it.
            readBlock(*kind, read.value, checkLabel(line, processed), found);
            continue;
        }
        if (read.keyword.empty()) {
            // A line of (* … *) alone.
        } else if (sameWord(read.keyword, bodyClosing)) {
            warning(line.number, "a second " + std::string(bodyClosing) + ": the " + std::string(object_) +
                                     " was closed at line " + std::to_string(bodyClosedAt));
        } else {
            warning(line.number, quoted(line.text) + " stands outside any description block");
        }
        advance();
    }
    return found;
}

void FragmentReader::readBlock(const BlockKind& kind, std::string_view value, bool labelled,
                               std::vector<FoundBlock>& found) {
    const SourceLine& opening = current();
    const std::string keyword(kind.opening);
    const auto number = compilerNumber(value);
    // A block is compared with the number that the header declares, and with that of the file name
    // when the header gave none. With neither, the number is accepted as it stands.
    const auto own = fragment_.declared ? fragment_.declared : fragment_.number;
    if (labelled) {
        // The label is the line's error.
    } else if (!number) {
        error(opening.number, "Expected label or number, found nothing: " + keyword + " has no number");
    } else {
        fragment_.blocks.push_back({.line = opening.number, .opening = keyword, .number = number->value});
        // Such a block names a room instead of its own object, so its number becomes a reference
        // to be checked against the whole game.
        if (!kind.ownNumber) {
            refer(opening.number, keyword, language::ArgumentKind::Room, number->digits);
        } else if (own && number->value != *own) {
            warning(opening.number, keyword + " should carry the number of this " + std::string(object_) +
                                        ", " + std::to_string(*own) + ", not " + quoted(value));
        }
    }
    // The block is entered before its text is read, so one that is never closed is listed too,
    // with `closed` false.
    found.push_back({.opening = kind.opening, .line = opening.number});
    advance();
    found.back().closed = readText(keyword, kind.closing);
    if (!found.back().closed) {
        error(opening.number, keyword + " is not closed with " + std::string(kind.closing) + readsOn());
    }
}

bool FragmentReader::readText(std::string_view opening, std::string_view closing) {
    for (; !atEnd(); advance()) {
        // Directives are tested before the closing word: an END_ line inside a #comment is left
        // out and must not end the text.
        if (atDirective()) {
            reportDirectiveInText();
            continue;
        }
        if (endWord(current().text)) {
            readClosing(current(), opening, closing, ": the text ends at this line");
            advance();
            return true;
        }
    }
    return false;
}

// Meant for when everything known has been read: each line left over that is not skipped draws a
// warning of its own.
void FragmentReader::readTrailingLines(std::string_view closing) {
    for (; !atEnd(); advance()) {
        if (!atSkippedLine()) {
            warning(current().number, quoted(current().text) + " stands after " + std::string(closing));
        }
    }
}

}  // namespace gather
