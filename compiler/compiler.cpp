#include "compiler/compiler.hpp"

#include <algorithm>

#include "compiler/compiling.hpp"
#include "language/words.hpp"

namespace compiler {
namespace {

namespace operand = language::operand;

constexpr language::OperandTypes kObjects =
    operand::Room | operand::Noun | operand::Creature | operand::Nothing | operand::Player | operand::Worn;

/// How the compiler names a kind of value in its messages ("Value out of range for user string.",
/// "Expect labels instead of numbers for user strings."), in the order it tells a place of several
/// kinds by.
struct KindName {
    language::OperandTypes kind;
    std::string_view name;
};

// clang-format off
constexpr KindName kKindNames[] = {
    {operand::Flag, "flag"}, {operand::Counter, "counter"}, {operand::Variable, "variable"},
    {kObjects, "object"}, {operand::Message, "message"}, {operand::Direction, "direction"},
    {operand::RoomFlag, "roomflag"}, {operand::Exit, "exit"}, {operand::Question, "question"},
    {operand::Subroutine, "subroutine"}, {operand::Picture, "picture"}, {operand::Song, "song"},
    {operand::Font, "font"}, {operand::StandardMessage, "standard message"}, {operand::String, "user string"},
    {operand::RoomPicture, "room pix"}, {operand::ObjectFlag, "objflag"},
    {operand::ObjectProperty, "objprop"}, {operand::Time, "time"},
};
// clang-format on

std::string_view kindName(language::OperandTypes types) {
    for (const KindName& kind : kKindNames) {
        if ((kind.kind & types) != 0) return kind.name;
    }
    return "number";
}

}  // namespace

Compiling::Compiling(const Source& given) : reading(given.files, given.findInclude), source(given) {}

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
        diagnostics().warning(place, "Label [" + language::lowerCase(label->name) + "] has wrong type.");
    return label->number;
}

std::optional<std::int64_t> Compiling::valueOf(const Value& value, language::OperandTypes types, Place place,
                                               std::string_view missing) {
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
            return checked(*number, types, place);
        }
        case Value::Kind::Number:
            break;
    }
    expectLabels(value.number, types, place);
    return checked(value.number, types, place);
}

void Compiling::expectLabels(std::int64_t number, language::OperandTypes types, Place place) {
    language::OperandTypes labelled = labelledKinds;
    if (objectsLabelled) labelled |= kObjects | operand::Exit;
    if (messagesLabelled) labelled |= operand::Message;
    // 0, 1 and 1000 are nothing, the player and worn where the place takes them; a number above the
    // exit-message base names a message. VERSION MAGX takes none of them for granted.
    const bool special =
        settings.dialect != Dialect::Magx &&
        ((number == 0 && (types & operand::Nothing)) || (number == 1 && (types & operand::Player)) ||
         (number == 1000 && (types & operand::Worn)) ||
         ((types & operand::Exit) && number > ranges.exitMessageBase) ||
         ((types & (operand::Flag | operand::Variable | operand::Counter)) && number == 0));
    if ((types & labelled) == 0 || special) return;
    diagnostics().warning(
        place, "Expect labels instead of numbers for " + std::string(kindName(types & labelled)) + "s.");
}

std::optional<std::int64_t> Compiling::checked(std::int64_t number, language::OperandTypes types, Place place,
                                               bool counted) {
    const auto taken = counted ? values->take(number, types) : values->replaced(number, types);
    if (taken && !values->inRange(number, types))
        diagnostics().warning(place, "Value out of range for " + std::string(kindName(types)) + ".");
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
        finishCommandsHeader(compiling);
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
