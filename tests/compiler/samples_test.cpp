// The samples of the AGT language, each compiled as an AGT compiler compiled it: the same diagnostics at
// the same lines and, where it wrote a game file, the same bytes. Each sample's verdict.txt and GAME.AGX
// were made by an AGT compiler (scripts/oracle-samples).
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "compiler/compiler.hpp"
#include "language/words.hpp"
#include "tests/compiler/golden_files.hpp"

namespace {

namespace fs = std::filesystem;
using compiler_tests::fileBytes;
using compiler_tests::firstDifference;

std::string severityWord(compiler::Severity severity) {
    switch (severity) {
        case compiler::Severity::Note:
            return "note";
        case compiler::Severity::Warning:
            return "warning";
        case compiler::Severity::Error:
            return "error";
        case compiler::Severity::Fatal:
            return "fatal_error";
    }
    return "";
}

/// A sample's folder as a game's source: GAME.AGT, or GAME.DAT, GAME.CMD and GAME.MSG; GAME.STD or
/// AGT.STD; the title and instructions files; its other files for #include.
class Sample {
  public:
    explicit Sample(const fs::path& folder) : folder_(folder) {
        for (const auto& entry : fs::directory_iterator(folder))
            names_.push_back(entry.path().filename().string());
        std::ranges::sort(names_);
        const auto add = [&](std::string_view name) {
            if (auto file = read(name)) source_.files.push_back(*file);
        };
        if (has("GAME.AGT")) {
            add("GAME.AGT");
        } else {
            for (const std::string_view name : {"GAME.DAT", "GAME.CMD", "GAME.MSG"}) add(name);
        }
        if (has("GAME.STD")) {
            add("GAME.STD");
        } else {
            add("AGT.STD");
        }
        source_.title = read("GAME.TTL");
        source_.instructions = read("GAME.INS");
        source_.findInclude = [this](std::string_view name) { return read(name); };
    }

    const compiler::Source& source() const { return source_; }

  private:
    bool has(std::string_view name) const {
        return std::ranges::any_of(names_,
                                   [&](const std::string& given) { return language::sameWord(given, name); });
    }

    std::optional<compiler::SourceFile> read(std::string_view name) {
        const auto found = std::ranges::find_if(
            names_, [&](const std::string& given) { return language::sameWord(given, name); });
        if (found == names_.end()) return std::nullopt;
        auto bytes = fileBytes((folder_ / *found).string());
        if (!bytes) return std::nullopt;
        return compiler::SourceFile{.name = *found, .bytes = bytes_.emplace_back(std::move(*bytes))};
    }

    fs::path folder_;
    std::vector<std::string> names_;
    std::deque<std::string> bytes_;
    compiler::Source source_;
};

std::uint32_t u32At(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

/// The game file with the bytes that the AGT compiler leaves as its memory held them made zero: those of
/// a user string after its end (each is 80 bytes of text and a zero byte), and the bit of an object flag
/// for a kind of object that has it not (each flag's record holds its byte for rooms, nouns and
/// creatures, -1 for a kind without it, then its bit for each).
std::string withoutLeftovers(std::string file) {
    constexpr std::size_t kIndex = 16;
    constexpr std::size_t kEntry = 16;
    const auto block = [&](std::size_t number) {
        return std::pair(u32At(file, kIndex + number * kEntry), u32At(file, kIndex + number * kEntry + 4));
    };
    constexpr std::size_t kUserString = 81;
    constexpr char kZero = 0x72;  // a zero byte as the file stores texts
    const auto [strings, stringsSize] = block(10);
    for (std::size_t record = strings; record + kUserString <= strings + stringsSize; record += kUserString) {
        const std::size_t end = file.find(kZero, record);
        const std::size_t last = record + kUserString - 1;
        if (end < last) {
            std::fill(file.begin() + static_cast<std::ptrdiff_t>(end),
                      file.begin() + static_cast<std::ptrdiff_t>(last), kZero);
        }
    }
    constexpr std::size_t kObjectFlag = 23;
    constexpr std::size_t kKinds = 3;
    const auto [flags, flagsSize] = block(32);
    for (std::size_t record = flags; record + kObjectFlag <= flags + flagsSize; record += kObjectFlag) {
        for (std::size_t kind = 0; kind < kKinds; ++kind) {
            if (u32At(file, record + 4 * kind) == 0xFFFFFFFF) file[record + 4 * kKinds + kind] = 0;
        }
    }
    return file;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) lines.push_back(line);
    }
    std::ranges::sort(lines);
    return lines;
}

std::vector<std::string> sampleNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(SAMPLES_DIR)) {
        if (entry.is_directory()) names.push_back(entry.path().filename().string());
    }
    std::ranges::sort(names);
    return names;
}

class Samples : public testing::TestWithParam<std::string> {};

TEST_P(Samples, CompilesAsAnAgtCompilerCompiledIt) {
    const fs::path folder = fs::path(SAMPLES_DIR) / GetParam();
    const Sample sample(folder);
    const compiler::Compilation compilation = compiler::compile(sample.source());
    std::string said;
    for (const compiler::Diagnostic& diagnostic : compilation.diagnostics) {
        said += severityWord(diagnostic.severity) + " " + (diagnostic.file.empty() ? "-" : diagnostic.file) +
                (diagnostic.file.empty() ? "" : ":" + std::to_string(diagnostic.line)) + ": " +
                diagnostic.message + "\n";
    }
    const auto verdict = fileBytes((folder / "verdict.txt").string());
    ASSERT_TRUE(verdict.has_value()) << "run scripts/oracle-samples";
    EXPECT_EQ(linesOf(said), linesOf(*verdict)) << said;
    const auto expected = fileBytes((folder / "GAME.AGX").string());
    ASSERT_EQ(compilation.agx.has_value(), expected.has_value());
    if (expected) {
        const std::string made = withoutLeftovers(*expected);
        EXPECT_TRUE(compilation.agx->bytes() == made) << firstDifference(made, compilation.agx->bytes());
    }
}

// Each sample is a test of its own, named for its folder ("flags_variables").
INSTANTIATE_TEST_SUITE_P(, Samples, testing::ValuesIn(sampleNames()),
                         [](const testing::TestParamInfo<std::string>& sample) {
                             std::string name = sample.param;
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

}  // namespace
