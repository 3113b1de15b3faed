/*
 * Runs the dialogue for one creature and writes its file as the answers come in, so the questions
 * must follow the order of the file. Both public functions call runCreature and differ only in the
 * flag that has an old file read. Such a file arrives as two stores of lines, the creature's body
 * and what came after it. The questions are given the first, the description is looked for in the
 * second, and what remains of each is written back.
 */
#include "editors/creature_editor.hpp"

#include <optional>
#include <string>
#include <vector>

#include "editors/creature_questions.hpp"
#include "editors/written_keywords.hpp"
#include "kit/kit.hpp"
#include "language/objects.hpp"
#include "old_files/old_object.hpp"

namespace editors {

namespace {

using kit::ChoiceQuestion;
using kit::Denial;
using kit::KeyQuestion;
using kit::LineQuestion;
using kit::Panel;
using kit::Prompt;

constexpr Panel kPanel{
    .area = {10, 8, 70, 18},
    .background = kit::roles::kBluePanel,
    .text = kit::roles::kPanelText,
};
constexpr kit::Rect kTextArea{11, 9, 69, 17};

constexpr language::ObjectKind kKind = language::ObjectKind::Creature;

constexpr Prompt kNamePrompt{" What is the name of the creature?"};

using namespace creature_questions;

constexpr auto kBody = language::bodyKind(kKind);
// Checked while compiling: a question edited to write a keyword that the check does not accept for
// the creature's body stops the build.
static_assert(allWriteKeywords(kLineQuestions, kBody) && allWriteKeywords(kKeyQuestions, kBody) &&
              writesKeywords(kGenderQuestion, kBody) && writesKeywords(kOtherNamesQuestion, kBody));

constexpr std::string_view kDescriptionOpening = "CREATURE_DESCR ";
constexpr std::string_view kDescriptionClosing = "END_CREATURE_DESCR";
static_assert(language::writesDescriptionBlock(kDescriptionOpening, kDescriptionClosing, kKind));

constexpr std::string_view kDescriptionRequest = " Please enter the creature description.";
constexpr std::string_view kBlockInstructions[] = {
    " Now enter the creature description.",
    " To enter another text line press *.",
    " To finish description press +.",
};

// True when a question of the creature's body writes the line.
bool asksFor(std::string_view line) {
    return kit::anyWrites(kLineQuestions, line) || kit::anyWrites(kKeyQuestions, line) ||
           kit::writes(kGenderQuestion, line) || kit::writes(kOtherNamesQuestion, line);
}

void runCreature(kit::Kit& ui, kit::ObjectFiles& files, kit::DisplayScheme scheme, bool revising) {
    const auto drawScreen = [&] { ui.drawScreen(scheme, kPanel, kTextArea); };
    drawScreen();

    const kit::Answer number = ui.askUntil(kit::isObjectNumber, kNumberPrompt);
    std::optional<old_files::OldObject> read;
    // The old file is read before files.open starts the new one under the same object's name.
    if (revising) read = old_files::readOldObject(ui, files, scheme, kKind, number, asksFor, drawScreen);
    // Without an old file both stores are empty, so the steps below are the same for a new
    // creature and a revised one.
    kit::OldLines body = read ? std::move(read->body) : kit::OldLines();
    kit::OldLines after = read ? std::move(read->after) : kit::OldLines();

    // The empty prefix fits every line, so the first line of the old body is taken as the old
    // name, whatever it says.
    const kit::Answer name = ui.askAnswer(kNamePrompt, {}, body.takeNext(kit::startsWith("")));
    kit::ObjectFile file = files.open(language::objectFileName(kKind, number));
    file.writeLine(language::openingLine(kKind, number));
    file.writeLine(name);

    for (const LineQuestion& question : kLineQuestions) ui.ask(file, question, body);
    for (const KeyQuestion& question : kKeyQuestions) ui.ask(file, question, Denial::BlankLine, body);
    ui.ask(file, kGenderQuestion, body);
    ui.ask(file, kOtherNamesQuestion, Denial::BlankLine, body);
    // Lines still left in the body go out ahead of the closing line, which keeps them inside the
    // creature's block.
    file.writeLines(body.takeRest());
    file.writeLine(language::objectKind(kKind).closing);
    file.writeLine("");
    // An empty line has just been written, so one is taken out of the old lines; otherwise each
    // revision would add another.
    after.takeNext(kit::isLine(""));

    ui.writeBlankLine();
    ui.writeLine(kDescriptionRequest);
    ui.writeBlankLine();
    for (const std::string_view line : kBlockInstructions) ui.writeLine(line);
    ui.writeBlankLine();
    std::optional<std::vector<std::string>> oldText;
    // The number is part of the line looked for: creature 300 gives "CREATURE_DESCR 300". Lines
    // passed on the way to that block are written first, so they stay ahead of the description.
    const std::string opening = std::string(kDescriptionOpening) + number;
    if (auto old = old_files::takeBlock(after, opening, false)) {
        file.writeLines(old->passed);
        oldText = std::move(old->text);
    }
    file.writeKeywordLine(kDescriptionOpening, number);
    ui.enterTextBlock(file, '*', '+', true, oldText);
    file.writeLine(kDescriptionClosing);
    file.writeLines(after.takeRest());
    file.close();
}

}  // namespace

void runCreatureEditor(kit::Kit& ui, kit::ObjectFiles& files, kit::DisplayScheme scheme) {
    runCreature(ui, files, scheme, false);
}

void reviseCreature(kit::Kit& ui, kit::ObjectFiles& files, kit::DisplayScheme scheme) {
    runCreature(ui, files, scheme, true);
}

}  // namespace editors
