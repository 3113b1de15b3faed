/*
 * Handles copy numbers as digit text throughout, so comparing and counting up work at any length.
 * Building a name and reading its number back are inverses for numbers without a leading zero. The
 * test for temporaries strips the suffix and leaves the rest to that same reading.
 */
#include "kit/numbered_copies.hpp"

#include <algorithm>

namespace kit {
namespace {

// What mkostemp puts after a temporary's name.
constexpr std::size_t kTemporarySuffix = 6;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isLetterOrDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

std::string numberedCopyName(std::string_view name, std::string_view number) {
    std::string copy(name);
    copy += ".~";
    copy += number;
    copy += '~';
    return copy;
}

std::string_view numberOfCopy(std::string_view candidate, std::string_view name) {
    if (!candidate.starts_with(name)) return {};
    candidate.remove_prefix(name.size());
    // The shortest tail is .~1~, so the length test also keeps `digits` from being empty, which
    // front() needs.
    if (candidate.size() < 4 || !candidate.starts_with(".~") || !candidate.ends_with('~')) return {};
    const std::string_view digits = candidate.substr(2, candidate.size() - 3);
    if (digits.front() == '0' || !std::ranges::all_of(digits, isDigit)) return {};
    return digits;
}

bool copyNumberBelow(std::string_view a, std::string_view b) {
    // With no leading zeros the longer number is the larger: 9 is below 10, though it sorts after
    // it as text.
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

std::string copyNumberAfter(std::string_view number) {
    std::string next(number);
    for (auto digit = next.rbegin(); digit != next.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return next;
        }
        *digit = '0';
    }
    // Reached when each digit was 9, or there was none: 99 has become 00 and gives 100.
    return '1' + next;
}

bool isCopyTemporary(std::string_view candidate, std::string_view name) {
    if (candidate.size() <= kTemporarySuffix) return false;
    const std::string_view suffix = candidate.substr(candidate.size() - kTemporarySuffix);
    return std::ranges::all_of(suffix, isLetterOrDigit) &&
           !numberOfCopy(candidate.substr(0, candidate.size() - kTemporarySuffix), name).empty();
}

}  // namespace kit
