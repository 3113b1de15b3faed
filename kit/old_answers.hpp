#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kit/dialogue.hpp"

// What an editor offers of an object's old file (the designer's --edit): its lines, which the questions
// take in the order of the file, each offering its old answer; the lines that no question takes are
// written back where they stood. The kit's members that ask with them are declared in kit/kit.hpp and
// defined in kit/old_answers.cpp.

namespace kit {

/// A test of one line of an old file.
using LineTest = std::function<bool(std::string_view line)>;

/// A line that begins with `keyword`, as a keyword line writes it (the empty keyword: any line).
LineTest startsWith(std::string_view keyword);
/// A line that is `text`.
LineTest isLine(std::string_view text);

/// The lines of an object's old file that its questions have not taken yet, in the order of the file.
/// Without a file (a new object, or the designer without --edit) none is there and nothing is offered.
class OldLines {
  public:
    OldLines() = default;
    explicit OldLines(std::vector<std::string> lines) : lines_(std::move(lines)), offered_(true) {}

    /// True when the lines come from an old file, also once every one is taken.
    bool offered() const { return offered_; }
    /// The lines not taken yet.
    std::span<const std::string> left() const { return std::span(lines_).subspan(next_); }

    struct Taken {
        std::vector<std::string> passed;  ///< the lines left before it, taken with it
        std::string line;
    };
    /// The first line left for which `test` holds, taken with every line left before it; nothing, and
    /// nothing taken, when none holds.
    std::optional<Taken> take(const LineTest& test);
    /// The line `offset` lines after the first left, taken with the lines left before it.
    Taken takeAt(std::size_t offset);
    /// The next line left, when `test` holds for it.
    std::optional<std::string> takeNext(const LineTest& test);
    /// Every line left.
    std::vector<std::string> takeRest();

    struct Block {
        std::vector<std::string> passed;  ///< the lines left before its opening line
        std::vector<std::string> text;    ///< between its opening and its closing line
    };
    /// The block whose opening and closing lines stand `opening` and `closing` lines after the first left,
    /// taken with the lines between and before. With `emptyLinesAround` the empty lines just before and
    /// after it are its own, as its editor writes them, and no line passed.
    Block takeBlockAt(std::size_t opening, std::size_t closing, bool emptyLinesAround);

  private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
    bool offered_ = false;
};

/// True when the question writes the line, with its answer: a keyword line begun with its keyword (not
/// a line a question without a keyword writes, which stands where it stands), a flag, or a follow-up's.
bool writes(const LineQuestion& question, std::string_view line);
bool writes(const KeyQuestion& question, std::string_view line);
bool writes(const ChoiceQuestion& question, std::string_view line);

template <typename Questions>
bool anyWrites(const Questions& questions, std::string_view line) {
    for (const auto& question : questions) {
        if (writes(question, line)) return true;
    }
    return false;
}

/// The key that answered a key question in the old file: 0 for none of the question's keys.
struct OldKey {
    std::uint8_t key = 0;
};

/// The panel of the notices about an old file: the red notice panel of the room and command editors,
/// taller for the lines it lists.
inline constexpr Panel kOldFileNoticePanel{.area = {9, 5, 69, 18}, .background = roles::kRedPanel};
inline constexpr Rect kOldFileNoticeArea{10, 6, 68, 17};

}  // namespace kit
