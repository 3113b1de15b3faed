#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "language/objects.hpp"

// The designer's and the finisher's questions by the lines their answers write.
namespace gather {

/// The question whose answer wrote a keyword line of an object file of `kind`: who asks it and its
/// words, its lines joined; nothing when no question writes the keyword.
struct DesignerQuestion {
    std::string_view asker;  ///< "the noun editor", "the finisher"...
    std::string words;
    bool number = false;  ///< the object's number, which names its file
};
std::optional<DesignerQuestion> questionWriting(language::ObjectKind kind, std::string_view keyword);

}  // namespace gather
