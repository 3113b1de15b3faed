#pragma once

#include <string_view>

#include "kit/dialogue.hpp"
#include "language/objects.hpp"

// Compile-time checks that the lines an editor's questions write are keywords of its kind of object, as
// the language knows them.
namespace editors {

constexpr bool writesKeyword(std::string_view keyword, language::BodyKinds kind) {
    return keyword.empty() || language::writesObjectKeyword(keyword, kind);
}

constexpr bool writesKeywords(const kit::LineQuestion& question, language::BodyKinds kind) {
    return writesKeyword(question.keyword, kind);
}

constexpr bool writesKeywords(const kit::KeyQuestion& question, language::BodyKinds kind) {
    return writesKeyword(question.flag, kind) &&
           (!question.followUp || writesKeywords(*question.followUp, kind));
}

constexpr bool writesKeywords(const kit::ChoiceQuestion& question, language::BodyKinds kind) {
    return writesKeyword(question.firstLine, kind) && writesKeyword(question.secondLine, kind);
}

template <typename Questions>
constexpr bool allWriteKeywords(const Questions& questions, language::BodyKinds kind) {
    for (const auto& question : questions) {
        if (!writesKeywords(question, kind)) return false;
    }
    return true;
}

}  // namespace editors
