#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The texts of a game file: descriptions (block 11), as views of the source's lines where they can be,
// and static strings (block 13), as plain bytes; both are encoded as the file is written.
namespace compiler {

/// Where bytes go a piece at a time: a file being written, say.
using ByteSink = std::function<void(std::string_view bytes)>;

/// Where a description stands in the description text, and how many bytes it takes.
struct TextPlace {
    std::int32_t start = 0;
    std::int32_t size = 0;
};

/// The lines of a text: runs of lines that stand one after another in the source's bytes, which outlast
/// the compilation, held as views of them; other lines (changed by the reading, or made) held as copies.
class TextLines {
  public:
    TextLines() = default;
    /// Each line a copy.
    explicit TextLines(std::span<const std::string> lines);

    /// Appends a line: `inSource` when it stands in the source's bytes as they are.
    void add(std::string_view line, bool inSource);
    bool empty() const { return runs_.empty(); }

  private:
    friend class Descriptions;
    /// Lines in the source: its bytes from the first line's start to the last one's end, one line end
    /// (CR LF, CR or LF) between each two; or one line of its own.
    struct Run {
        std::string_view source = {};
        std::string own = {};
        bool inSource = false;
        std::int64_t size = 0;  ///< its bytes in the description text: each line and a zero byte
    };
    std::vector<Run> runs_;
};

/// The description text: each description its lines, each line followed by a zero byte.
class Descriptions {
  public:
    /// Appends a description's lines; returns where it stands (an empty one: the end, and 0 bytes).
    TextPlace add(const TextLines& lines);
    TextPlace add(std::span<const std::string> lines) { return add(TextLines(lines)); }
    /// Its bytes in all, which may pass what a game file's offsets can reach (the writer tells it).
    std::int64_t size() const { return size_; }
    /// Gives the text to `sink` as the file stores it (see encoded), a piece at a time, so that the text
    /// is never held whole.
    void writeEncoded(const ByteSink& sink) const;

  private:
    std::vector<TextLines::Run> runs_;
    std::int64_t size_ = 0;
};

/// Where the static strings "yes" and "no" begin.
inline constexpr std::int32_t kYesText = 1;
inline constexpr std::int32_t kNoText = 5;

/// The static strings: room names, short descriptions, positions. They begin with "", "yes" and "no".
class StaticStrings {
  public:
    StaticStrings();
    /// Appends a string; returns where it begins.
    std::int32_t add(std::string_view text);
    const std::string& bytes() const { return bytes_; }

  private:
    std::string bytes_;
};

/// The bytes as the file stores a text: each one XOR 0x72 (the same turns them back).
std::string encoded(std::string_view bytes);

}  // namespace compiler
