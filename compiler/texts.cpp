#include "compiler/texts.hpp"

#include "compiler/layout.hpp"

namespace compiler {
namespace {

constexpr std::size_t kPieceBytes = 64 * 1024;

// How many bytes stand from the end of one view to the start of another: 1 or 2 when the second follows
// the first in the same bytes, with a line end between.
std::uintptr_t gap(std::string_view before, std::string_view after) {
    return reinterpret_cast<std::uintptr_t>(after.data()) -
           reinterpret_cast<std::uintptr_t>(before.data() + before.size());
}

// True when the one or two bytes are one line end, as the source's lines are read.
bool oneLineEnd(std::string_view bytes) {
    return bytes == "\r\n" || bytes == "\r" || bytes == "\n";
}

char encodedByte(char c) {
    return static_cast<char>(static_cast<std::uint8_t>(c) ^ kTextKey);
}

}  // namespace

TextLines::TextLines(std::span<const std::string> lines) {
    for (const std::string& line : lines) add(line, false);
}

void TextLines::add(std::string_view line, bool inSource) {
    const auto size = static_cast<std::int64_t>(line.size() + 1);
    if (inSource && !runs_.empty() && runs_.back().inSource) {
        Run& run = runs_.back();
        const std::uintptr_t between = gap(run.source, line);
        if ((between == 1 || between == 2) &&
            oneLineEnd(std::string_view(run.source.data() + run.source.size(), between))) {
            run.source = std::string_view(run.source.data(), run.source.size() + between + line.size());
            run.size += size;
            return;
        }
    }
    if (inSource) {
        runs_.push_back({.source = line, .inSource = true, .size = size});
    } else {
        runs_.push_back({.own = std::string(line), .size = size});
    }
}

TextPlace Descriptions::add(const TextLines& lines) {
    const std::int64_t start = size_;
    runs_.insert(runs_.end(), lines.runs_.begin(), lines.runs_.end());
    for (const TextLines::Run& run : lines.runs_) size_ += run.size;
    // Past 32-bit offsets the game cannot be written, and the writer says so.
    return {.start = static_cast<std::int32_t>(start), .size = static_cast<std::int32_t>(size_ - start)};
}

void Descriptions::writeEncoded(const ByteSink& sink) const {
    std::string piece;
    piece.reserve(kPieceBytes);
    const auto put = [&](char c) {
        piece += encodedByte(c);
        if (piece.size() == kPieceBytes) {
            sink(piece);
            piece.clear();
        }
    };
    for (const TextLines::Run& run : runs_) {
        if (!run.inSource) {
            for (const char c : run.own) put(c);
            put('\0');
            continue;
        }
        // Each line end of the run ends a line of the text, as its last line does.
        const std::string_view bytes = run.source;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const char c = bytes[i];
            if (c != '\r' && c != '\n') {
                put(c);
                continue;
            }
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            put('\0');
        }
        put('\0');
    }
    if (!piece.empty()) sink(piece);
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
    for (char& c : result) c = encodedByte(c);
    return result;
}

}  // namespace compiler
