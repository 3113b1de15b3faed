#include "language/read_back.hpp"

#include <algorithm>

#include "language/words.hpp"

namespace language {
namespace {

bool hasFirstWord(std::string_view line, std::string_view word) {
    return sameWord(firstWord(line), word);
}

// The first description block of the kind among the lines after the END_ line that is not closed, or
// nullptr.
const DescriptionBlock* blockLeftOpen(ObjectKind kind, const std::vector<std::string>& lines) {
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        const DescriptionBlock* block = findDescriptionBlock(firstWord(*line));
        if (block == nullptr || block->owner != kind) continue;
        line = std::find_if(line + 1, lines.end(),
                            [&](const std::string& text) { return closesBlock(text, block->keyword); });
        if (line == lines.end()) return block;
    }
    return nullptr;
}

}  // namespace

std::vector<std::string> fileLines(std::string_view bytes) {
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (end != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
        lines.emplace_back(line);
        if (end == std::string_view::npos) break;
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

ReadBack readBack(ObjectKind kind, std::string_view bytes, bool closingNeeded) {
    const ObjectKindFacts& facts = objectKind(kind);
    ReadBack read;
    std::vector<std::string> lines = fileLines(bytes);
    const auto opening = std::ranges::find_if(lines, [](const std::string& line) { return !line.empty(); });
    if (opening == lines.end()) {
        read.problem = "it holds no line";
        return read;
    }
    const std::string_view keyword = firstWord(*opening);
    if (!sameWord(keyword, facts.keyword)) {
        read.problem = "it does not begin with " + std::string(facts.keyword);
        return read;
    }
    const std::size_t after = static_cast<std::size_t>(keyword.data() + keyword.size() - opening->data());
    read.number = opening->substr(std::min(opening->size(), after + 1));

    const auto bodyStart = opening + 1;
    const auto headerEnd = bodyStart + std::min<std::ptrdiff_t>(facts.headerLines, lines.end() - bodyStart);
    // The END_ line as the designer writes it, when there is one: a text line may read like it in another
    // case, which the compiler would take for it; else the first that the compiler takes.
    auto closing = std::find(headerEnd, lines.end(), facts.closing);
    if (closing == lines.end()) {
        closing = std::find_if(headerEnd, lines.end(),
                               [&](const std::string& line) { return hasFirstWord(line, facts.closing); });
    }
    read.body.assign(bodyStart, closing);
    read.closed = closing != lines.end();
    if (!read.closed) {
        if (closingNeeded) read.problem = "its " + std::string(facts.closing) + " line is missing";
        return read;
    }
    read.after.assign(closing + 1, lines.end());
    if (const DescriptionBlock* open = blockLeftOpen(kind, read.after)) {
        read.problem = "its " + std::string(open->keyword) + " block is left open";
    }
    return read;
}

bool opensBlock(std::string_view line, std::string_view keyword) {
    return hasFirstWord(line, keyword);
}

bool closesBlock(std::string_view line, std::string_view keyword) {
    const std::string_view word = firstWord(line);
    return word.size() == keyword.size() + 4 && sameWord(word.substr(0, 4), "END_") &&
           sameWord(word.substr(4), keyword);
}

}  // namespace language
