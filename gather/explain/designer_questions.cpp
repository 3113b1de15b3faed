/*
 * Finds the question behind a keyword line by searching the tables the editors, the room designer
 * and the finisher ask from, so the words quoted are the ones on the screen. questionWriting picks
 * the search by the kind of object; each search tries its tables in turn and returns the first
 * match. The editors' searches begin with the keyword that opens the block, which the question for
 * the object's number writes.
 */
#include "gather/explain/designer_questions.hpp"

#include <span>
#include <utility>

#include "editors/creature_questions.hpp"
#include "editors/message_questions.hpp"
#include "editors/noun_questions.hpp"
#include "finisher/game_info_questions.hpp"
#include "kit/dialogue.hpp"
#include "language/words.hpp"
#include "rooms/room_questions.hpp"

namespace gather {
namespace {

using language::ObjectKind;

// A prompt's lines as one sentence, without the blanks the screen puts around them.
std::string wordsOf(const kit::Prompt& prompt) {
    // Lines that are blank add nothing, not even a space: "  Which number ", "" and " is it?" give
    // "Which number is it?".
    std::string words;
    for (std::string_view line : prompt) {
        while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
        while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
        if (line.empty()) continue;
        if (!words.empty()) words += ' ';
        words += line;
    }
    return words;
}

// Whether a question's keyword, as it writes it with the blanks after it, is `keyword`.
bool writes(std::string_view written, std::string_view keyword) {
    while (!written.empty() && written.back() == ' ') written.remove_suffix(1);
    // A question that writes no keyword matches nothing, not even the empty word of a blank line.
    return !written.empty() && language::sameWord(written, keyword);
}

// Searches the questions that are answered with a line of text; the first with the keyword wins.
std::optional<std::string> lineQuestion(std::span<const kit::LineQuestion> questions,
                                        std::string_view keyword) {
    for (const kit::LineQuestion& question : questions) {
        if (writes(question.keyword, keyword)) return wordsOf(question.prompt);
    }
    return std::nullopt;
}

// Searches the questions answered with a key. What counts is the further question some of them
// lead to, since that one carries the keyword sought here; those without one are passed over.
std::optional<std::string> followUp(std::span<const kit::KeyQuestion> questions, std::string_view keyword) {
    for (const kit::KeyQuestion& question : questions) {
        if (question.followUp && writes(question.followUp->keyword, keyword))
            return wordsOf(question.followUp->prompt);
    }
    return std::nullopt;
}

// The keyword that opens the block of such an object, taken from the table of kinds.
std::string_view opening(ObjectKind kind) {
    return language::objectKind(kind).keyword;
}

// The opening keyword is the one line of a message traced to a question; its other lines give
// nothing.
std::optional<std::string> messageQuestion(std::string_view keyword) {
    if (writes(opening(ObjectKind::Message), keyword))
        return wordsOf(editors::message_questions::kNumberPrompt);
    return std::nullopt;
}

std::optional<std::string> nounQuestion(std::string_view keyword) {
    using namespace editors::noun_questions;
    if (writes(opening(ObjectKind::Noun), keyword)) return wordsOf(kNumberPrompt);
    if (auto words = lineQuestion(kLineQuestions, keyword)) return words;
    // The points question stands outside the table, so it is handed over as a span of one.
    if (auto words = lineQuestion(std::span(&kPointsQuestion, 1), keyword)) return words;
    if (auto words = followUp(kPropertyQuestions, keyword)) return words;
    // The last table decides: its answer is returned as it is, found or not.
    return followUp(kWinShootWearQuestions, keyword);
}

// Works as for a noun, with one table of key questions and no separate points question.
std::optional<std::string> creatureQuestion(std::string_view keyword) {
    using namespace editors::creature_questions;
    if (writes(opening(ObjectKind::Creature), keyword)) return wordsOf(kNumberPrompt);
    if (auto words = lineQuestion(kLineQuestions, keyword)) return words;
    return followUp(kKeyQuestions, keyword);
}

std::optional<std::string> roomQuestion(std::string_view keyword) {
    // This question is one plain text and not a prompt of several lines, so it needs no joining.
    if (writes(opening(ObjectKind::Room), keyword)) return std::string(rooms::kRoomNumberQuestion);
    // The array may be local, because lineQuestion returns the words as a string of their own.
    const kit::LineQuestion properties[] = {rooms::kPointsQuestion, rooms::kLightQuestion};
    if (auto words = lineQuestion(properties, keyword)) return words;
    // Each direction carries its question in its row, so these are searched here and not through
    // lineQuestion.
    for (const rooms::DirectionRow& row : rooms::kDirections) {
        if (writes(row.question.keyword, keyword)) return wordsOf(row.question.prompt);
    }
    if (writes(rooms::kSpecialKeyword, keyword)) return wordsOf(rooms::kSpecialTargetQuestion);
    if (writes(rooms::kKeyKeyword, keyword)) return wordsOf(rooms::kKeyNounPrompt);
    return std::nullopt;
}

}  // namespace

// The kind matters because the same keyword can be asked for by different editors in different
// words. `asker` views string literals, so it stays good after the return.
std::optional<DesignerQuestion> questionWriting(ObjectKind kind, std::string_view keyword) {
    std::optional<std::string> words;
    std::string_view asker;
    switch (kind) {
        case ObjectKind::Noun:
            words = nounQuestion(keyword);
            asker = "the noun editor";
            break;
        case ObjectKind::Creature:
            words = creatureQuestion(keyword);
            asker = "the creature editor";
            break;
        case ObjectKind::Room:
            words = roomQuestion(keyword);
            asker = "the room editor";
            break;
        case ObjectKind::Message:
            words = messageQuestion(keyword);
            asker = "the message editor";
            break;
        case ObjectKind::GameInfo:
            words = lineQuestion(finisher::kGameInfoQuestions, keyword);
            asker = "the finisher";
            break;
        // For the other kinds `words` stays unset, which gives nothing below.
        default:
            break;
    }
    if (!words) return std::nullopt;
    // `number` is true for the opening keyword, which lets the caller tell an answer that renames
    // the object from one that changes a property.
    return DesignerQuestion{
        .asker = asker, .words = std::move(*words), .number = writes(opening(kind), keyword)};
}

}  // namespace gather
