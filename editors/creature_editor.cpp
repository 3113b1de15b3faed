#include "editors/creature_editor.hpp"

#include "kit/dialogue.hpp"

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

constexpr Prompt kNumberPrompt{" What is the number of the Creature?"};
constexpr Prompt kNamePrompt{" What is the name of the creature?"};

constexpr LineQuestion kLineQuestions[] = {
    {.prompt = {" Enter an adjective to describe the creature."}, .keyword = ""},
    {.prompt = {" Enter a one-line description of the creature."}, .keyword = ""},
    {.prompt = {" In which room is the creature located? "}, .keyword = "LOCATION  "},
};

constexpr KeyQuestion kKeyQuestions[] = {
    {.prompt = {" Can a weapon kill the creature? (y/n)."},
     .followUp = LineQuestion{.prompt = {" What noun can kill it?"}, .keyword = "WEAPON "}},
    {.prompt = {" Is the creature hostile? (y/n)."},
     .flag = "HOSTILE",
     .followUp = LineQuestion{.prompt = {" How many times can the creature be attacked", " un-successfully?"},
                              .keyword = "THRESHOLD "}},
    {.prompt = {" Is there a maximum number of turns in the", " same room as this creature? (y/n)."},
     .followUp = LineQuestion{.prompt = {" What is the maximum number of turns in the same",
                                         " room as this creature? "},
                              .keyword = "TIME_THRESH "}},
    {.prompt = {" Are there points for being in the same room", " as this creature?"},
     .followUp = LineQuestion{.prompt = {" How many points?"}, .keyword = "POINTS "}},
    {.prompt = {" Will this creature join the group? (y/n)."}, .flag = "GROUPMEMBER"},
};

constexpr ChoiceQuestion kGenderQuestion{
    .prompt = {" What gender is the creature? (m/f)."},
    .firstKey = 'm',
    .firstLine = "MALE",
    .secondKey = 'f',
    .secondLine = "FEMALE",
};

constexpr KeyQuestion kOtherNamesQuestion{
    .prompt = {" Are there any other names for the creature? (y/n)."},
    .followUp = LineQuestion{.prompt = {" Please enter them on one continuous line."},
                             .keyword = "CREATURE_SYNONYMS "},
};

constexpr std::string_view kDescriptionRequest = " Please enter the creature description.";
constexpr std::string_view kBlockInstructions[] = {
    " Now enter the creature description.",
    " To enter another text line press *.",
    " To finish description press +.",
};

}  // namespace

void runCreatureEditor(kit::Kit& kit, kit::DisplayScheme scheme) {
    kit::drawScreen(kit, scheme, kPanel, kTextArea);

    const kit::Answer number = kit::askNumber(kit, kNumberPrompt);
    const kit::Answer name = kit::askAnswer(kit, kNamePrompt);
    kit::ObjectFile file = kit.openObjectFile("c" + number + ".chr");
    kit.writeKeywordLine(file, "CREATURE ", number);
    kit.writeFileLine(file, name);

    for (const LineQuestion& question : kLineQuestions) kit::ask(kit, file, question);
    for (const KeyQuestion& question : kKeyQuestions) kit::ask(kit, file, question, Denial::BlankLine);
    kit::ask(kit, file, kGenderQuestion);
    kit::ask(kit, file, kOtherNamesQuestion, Denial::BlankLine);
    kit.writeFileLine(file, "END_CREATURE");
    kit.writeFileLine(file, "");

    kit.writeBlankLine();
    kit.writeLine(kDescriptionRequest);
    kit.writeBlankLine();
    for (const std::string_view line : kBlockInstructions) kit.writeLine(line);
    kit.writeBlankLine();
    kit.writeKeywordLine(file, "CREATURE_DESCR ", number);
    kit.enterTextBlock(file, '*', '+', true);
    kit.writeFileLine(file, "END_CREATURE_DESCR");
    kit.closeObjectFile(file);
}

}  // namespace editors
