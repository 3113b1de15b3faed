#include "gather/source_text.hpp"

#include <algorithm>

namespace gather {
namespace {

constexpr long kHuge = 1'000'000'000;

}  // namespace

std::vector<SourceLine> splitLines(std::string_view bytes) {
    std::vector<SourceLine> lines;
    int number = 0;
    while (!bytes.empty()) {
        const auto end = bytes.find('\n');
        std::string_view text = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (end != std::string_view::npos && text.ends_with('\r')) text.remove_suffix(1);
        lines.push_back({.number = ++number, .text = text});
    }
    return lines;
}

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

KeywordLine keywordLine(std::string_view text) {
    text = trimmed(text);
    const auto end = std::min(text.find_first_of(" \t"), text.size());
    return {.keyword = text.substr(0, end), .value = trimmed(text.substr(end))};
}

std::optional<long> digitsNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = std::min(value * 10 + (c - '0'), kHuge);
    }
    return value;
}

}  // namespace gather
