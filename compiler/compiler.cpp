#include "compiler/compiler.hpp"

#include <algorithm>

#include "compiler/compiling.hpp"
#include "compiler/kinds.hpp"

namespace compiler {
namespace {

namespace operand = language::operand;

constexpr language::OperandTypes kObjects =
    operand::Room | operand::Noun | operand::Creature | operand::Nothing | operand::Player | operand::Worn;

// A label that the compiler meets less than twice (see LabelEntry::uses) has a note: it names nothing
// that the game uses.
void noteUnusedLabels(Compiling& compiling) {
    for (const LabelEntry& label : compiling.labels.all()) {
        if (label.uses < 2)
            compiling.diagnostics().add(Severity::Note, "Label [" + label.name + "] declared but not used.");
    }
}

}  // namespace

Compiling::Compiling(const Source& given, std::vector<SourceFile> files)
    : reading(std::move(files), given.findInclude), source(given) {
    reading.defines.knowLabels([this](std::string_view name) { return labels.find(name) != nullptr; });
    reading.meetName = [this](std::string_view name) {
        if (LabelEntry* label = labels.find(name)) ++label->uses;
    };
}

std::optional<int> Compiling::labelNumber(const Value& value, language::OperandTypes types, Place place) {
    if (value.kind == Value::Kind::OpenLabel) {
        diagnostics().error(place, "Label [" + std::string(value.text) + "] without end brace.");
        return std::nullopt;
    }
    LabelEntry* label = labels.find(value.text);
    if (label == nullptr) {
        diagnostics().error(place, "Undefined label [" + std::string(value.text) + "].");
        return std::nullopt;
    }
    ++label->uses;
    if (!takesLabel(types, label->kind))
        diagnostics().warning(place, "Label [" + label->name + "] has wrong type.");
    return label->number;
}

std::optional<std::int64_t> Compiling::valueOf(const Value& value, language::OperandTypes types, Place place,
                                               std::string_view missing, bool countLabel) {
    switch (value.kind) {
        case Value::Kind::None:
        case Value::Kind::Text:
        case Value::Kind::OpenText:
            if (!missing.empty()) diagnostics().error(place, std::string(missing));
            return std::nullopt;
        case Value::Kind::OpenLabel:
        case Value::Kind::Label: {
            const auto number = labelNumber(value, types, place);
            if (!number) return std::nullopt;
            return checked(*number, types, place, countLabel);
        }
        case Value::Kind::Number:
            break;
    }
    expectLabels(value.number, types, place);
    return checked(value.number, types, place);
}

void Compiling::expectLabels(std::int64_t number, language::OperandTypes types, Place place) {
    // Objects: 0, 1 and 1000 are nothing, the player and worn where the place takes them; an exit's
    // number above the exit-message base names a message. VERSION MAGX takes none of them for granted.
    language::OperandTypes numbered = 0;  // the objects and messages that blocks label
    if (objectsLabelled) numbered |= kObjects | operand::Exit;
    if (messagesLabelled) numbered |= operand::Message;
    const bool special =
        settings.dialect != Dialect::Magx &&
        ((number == 0 && (types & operand::Nothing)) || (number == 1 && (types & operand::Player)) ||
         (number == 1000 && (types & operand::Worn)) ||
         ((types & operand::Exit) && number > ranges.exitMessageBase));
    const KindNames* kind = rangedKind(types & numbered);
    if (kind != nullptr && !special) {
        diagnostics().warning(place,
                              "Expect labels instead of numbers for " + std::string(kind->plural) + ".");
    }
    // The kinds that declarations label, flag 0 apart.
    for (language::OperandTypes bit = 1; bit != 0; bit <<= 1) {
        if (number == 0 && bit == operand::Flag) continue;
        if ((bit & types & labelledKinds & ~numbered) != 0) {
            diagnostics().warning(
                place, "Expect labels instead of numbers for " + std::string(kindNames(bit).plural) + ".");
        }
    }
}

std::optional<std::int64_t> Compiling::checked(std::int64_t number, language::OperandTypes types, Place place,
                                               bool counted) {
    const auto taken = counted ? values->take(number, types) : values->replaced(number, types);
    if (!taken) return std::nullopt;
    if (!taken->inRange) {
        if (const KindNames* kind = rangedKind(types))
            diagnostics().warning(place, "Value out of range for " + std::string(kind->name) + ".");
    }
    return taken->value;
}

bool Compiling::declares(language::OperandTypes kind, bool label) {
    if ((declaredKinds & kind) != 0) return false;
    declaredKinds |= kind;
    if (label) labelledKinds |= kind;
    return true;
}

int Compiling::addMessage(const TextLines& lines) {
    const TextPlace place = game.descriptions.add(lines);
    MessageRecord& message = game.messages.emplace_back();
    message.set(MessageField::Text, place.start, 0);
    message.set(MessageField::Text, place.size, 1);
    ranges.lastMessage = static_cast<int>(game.messages.size());
    return ranges.lastMessage;
}

Source gameFilesSource(std::string_view data, std::string_view commands, std::string_view messages,
                       std::optional<std::string_view> title) {
    Source source{.files = {{"GAME.DAT", data}, {"GAME.CMD", commands}, {"GAME.MSG", messages}}};
    if (title) source.title = SourceFile{"GAME.TTL", *title};
    return source;
}

std::string verbSection(const std::vector<Compilation::OwnVerb>& verbs) {
    if (verbs.empty()) return {};
    std::string text = "VERB\r\n";
    for (std::size_t i = 0; i < verbs.size(); ++i)
        // The word as its header wrote it, so that the line reads as the header did.
        text += "DUMMY_VERB" + std::to_string(i + 1) + " " + asWritten(verbs[i].word) + "\r\n";
    return text + "END_VERB\r\n\r\n";
}

namespace {

bool sameWords(const std::vector<Compilation::OwnVerb>& one, const std::vector<Compilation::OwnVerb>& other) {
    return std::ranges::equal(one, other, {}, &Compilation::OwnVerb::word, &Compilation::OwnVerb::word);
}

// The first pass over the source with the VERB section before it that declares `verbs` (none without
// them), in `section`, which the compiling reads. With `shadowed` the dictionary is shadowed after that
// section: the words that the source alone gives.
void readFirstPassWith(const Source& source, const std::vector<Compilation::OwnVerb>& verbs, bool shadowed,
                       std::optional<Compiling>& compiling, std::string& section) {
    compiling.reset();
    section = verbSection(verbs);
    std::vector<SourceFile> files = source.files;
    if (!verbs.empty()) {
        files.insert(files.begin(), SourceFile{.name = std::string(kVerbSectionFile),
                                               .bytes = section,
                                               .continues = true,
                                               .lasting = false});
    }
    compiling.emplace(source, std::move(files));
    readFirstPass(*compiling, shadowed);
    numberFirstPass(*compiling);
}

// The first pass, and the verbs of the game's own, which the VERB section before the source declares
// (the verbs of the headers that are no word of the source). The pass is read with the verbs that the
// headers seem to name as its own, and the verbs that the source alone makes its own are found in the
// dictionary shadowed after that section; only where those differ from the guess is it read again,
// with them. The same as reading the source alone, then again with the verbs it makes its own.
void readFirstPasses(const Source& source, Compilation& compilation, std::optional<Compiling>& compiling,
                     std::string& section) {
    if (!source.declareOwnVerbs) return readFirstPassWith(source, {}, false, compiling, section);
    if (const auto guessed = guessedOwnVerbs(source); !guessed.empty()) {
        try {
            readFirstPassWith(source, guessed, true, compiling, section);
            const language::Dictionary alone = compiling->game.vocabulary.dictionary().endShadow();
            compilation.ownVerbs = undeclaredVerbs(*compiling, alone);
            if (!sameWords(compilation.ownVerbs, guessed))
                readFirstPassWith(source, compilation.ownVerbs, false, compiling, section);
            return;
        } catch (const FatalStop&) {
            // The source read alone stops where it does, and tells it as its own.
        }
    }
    readFirstPassWith(source, {}, false, compiling, section);
    compilation.ownVerbs = undeclaredVerbs(*compiling, compiling->game.vocabulary.dictionary());
    if (!compilation.ownVerbs.empty())
        readFirstPassWith(source, compilation.ownVerbs, false, compiling, section);
}

}  // namespace

Compilation compile(const Source& source) {
    Compilation compilation;
    std::string section;
    std::optional<Compiling> compiling;
    try {
        readFirstPasses(source, compilation, compiling, section);
        readSecondPass(*compiling);
        if (source.readableWithText) compilation.readableBefore = makeReadable(*compiling);
        noteUnusedLabels(*compiling);
        readTextFiles(*compiling);
        finishHeader(*compiling);
        finishCommandsHeader(*compiling);
        AgxFile agx = writeGameFile(*compiling);
        if (!compiling->diagnostics().hasErrors()) compilation.agx = std::move(agx);
    } catch (const FatalStop&) {
    }
    compilation.diagnostics = compiling->diagnostics().all();
    compiling->model.points = compiling->points;
    compiling->model.messages = static_cast<int>(compiling->messageBlocks.size());
    compiling->model.commands = static_cast<int>(compiling->game.commands.size());
    for (const Command& command : compiling->game.commands)
        compiling->model.commandHeaders += 1 + static_cast<int>(command.redirects.size());
    compiling->model.exitMessageBase = compiling->ranges.exitMessageBase;
    compilation.model = std::move(compiling->model);
    compilation.files = compiling->reading.fileNames;
    return compilation;
}

}  // namespace compiler
