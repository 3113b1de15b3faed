#include "compiler/compiler.hpp"

#include <algorithm>

#include "compiler/compiling.hpp"

namespace compiler {
namespace {

namespace operand = language::operand;

// The kinds that a number where a label of the kind is expected draws a warning for, and its words.
struct LabelledKind {
    language::OperandTypes kind;
    std::string_view plural;
};

constexpr LabelledKind kLabelledKinds[] = {
    {operand::Flag, "flags"},
    {operand::Variable, "variables"},
    {operand::Counter, "counters"},
};

}  // namespace

Compiling::Compiling(const Source& given) : reading(given.files, given.findInclude), source(given) {}

std::optional<std::int64_t> Compiling::valueOf(const Value& value, language::OperandTypes types, Place place,
                                               std::string_view missing, bool countLabel) {
    switch (value.kind) {
        case Value::Kind::None:
        case Value::Kind::Text:
            if (!missing.empty()) diagnostics().error(place, std::string(missing));
            return std::nullopt;
        case Value::Kind::OpenLabel:
            diagnostics().error(place, "Label [" + std::string(value.text) + " without end brace.");
            return std::nullopt;
        case Value::Kind::Label: {
            LabelEntry* label = labels.find(value.text);
            if (label == nullptr) {
                diagnostics().error(place, "Undefined label [" + std::string(value.text) + "].");
                return std::nullopt;
            }
            ++label->uses;
            if ((label->kind & types) == 0 && (label->kind & operand::Number) == 0) {
                diagnostics().warning(place, "Label [" + label->name + "] has wrong type.");
            }
            if (countLabel) values->addToSignature(label->number);
            return label->number;
        }
        case Value::Kind::Number:
            break;
    }
    const bool objectTypes = (types & (operand::Room | operand::Noun | operand::Creature)) != 0;
    if (objectsLabelled && objectTypes && value.number != 0 && value.number != 1 && value.number != 1000) {
        diagnostics().warning(place, "Expect labels instead of numbers for objects.");
    }
    if (messagesLabelled && (types & operand::Message) != 0) {
        diagnostics().warning(place, "Expect labels instead of numbers for messages.");
    }
    for (const LabelledKind& kind : kLabelledKinds) {
        if ((types & kind.kind) == 0 || value.number == 0) continue;
        const bool labelled = std::ranges::any_of(declarations, [&](const Declaration& declaration) {
            return declaration.kind == kind.kind && declaration.label != nullptr;
        });
        if (labelled)
            diagnostics().warning(place,
                                  "Expect labels instead of numbers for " + std::string(kind.plural) + ".");
    }
    const auto taken = values->take(value.number, types);
    if (taken && *taken != value.number &&
        (types & (operand::Room | operand::Noun | operand::Creature | operand::Nothing | operand::Player |
                  operand::Worn))) {
        diagnostics().warning(place, "Value out of range for object.");
    } else if (taken && *taken != value.number && (types & operand::Exit)) {
        diagnostics().warning(place, "Value out of range for exit.");
    } else if (taken && *taken != value.number && (types & operand::Message)) {
        diagnostics().warning(place, "Value out of range for message.");
    }
    return taken;
}

int Compiling::addMessage(std::span<const std::string> lines) {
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

Compilation compile(const Source& source) {
    Compiling compiling(source);
    Compilation compilation;
    try {
        readFirstPass(compiling);
        numberFirstPass(compiling);
        readSecondPass(compiling);
        readTitleFile(compiling);
        finishHeader(compiling);
        std::string agx = writeGameFile(compiling);
        if (!compiling.diagnostics().hasErrors()) compilation.agx = std::move(agx);
    } catch (const FatalStop&) {
    }
    compilation.diagnostics = compiling.diagnostics().all();
    compiling.model.points = compiling.points;
    compiling.model.exitMessageBase = compiling.ranges.exitMessageBase;
    compilation.model = std::move(compiling.model);
    compilation.files = compiling.reading.fileNames;
    return compilation;
}

}  // namespace compiler
