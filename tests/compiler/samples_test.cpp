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

/// A sample's folder as a game's source: GAME.AGT, or GAME.DAT, GAME.CMD and GAME.MSG; GAME.STD; the
/// title; its other files for #include.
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
        add("GAME.STD");
        source_.title = read("GAME.TTL");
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

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) lines.push_back(line);
    }
    std::ranges::sort(lines);
    return lines;
}

TEST(Samples, EachCompilesAsAnAgtCompilerCompiledIt) {
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(SAMPLES_DIR)) {
        if (entry.is_directory()) folders.push_back(entry.path());
    }
    std::ranges::sort(folders);
    ASSERT_FALSE(folders.empty());
    for (const fs::path& folder : folders) {
        SCOPED_TRACE(folder.filename().string());
        const Sample sample(folder);
        const compiler::Compilation compilation = compiler::compile(sample.source());
        std::string said;
        for (const compiler::Diagnostic& diagnostic : compilation.diagnostics) {
            said += severityWord(diagnostic.severity) + " " +
                    (diagnostic.file.empty() ? "-" : diagnostic.file) +
                    (diagnostic.file.empty() ? "" : ":" + std::to_string(diagnostic.line)) + ": " +
                    diagnostic.message + "\n";
        }
        const auto verdict = fileBytes((folder / "verdict.txt").string());
        ASSERT_TRUE(verdict.has_value()) << "run scripts/oracle-samples";
        EXPECT_EQ(linesOf(said), linesOf(*verdict)) << said;
        const auto expected = fileBytes((folder / "GAME.AGX").string());
        ASSERT_EQ(compilation.agx.has_value(), expected.has_value());
        if (expected) {
            EXPECT_TRUE(*compilation.agx == *expected) << "the game files differ";
        }
    }
}

}  // namespace
