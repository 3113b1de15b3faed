#include "language/read_back.hpp"

#include <algorithm>
#include <optional>

#include "language/source_reading.hpp"
#include "language/words.hpp"

namespace language {
namespace {

bool hasFirstWord(std::string_view line, std::string_view word) {
    return sameWord(firstWord(line), word);
}

// The place of the closing line of the block of `keyword` whose opening line is at `opening`: the first of
// its END_ lines as the designer writes it that an empty line follows (or the end), when `emptyLineAfter`;
// else the first as the designer writes it; else the first that the compiler takes. Nothing when none
// closes it.
std::optional<std::size_t> closingOf(std::span<const std::string> lines, std::size_t opening,
                                     std::string_view keyword, bool emptyLineAfter) {
    const std::string written = "END_" + std::string(keyword);
    const auto first = [&](const auto& closes) -> std::optional<std::size_t> {
        for (std::size_t at = opening + 1; at < lines.size(); ++at) {
            if (closes(at)) return at;
        }
        return std::nullopt;
    };
    const auto followedByAnEmptyLine = [&](std::size_t at) {
        return lines[at] == written && (at + 1 == lines.size() || lines[at + 1].empty());
    };
    if (emptyLineAfter) {
        if (const auto closing = first(followedByAnEmptyLine)) return closing;
    }
    if (const auto closing = first([&](std::size_t at) { return lines[at] == written; })) return closing;
    return first([&](std::size_t at) { return closesBlock(lines[at], keyword); });
}

// The first description block of the kind among the lines after the END_ line that is not closed, as the
// designer writes it, or nullptr.
const DescriptionBlock* blockLeftOpen(ObjectKind kind, std::span<const std::string> lines) {
    for (std::size_t at = 0; at < lines.size(); ++at) {
        const DescriptionBlock* block = findDescriptionBlock(firstWord(lines[at]));
        if (block == nullptr || block->owner != kind) continue;
        const auto closing = closingOf(lines, at, block->keyword, true);
        if (!closing) return block;
        at = *closing;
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

std::optional<BlockPlace> findBlock(std::span<const std::string> lines, std::string_view opening,
                                    bool emptyLineAfter) {
    const std::string_view keyword = firstWord(opening);
    auto openingAt = std::ranges::find(lines, opening);
    if (openingAt == lines.end()) {
        openingAt =
            std::ranges::find_if(lines, [&](const std::string& line) { return opensBlock(line, keyword); });
    }
    if (openingAt == lines.end()) return std::nullopt;
    const auto at = static_cast<std::size_t>(openingAt - lines.begin());
    const auto closing = closingOf(lines, at, keyword, emptyLineAfter);
    if (!closing) return std::nullopt;
    return BlockPlace{.opening = at, .closing = *closing};
}

bool opensBlock(std::string_view line, std::string_view keyword) {
    return hasFirstWord(line, keyword);
}

bool closesBlock(std::string_view line, std::string_view keyword) {
    const auto word = endWord(line);
    return word && sameWord(word->substr(4), keyword);
}

}  // namespace language
