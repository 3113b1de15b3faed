/*
 * Runs the whole dialogue for one noun and writes its object file as the answers come in. runNoun
 * serves both entry points: with revising set, it first reads the old file into two queues, body
 * for the lines up to the noun's closing keyword and after for what follows. Each question takes
 * its old line from body as it is asked, and each description block takes its old text from after,
 * so the order of the calls fixes both the order on the screen and the order in the file. Without
 * an old file both queues are default ones and the same calls ask plain questions.
 */
#include "editors/noun_editor.hpp"

#include <optional>
#include <string>
#include <vector>

#include "editors/noun_questions.hpp"
#include "editors/written_keywords.hpp"
#include "kit/kit.hpp"
#include "language/objects.hpp"
#include "old_files/old_object.hpp"

namespace editors {

namespace {

using kit::ChoiceQuestion;
using kit::Colour;
using kit::Denial;
using kit::KeyQuestion;
using kit::LineQuestion;
using kit::Panel;
using kit::Prompt;

constexpr Panel kPanel{
    .area = {10, 5, 70, 20},
    .background = kit::roles::kGreenPanel,
    .text = {.monochrome = Colour::Black, .colour = Colour::Black},
};
// One cell inside kPanel on each side: 10 + 1 and 5 + 1 at the top left, 70 - 1 and 20 - 1 at the
// bottom right. Move the two together.
constexpr kit::Rect kTextArea{11, 6, 69, 19};

// Picks the file name, the opening and closing lines and the keywords checked at compile time, so
// these cannot drift apart.
constexpr language::ObjectKind kKind = language::ObjectKind::Noun;

constexpr Prompt kNamePrompt{" Now enter the name of the noun."};
constexpr Prompt kAdjectivePrompt{" Now enter an adjective for the noun."};

using namespace noun_questions;

/// A description block of the noun file: its heading on the screen and the keywords that frame it.
struct DescriptionBlock {
    std::string_view heading;
    // Ends in a space because the noun's number follows it: noun 205 opens its play block with
    // PLAY_DESCR 205. The closing keyword stands alone.
    std::string_view opening;
    std::string_view closing;
};

struct OptionalDescription {
    Prompt question;
    DescriptionBlock block;
};

// The order here is the order of asking and of the blocks in the file. runNoun asks each of these
// whatever the property answers were, so a noun that is not PUSHABLE still gets the push question.
constexpr OptionalDescription kOptionalDescriptions[] = {
    {.question = {" Do you wish to use a PLAY description? (y/n)."},
     .block = {.heading = " Now enter the play description.",
               .opening = "PLAY_DESCR ",
               .closing = "END_PLAY_DESCR"}},
    {.question = {" Do you wish to use a READ description? (y/n)."},
     .block = {.heading = " Now enter the read description.", .opening = "TEXT ", .closing = "END_TEXT"}},
    {.question = {" Do you wish to use a PUSH description? (y/n)."},
     .block = {.heading = " Now enter the push description.",
               .opening = "PUSH_DESCR ",
               .closing = "END_PUSH_DESCR"}},
    {.question = {" Do you wish to use a PULL description? (y/n)."},
     .block = {.heading = " Now enter the pull description.",
               .opening = "PULL_DESCR ",
               .closing = "END_PULL_DESCR"}},
    {.question = {" Do you wish to use a TURN-ON description? (y/n)."},
     .block = {.heading = " Now enter the turn description.",
               .opening = "TURN_DESCR ",
               .closing = "END_TURN_DESCR"}},
};

constexpr DescriptionBlock kNounDescription{
    .heading = " Now enter the noun description.",
    .opening = "NOUN_DESCR ",
    .closing = "END_NOUN_DESCR",
};

// Evaluated by the static_assert below, so a keyword that the language does not know for a noun
// stops the build. A new question or block outside the existing arrays has to be added here by
// hand.
constexpr bool writesItsKeywords() {
    constexpr auto kBody = language::bodyKind(kKind);
    const auto writesBlock = [](const DescriptionBlock& block) {
        return language::writesDescriptionBlock(block.opening, block.closing, kKind);
    };
    for (const OptionalDescription& description : kOptionalDescriptions) {
        if (!writesBlock(description.block)) return false;
    }
    return writesBlock(kNounDescription) && allWriteKeywords(kLineQuestions, kBody) &&
           writesKeywords(kMoveQuestion, kBody) && allWriteKeywords(kPropertyQuestions, kBody) &&
           writesKeywords(kPointsQuestion, kBody) && allWriteKeywords(kWinShootWearQuestions, kBody) &&
           writesKeywords(kPositionQuestion, kBody) && writesKeywords(kCountQuestion, kBody);
}
static_assert(writesItsKeywords());

constexpr std::string_view kBlockInstructions[] = {
    " To enter another text line press *.",
    " To finish description press +.",
};

// True when a question of the noun's body writes the line.
bool asksFor(std::string_view line) {
    // Names the same questions as writesItsKeywords and runNoun. readOldObject gets this test for
    // the old file's lines, so a question added to runNoun belongs here too.
    return kit::anyWrites(kLineQuestions, line) || kit::writes(kMoveQuestion, line) ||
           kit::anyWrites(kPropertyQuestions, line) || kit::writes(kPointsQuestion, line) ||
           kit::anyWrites(kWinShootWearQuestions, line) || kit::writes(kPositionQuestion, line) ||
           kit::writes(kCountQuestion, line);
}

// The adjective follows the name without an empty line between.
constexpr kit::Framing kAfterTheName{.blankLinesBefore = 0};

void enterDescription(kit::Kit& ui, kit::ObjectFile& file, const kit::Answer& number,
                      const DescriptionBlock& block, const std::optional<std::vector<std::string>>& oldText) {
    // The empty lines before and after the block belong to the file only. In a new noun, two
    // neighbouring blocks therefore stand two empty lines apart.
    file.writeLine("");
    ui.writeBlankLine();
    ui.writeBlankLine();
    ui.writeLine(block.heading);
    for (const std::string_view line : kBlockInstructions) ui.writeLine(line);
    ui.writeBlankLine();
    file.writeKeywordLine(block.opening, number);
    // The two keys must stay those that kBlockInstructions tells the user to press.
    ui.enterTextBlock(file, '*', '+', true, oldText);
    file.writeLine(block.closing);
    file.writeLine("");
}

/// The old text of the block, taken from the old file's lines after END_NOUN with the lines before it,
/// which it writes; nothing when the old file has no such block.
std::optional<std::vector<std::string>> takeOldText(kit::ObjectFile& file, kit::OldLines& after,
                                                    const DescriptionBlock& block,
                                                    const kit::Answer& number) {
    // The search line is built as enterDescription writes it, keyword and then number, so a block
    // is looked for under this noun's own number.
    auto old = old_files::takeBlock(after, std::string(block.opening) + number, true);
    if (!old) return std::nullopt;
    // The lines before the block go out now, before the caller writes anything of the block, which
    // keeps them ahead of it.
    file.writeLines(old->passed);
    return std::move(old->text);
}

void runNoun(kit::Kit& ui, kit::ObjectFiles& files, kit::DisplayScheme scheme, bool revising) {
    const auto drawScreen = [&] { ui.drawScreen(scheme, kPanel, kTextArea); };
    drawScreen();

    const kit::Answer number = ui.askUntil(kit::isObjectNumber, kNumberPrompt);
    std::optional<old_files::OldObject> read;
    // The old file has to be read before files.open below starts the new one under the same
    // number. drawScreen is handed over so that the noun's screen can be drawn again.
    if (revising) read = old_files::readOldObject(ui, files, scheme, kKind, number, asksFor, drawScreen);
    kit::OldLines body = read ? std::move(read->body) : kit::OldLines();
    kit::OldLines after = read ? std::move(read->after) : kit::OldLines();
    // The name and the adjective have no keyword to be found by, so they are taken by position:
    // the first call must serve the name and the second the adjective.
    const auto nextLine = [&body] { return body.takeNext(kit::startsWith("")); };

    const kit::Answer name = ui.askAnswer(kNamePrompt, {}, nextLine());
    // Opened only once the number and the name are answered, so a run that stops at either
    // question has not started a new file.
    kit::ObjectFile file = files.open(language::objectFileName(kKind, number));
    file.writeLine(language::openingLine(kKind, number));
    file.writeLine(name);

    file.writeLine(ui.askAnswer(kAdjectivePrompt, kAfterTheName, nextLine()));
    for (const LineQuestion& question : kLineQuestions) ui.ask(file, question, body);

    // The move question stands after two empty lines.
    ui.writeBlankLine();
    ui.ask(file, kMoveQuestion, Denial::SpacerLine, body);
    for (const KeyQuestion& question : kPropertyQuestions) ui.ask(file, question, Denial::SpacerLine, body);
    ui.ask(file, kPointsQuestion, body);
    for (const KeyQuestion& question : kWinShootWearQuestions) {
        ui.ask(file, question, Denial::SpacerLine, body);
    }
    ui.ask(file, kPositionQuestion, body);
    ui.ask(file, kCountQuestion, body);
    // Old body lines that no question took must go out before the closing keyword, or they would
    // land outside the noun's body.
    file.writeLines(body.takeRest());
    file.writeLine(language::objectKind(kKind).closing);

    for (const OptionalDescription& description : kOptionalDescriptions) {
        const auto oldText = takeOldText(file, after, description.block, number);
        std::optional<kit::OldKey> oldKey;
        // With an old file the offered key tells whether it had the block: y when oldText was
        // found, n when not. Without one no key is offered.
        if (after.offered()) oldKey = kit::OldKey{static_cast<std::uint8_t>(oldText ? 'y' : 'n')};
        const std::uint8_t key = ui.askKeyAnswer(description.question, {}, oldKey);
        if (key == 'y') {
            // Reached with y alone. Answering n to a block that the old file had drops its text,
            // though the lines before it are already written.
            enterDescription(ui, file, number, description.block, oldText);
        } else if (key == 'n') {
            ui.writeSpacerLine();
        }
    }
    // This description is not optional, so no key is asked. takeOldText runs as an argument,
    // before the body of enterDescription, so the passed lines still come ahead of the block.
    enterDescription(ui, file, number, kNounDescription, takeOldText(file, after, kNounDescription, number));
    file.writeLines(after.takeRest());
    file.close();
}

}  // namespace

void runNounEditor(kit::Kit& ui, kit::ObjectFiles& files, kit::DisplayScheme scheme) {
    runNoun(ui, files, scheme, false);
}

void reviseNoun(kit::Kit& ui, kit::ObjectFiles& files, kit::DisplayScheme scheme) {
    runNoun(ui, files, scheme, true);
}

}  // namespace editors
