#include "gather/fragment_reader.hpp"

#include <algorithm>

namespace gather {

FragmentReader::FragmentReader(Fragment& fragment, std::string_view bytes, std::string_view object)
    : fragment_(fragment), lines_(splitLines(bytes)), object_(object) {
    fragment_.lines.reserve(lines_.size());
    for (const SourceLine& line : lines_) fragment_.lines.emplace_back(line.text);
}

void FragmentReader::report(int line, Severity severity, std::string message) {
    fragment_.findings.push_back(
        {.file = fragment_.file, .line = line, .severity = severity, .message = std::move(message)});
}

void FragmentReader::refer(int line, std::string_view label, language::ArgumentKind kind,
                           std::string_view value, long alsoTaken) {
    fragment_.references.push_back({.line = line,
                                    .label = std::string(label),
                                    .kind = kind,
                                    .value = std::string(value),
                                    .alsoTaken = alsoTaken});
}

std::string FragmentReader::objectWithNumber() const {
    return std::string(object_) + " " + (fragment_.number ? std::to_string(*fragment_.number) : "?");
}

void FragmentReader::readHeader(std::string_view keyword) {
    if (atEnd()) return;
    const SourceLine& line = current();
    advance();
    const KeywordLine header = keywordLine(line.text);
    const std::string_view bareKeyword = trimmed(keyword);
    const auto number = digitsNumber(header.value);
    if (!sameWord(header.keyword, bareKeyword) || !number) {
        error(line.number, "the first line should be " + std::string(bareKeyword) + " and the " +
                               std::string(object_) + "'s number, not " + quoted(line.text));
        return;
    }
    if (fragment_.number && number != fragment_.number) {
        warning(line.number, "the file is named for " + objectWithNumber() + " but holds " +
                                 std::string(bareKeyword) + " " + std::string(header.value));
    }
}

std::string FragmentReader::readHeaderLine(std::string_view what) {
    if (atEnd()) return {};
    const SourceLine& line = current();
    advance();
    if (trimmed(line.text).empty()) {
        warning(line.number, "the " + std::string(object_) + "'s " + std::string(what) +
                                 " is empty: the compiler would take the next line for it");
    }
    return std::string(trimmed(line.text));
}

std::vector<FoundProperty> FragmentReader::readBody(std::span<const Property> properties,
                                                    std::string_view closing, int& closedAt) {
    std::vector<FoundProperty> found;
    closedAt = 0;
    for (; !atEnd(); advance()) {
        const SourceLine& line = current();
        const KeywordLine read = keywordLine(line.text);
        if (read.keyword.empty()) continue;
        if (!closing.empty() && sameWord(read.keyword, closing) && read.value.empty()) {
            closedAt = line.number;
            advance();
            return found;
        }
        const auto property = std::ranges::find_if(
            properties, [&](const Property& candidate) { return sameWord(candidate.keyword, read.keyword); });
        if (property == properties.end()) {
            warning(line.number, "unknown keyword " + quoted(read.keyword) + " in the " +
                                     std::string(object_) +
                                     (closing.empty() ? "" : " (before " + std::string(closing) + ")"));
            continue;
        }
        readValue(*property, line, read.value);
        found.push_back({.keyword = property->keyword, .line = line.number});
        fragment_.body.push_back({.line = line.number,
                                  .keyword = std::string(property->keyword),
                                  .value = std::string(read.value)});
    }
    if (!closing.empty()) {
        error(lastLine(), "the " + std::string(object_) + " is not closed with " + std::string(closing) +
                              ": the file ends first");
    }
    return found;
}

void FragmentReader::readValue(const Property& property, const SourceLine& line, std::string_view value) {
    const std::string keyword(property.keyword);
    switch (property.value) {
        case ValueKind::None:
            if (!value.empty()) warning(line.number, keyword + " takes no value, not " + quoted(value));
            break;
        case ValueKind::WholeNumber:
            switch (language::checkArgument(language::ArgumentKind::Number, value)) {
                case language::ArgumentCheck::Taken:
                    break;
                case language::ArgumentCheck::Empty:
                    warning(line.number, keyword + ": no number given");
                    break;
                case language::ArgumentCheck::NotWholeNumber:
                    warning(line.number, keyword + ": " + quoted(value) + " is not a whole number");
                    break;
                case language::ArgumentCheck::OutOfRange:
                    warning(line.number,
                            keyword + ": " + std::string(value) + " " + std::string(kBeyondSixteenBits));
                    break;
            }
            break;
        case ValueKind::Text:
            break;
        case ValueKind::Reference:
            refer(line.number, keyword, property.refers, value, property.alsoTaken);
            break;
    }
}

std::vector<FoundBlock> FragmentReader::readBlocks(std::span<const BlockKind> kinds,
                                                   std::string_view bodyClosing, int bodyClosedAt) {
    std::vector<FoundBlock> found;
    while (!atEnd()) {
        const SourceLine& line = current();
        const KeywordLine read = keywordLine(line.text);
        const auto kind = std::ranges::find_if(
            kinds, [&](const BlockKind& candidate) { return sameWord(candidate.opening, read.keyword); });
        if (kind != kinds.end()) {
            readBlock(*kind, read.value, found);
            continue;
        }
        if (read.keyword.empty()) {
            // An empty line between blocks.
        } else if (sameWord(read.keyword, bodyClosing) && read.value.empty()) {
            warning(line.number, "a second " + std::string(bodyClosing) + ": the " + std::string(object_) +
                                     " was closed at line " + std::to_string(bodyClosedAt));
        } else {
            warning(line.number, quoted(line.text) + " stands outside any description block");
        }
        advance();
    }
    return found;
}

void FragmentReader::readBlock(const BlockKind& kind, std::string_view value,
                               std::vector<FoundBlock>& found) {
    const SourceLine& opening = current();
    const std::string keyword(kind.opening);
    if (!kind.ownNumber) {
        refer(opening.number, keyword, language::ArgumentKind::Room, value);
    } else if (fragment_.number && digitsNumber(value) != fragment_.number) {
        warning(opening.number, keyword + " should carry the number of this " + objectWithNumber() +
                                    ", not " + quoted(value));
    }
    found.push_back({.opening = kind.opening, .line = opening.number});
    for (advance(); !atEnd(); advance()) {
        if (sameWord(trimmed(current().text), kind.closing)) {
            found.back().closed = true;
            advance();
            return;
        }
    }
    error(opening.number,
          keyword + " is not closed with " + std::string(kind.closing) + ": the file ends first");
}

void FragmentReader::readTrailingLines(std::string_view closing) {
    for (; !atEnd(); advance()) {
        if (!trimmed(current().text).empty()) {
            warning(current().number, quoted(current().text) + " stands after " + std::string(closing));
        }
    }
}

}  // namespace gather
