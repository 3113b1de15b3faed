/*
 * Gathers texts in growing byte strings and hands back offsets into them, which stay valid because
 * text is only ever appended.
 */
#include "compiler/texts.hpp"

#include "compiler/layout.hpp"

namespace compiler {

TextPlace Descriptions::add(std::span<const std::string> lines) {
    const auto start = static_cast<std::int32_t>(bytes_.size());
    for (const std::string& line : lines) {
        bytes_ += line;
        bytes_ += '\0';
    }
    return {.start = start, .size = static_cast<std::int32_t>(bytes_.size()) - start};
}

// The length 8 is needed, as the literal would otherwise stop at its first zero byte. "" stands at
// 0, "yes" at 1, "no" at 5.
StaticStrings::StaticStrings() : bytes_(std::string("\0yes\0no\0", 8)) {}

std::int32_t StaticStrings::add(std::string_view text) {
    const auto start = static_cast<std::int32_t>(bytes_.size());
    bytes_ += text;
    bytes_ += '\0';
    return start;
}

std::string encoded(std::string_view bytes) {
    std::string result(bytes);
    for (char& c : result) c = static_cast<char>(static_cast<std::uint8_t>(c) ^ kTextKey);
    return result;
}

}  // namespace compiler
