/*
 * Asks an object's questions again with the answers of its old file, writing the new file in step.
 * `OldLines` is a cursor that only moves forward: taking a line also hands over the lines skipped
 * before it, and the askers write those back so that they keep their place. Questions must
 * therefore be asked in the order of the old file, since a skipped line is gone for later ones.
 * The askers share `keepingRest_`: while it is set, key questions and text blocks take an offered
 * old answer without reading a key. The notices at the end only inform and write nothing to a
 * file.
 */
#include "kit/old_answers.hpp"

#include <algorithm>
#include <utility>

#include "kit/kit.hpp"
#include "kit/word_lines.hpp"

namespace kit {
namespace {

constexpr std::uint8_t kEnter = '\r';
constexpr std::uint8_t kKeepRest = 11;  // Ctrl-K
constexpr std::string_view kPressAKey = "Press a key to continue.";
// The notice's lines stop one column short of its text area, which a full line would scroll.
constexpr std::size_t kNoticeWidth = 58;
constexpr std::string_view kListedLineLead = "  ";
// The notice's lines fill its text area but one: the line end of its last line scrolls the area once.
constexpr std::size_t kNoticeLines = static_cast<std::size_t>(kOldFileNoticeArea.height()) - 1;

// The line below a key question that names its old key, begun with the spaces the prompt begins with.
std::string oldKeyLine(const Prompt& prompt, OldKey old) {
    // The prompt must have a first line. One that starts with two spaces gives a lead of two
    // spaces; one of spaces alone is taken whole.
    const std::string_view lead = prompt[0].substr(0, prompt[0].find_first_not_of(' '));
    const std::string key = old.key == 0 ? "neither" : std::string(1, static_cast<char>(old.key));
    return std::string(lead) + "The old answer is " + key + ": Enter keeps it.";
}

}  // namespace

// The test holds a view of the keyword, not a copy, so the keyword's text must outlive it. The
// same goes for `isLine`.
LineTest startsWith(std::string_view keyword) {
    return [keyword](std::string_view line) { return line.starts_with(keyword); };
}

LineTest isLine(std::string_view text) {
    return [text](std::string_view line) { return line == text; };
}

bool writes(const LineQuestion& question, std::string_view line) {
    // Every line starts with the empty text, so without the first check a question with no keyword
    // would claim any line.
    return !question.keyword.empty() && line.starts_with(question.keyword);
}

bool writes(const KeyQuestion& question, std::string_view line) {
    return (!question.flag.empty() && line == question.flag) ||
           (question.followUp && writes(*question.followUp, line));
}

bool writes(const ChoiceQuestion& question, std::string_view line) {
    return line == question.firstLine || line == question.secondLine;
}

std::optional<OldLines::Taken> OldLines::take(const LineTest& test) {
    const auto waiting = left();
    const auto found = std::ranges::find_if(waiting, [&](const std::string& line) { return test(line); });
    if (found == waiting.end()) return std::nullopt;
    return takeAt(static_cast<std::size_t>(found - waiting.begin()));
}

OldLines::Taken OldLines::takeAt(std::size_t offset) {
    const auto first = lines_.begin() + static_cast<std::ptrdiff_t>(next_);
    Taken taken{.passed = {first, first + static_cast<std::ptrdiff_t>(offset)},
                .line = lines_.at(next_ + offset)};
    next_ += offset + 1;
    return taken;
}

std::optional<std::string> OldLines::takeNext(const LineTest& test) {
    // Unlike `take`, this looks no further than one line: when the test fails, the cursor stays
    // where it is.
    if (next_ == lines_.size() || !test(lines_[next_])) return std::nullopt;
    return lines_[next_++];
}

std::vector<std::string> OldLines::takeRest() {
    std::vector<std::string> rest(lines_.begin() + static_cast<std::ptrdiff_t>(next_), lines_.end());
    next_ = lines_.size();
    return rest;
}

// Both offsets count from the cursor as it stands on entry, and `opening` must be below `closing`.
// For the lines "x", "", opening, "t", closing, "" the offsets are 2 and 4: with
// `emptyLinesAround`, "x" is passed, "t" is the text, and the cursor ends after the last empty
// line.
OldLines::Block OldLines::takeBlockAt(std::size_t opening, std::size_t closing, bool emptyLinesAround) {
    const auto begin = lines_.begin() + static_cast<std::ptrdiff_t>(next_);
    auto passedEnd = begin + static_cast<std::ptrdiff_t>(opening);
    // Drops at most one empty line. The comparison with `begin` keeps it from looking at a line
    // that was taken earlier.
    if (emptyLinesAround && passedEnd != begin && (passedEnd - 1)->empty()) --passedEnd;
    Block block{.passed = {begin, passedEnd},
                .text = {begin + static_cast<std::ptrdiff_t>(opening) + 1,
                         begin + static_cast<std::ptrdiff_t>(closing)}};
    next_ += closing + 1;
    if (emptyLinesAround) takeNext(isLine(""));
    return block;
}

Answer Kit::askLine(std::string_view old) {
    if (keepingRest_) return console_.acceptLine(old);
    return console_.readLineFrom(old, keepingRest_);
}

Answer Kit::askAnswer(const Prompt& prompt, const Framing& framing, const std::optional<std::string>& old) {
    // Kept with the rest, a question that the old file has no answer for takes Enter alone.
    if (!old && !keepingRest_) return askAnswer(prompt, framing);
    writeFramedPrompt(prompt, framing);
    return askLine(old.value_or(""));
}

Answer Kit::askNumber(const Prompt& prompt, const Framing& framing, const std::optional<std::string>& old) {
    for (;;) {
        // Each round offers the old number afresh, not the text that was just refused.
        Answer number = askAnswer(prompt, framing, old);
        if (sortsAfterZero(number)) return number;
        // Left set, the flag would have the next round accept the same refused text, and the loop
        // would never end.
        keepingRest_ = false;  // the old number is refused: it is asked
    }
}

std::uint8_t Kit::askKeyAnswer(const Prompt& prompt, const Framing& framing,
                               const std::optional<OldKey>& old) {
    if (!old) return askKeyAnswer(prompt, framing);
    writeFramedPrompt(prompt, framing, oldKeyLine(prompt, *old));
    // The prompt and the old key are already on the screen by now, so a question answered this way
    // still shows there.
    if (keepingRest_) return old->key;
    const std::uint8_t key = console_.readKey();
    keepingRest_ = key == kKeepRest;
    // Ctrl-K answers this question as Enter does; the flag set just above carries it on to the
    // next ones.
    return key == kEnter || keepingRest_ ? old->key : key;
}

void Kit::ask(ObjectFile& file, const LineQuestion& question, OldLines& old) {
    if (!old.offered()) return ask(file, question);
    std::optional<std::string> was;
    // An empty keyword matches the very next line, so nothing is passed and that whole line is the
    // old answer.
    if (auto taken = old.take(startsWith(question.keyword))) {
        file.writeLines(taken->passed);
        was = taken->line.substr(question.keyword.size());
    }
    const Answer answer = askAnswer(question.prompt, question.framing, was);
    // An old file without the question's line keeps it out when Enter alone answers.
    if (was || !answer.empty()) file.writeKeywordLine(question.keyword, answer);
}

void Kit::ask(ObjectFile& file, const KeyQuestion& question, Denial denial, OldLines& old) {
    if (!old.offered()) return ask(file, question, denial);
    // The flag's line, then the follow-up's after it; without a flag, the follow-up's line answers.
    const bool flagged = !question.flag.empty();
    // Without its flag's line, a flagged question takes nothing, and lines that look like its
    // follow-up stay for later questions.
    const auto flag = flagged ? old.take(isLine(question.flag)) : std::nullopt;
    if (flag) file.writeLines(flag->passed);
    std::optional<OldLines::Taken> followUp;
    if (question.followUp && (flag || !flagged)) followUp = old.take(startsWith(question.followUp->keyword));
    // With no flag to write, the passed lines go out before the question. Emptying them here keeps
    // the write after the key from repeating them.
    if (!flagged && followUp) file.writeLines(std::exchange(followUp->passed, {}));
    const bool wasSet = flagged ? flag.has_value() : followUp.has_value();

    const std::uint8_t key =
        askKeyAnswer(question.prompt, {},
                     OldKey{static_cast<std::uint8_t>(wasSet ? question.settingKey : question.denyingKey)});
    const bool set = isKey(key, question.settingKey);
    if (set && flagged) file.writeLine(question.flag);
    // For a flagged question these are the lines that stood between the flag and the follow-up.
    // They are written whichever key was pressed, so a denied question loses only its own lines.
    if (followUp) file.writeLines(followUp->passed);
    if (set && question.followUp) {
        const LineQuestion& next = *question.followUp;
        std::optional<std::string> answer;
        // The old follow-up was taken from the cursor either way; it is offered here only because
        // the setting key was given, and is otherwise dropped.
        if (followUp) answer = followUp->line.substr(next.keyword.size());
        file.writeKeywordLine(next.keyword, askAnswer(next.prompt, next.framing, answer));
    } else if (isKey(key, question.denyingKey)) {
        if (denial == Denial::SpacerLine) {
            writeSpacerLine();
        } else {
            writeBlankLine();
        }
    }
}

void Kit::ask(ObjectFile& file, const ChoiceQuestion& question, OldLines& old) {
    if (!old.offered()) return ask(file, question);
    OldKey was;
    // Whichever of the two lines comes first in the old file decides. With neither there, the key
    // stays 0, the prompt names it as "neither" and Enter gives 0 back.
    const auto taken = old.take([&](std::string_view line) { return writes(question, line); });
    if (taken) {
        file.writeLines(taken->passed);
        was.key = static_cast<std::uint8_t>(taken->line == question.firstLine ? question.firstKey
                                                                              : question.secondKey);
    }
    const std::uint8_t key = askKeyAnswer(question.prompt, {}, was);
    if (isKey(key, question.firstKey)) {
        file.writeLine(question.firstLine);
    } else if (isKey(key, question.secondKey)) {
        file.writeLine(question.secondLine);
    }
}

void Kit::enterTextBlock(ObjectFile& file, char addKey, char closeKey, bool spaceFirst,
                         const std::optional<std::vector<std::string>>& old) {
    if (!old) return enterTextBlock(file, addKey, closeKey, spaceFirst);
    writeLine(" The old text:");
    for (const std::string& line : *old) {
        if (spaceFirst) writeText(" ");
        console_.writeGlyphs(line);
        writeBlankLine();
    }
    writeLine(std::string(" Enter keeps it; ") + addKey + " types it anew.");
    for (;;) {
        // While the rest is being kept, the block acts as if Enter had been pressed and reads no
        // key.
        const std::uint8_t key = keepingRest_ ? kEnter : console_.readKey();
        keepingRest_ = keepingRest_ || key == kKeepRest;
        if (key == kEnter || keepingRest_) return file.writeLines(*old);
        // Nothing has been written to the file at this point, so returning leaves the block empty.
        if (isKey(key, closeKey)) return;
        if (!isKey(key, addKey)) continue;
        if (spaceFirst) writeText(" ");
        // The add key has already been read here, so the first new line is asked at once; the
        // plain form then collects the others until the close key.
        file.writeLine(askLine());
        return enterTextBlock(file, addKey, closeKey, spaceFirst);
    }
}

namespace {

// The lines of a notice about an old file: an empty line, the words, the lines it lists, an empty line
// and the key to press.
std::vector<std::string> noticeLines(std::string_view words, std::span<const std::string> listed) {
    std::vector<std::string> lines{""};
    for (std::string& line : wordLines(words, kNoticeWidth)) lines.push_back(std::move(line));
    // Room for the lines listed below the words, above the empty line and the key to press.
    const std::size_t room = std::max<std::size_t>(kNoticeLines, lines.size() + 3) - lines.size() - 2;
    // `room` is at least 1, since the larger of the two sizes leaves three lines beyond the words
    // and two are set aside. So `room - 1` below cannot wrap round.
    const bool cut = listed.size() > room;
    // A cut list gives up one line to the count: with room for 6 and 9 lines listed, 5 are shown,
    // then "... and 4 more."
    const std::size_t shown = cut ? room - 1 : listed.size();
    // Each listed line is cut to 56 characters, the notice's width of 58 less the two of its lead.
    for (std::size_t i = 0; i < shown; ++i) {
        lines.push_back(std::string(kListedLineLead) +
                        listed[i].substr(0, kNoticeWidth - kListedLineLead.size()));
    }
    if (cut) {
        lines.push_back(std::string(kListedLineLead) + "... and " + std::to_string(listed.size() - shown) +
                        " more.");
    }
    lines.emplace_back();
    lines.emplace_back(kPressAKey);
    return lines;
}

}  // namespace

void Kit::showUnreadableNotice(DisplayScheme scheme, std::string_view name, std::string_view why,
                               std::string_view kind) {
    const std::string words = std::string(name) + " cannot be read back: " + std::string(why) +
                              ". Its questions start empty, as for a new " + std::string(kind) +
                              "; the old file is kept as a numbered copy when it is written anew.";
    const std::vector<std::string> lines = noticeLines(words, {});
    // These views point into `lines`, which must stay alive and unchanged until the notice has
    // been shown.
    const std::vector<std::string_view> shown(lines.begin(), lines.end());
    showNotice(scheme, {.panel = kOldFileNoticePanel, .textArea = kOldFileNoticeArea, .lines = shown});
}

// Only shows the lines and takes none of them: they reach the new file when a later question
// passes them, or with the rest that is left.
void Kit::showKeptLinesNotice(DisplayScheme scheme, std::string_view name,
                              std::span<const std::string> lines) {
    const std::string words =
        std::string(name) + " holds lines that no question asks for. They are kept where they stand:";
    clearScreen(roles::kScreen.in(scheme));
    drawPanel(scheme, kOldFileNoticePanel);
    openTextArea(kOldFileNoticeArea);
    // The lines of the file as they are, whatever codes they hold.
    for (const std::string& line : noticeLines(words, lines)) {
        console_.writeGlyphs(line);
        writeBlankLine();
    }
    askKey();
}

}  // namespace kit
