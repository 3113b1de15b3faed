// The lines of a game's source as the compiler reads them: line ends, tabs, Ctrl-Z, directives, defines
// and includes, and blocks that files leave open.
#include "compiler/source_stream.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using compiler::Pass;
using compiler::Reading;
using compiler::SourceFile;
using compiler::SourceStream;

// What one pass over some files gave, turned into plain strings so that a test can compare whole
// lists at once.
struct Read {
    std::vector<std::string> lines;  ///< "FILE:LINE text"
    std::vector<std::string> said;   ///< the diagnostics: "FILE:LINE message"
    bool stopped = false;            ///< a fatal error stopped it
};

// Makes a fresh Reading for each call, so no define or diagnostic passes from one case to the
// next. Only the one pass given is run. The finder is needed only where a source has an #include.
Read readAll(std::vector<SourceFile> files, compiler::IncludeFinder finder = {}, Pass pass = Pass::First) {
    Reading reading(std::move(files), std::move(finder));
    SourceStream stream(reading, pass);
    Read read;
    try {
        while (auto line = stream.next())
            read.lines.push_back(reading.fileNames[static_cast<std::size_t>(line->place.file)] + ":" +
                                 std::to_string(line->place.line) + " " + std::string(line->text));
    } catch (const compiler::FatalStop&) {
        // The lines read before the fatal error stay in the result. Any other exception goes on to
        // the test and fails it.
        read.stopped = true;
    }
    // Gathered after the reading has ended or stopped, so that the fatal error's own message is
    // among them.
    for (const compiler::Diagnostic& diagnostic : reading.diagnostics.all())
        read.said.push_back(diagnostic.file + ":" + std::to_string(diagnostic.line) + " " +
                            diagnostic.message);
    return read;
}

using Lines = std::vector<std::string>;

TEST(SourceStream, EachLineEndIsCrLfCrOrLfAndCtrlZEndsTheFile) {
    struct Case {
        const char* bytes;
        Lines lines;
    };
    const Case cases[] = {
        {"a\r\nb", {"F:1 a", "F:2 b"}},
        {"a\rb\r", {"F:1 a", "F:2 b"}},
        {"a\r\r\nb\n\rc", {"F:1 a", "F:2 ", "F:3 b", "F:4 ", "F:5 c"}},
        {"a\tb", {"F:1 a     b"}},  // a tab is five blanks, wherever it stands
        {"a\nb\x1a"
         "c\nd\n",
         {"F:1 a", "F:2 b"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(readAll({{.name = "F", .bytes = c.bytes}}).lines, c.lines);
    }
}

TEST(SourceStream, DirectivesAreDoneAndTheirLinesLeftOut) {
    const Read read =
        readAll({{.name = "F",
                  .bytes = "#define [North] 3\n#define [Nested] [North]\nNORTH [Nested] [other]\n"
                           "#comment\nhidden\n#END_COMMENT more\n#comment one line\n"
                           "### remark\n#define x 5\n#options foo\nlast\n"}});
    EXPECT_EQ(read.lines, (Lines{"F:3 NORTH 3 [other]", "F:8 ### remark", "F:11 last"}));
    EXPECT_EQ(read.said, (Lines{"F:8 Unrecognized compiler directive.",
                                "F:9 Unexpected end of line while reading #DEFINE.",
                                "F:10 Invalid option 'foo' in #OPTIONS."}));
}

TEST(SourceStream, AnIncludedFileIsReadInThePlaceOfItsLine) {
    const auto finder = [](std::string_view name) -> std::optional<SourceFile> {
        if (name == "part.agt") return SourceFile{.name = "PART.AGT", .bytes = "inside\n"};
        return std::nullopt;
    };
    EXPECT_EQ(readAll({{.name = "F", .bytes = "before\n#include part.agt\nafter\n"}}, finder).lines,
              (Lines{"F:1 before", "PART.AGT:1 inside", "F:3 after"}));
    const Read missing = readAll({{.name = "F", .bytes = "#include none.agt\nafter\n"}}, finder);
    EXPECT_TRUE(missing.stopped);
    EXPECT_EQ(missing.said, Lines{"F:1 Couldn't open include file none.agt."});
}

TEST(SourceStream, ABlockThatAFileLeavesOpenStopsTheCompilerOrIsMisreadIntoTheNextPart) {
    Reading reading({{.name = "A", .bytes = "ROOM 2\nHall\n", .continues = true},
                     {.name = "B", .bytes = "x\nEND_ROOM\n"},
                     {.name = "C", .bytes = "ROOM 3\n"}},
                    {});
    SourceStream stream(reading, Pass::First);
    // Takes "ROOM 2", which is why it is not among the lines seen. The stream does not open blocks
    // by itself: the test does it here, as the stream's caller must.
    stream.next();
    stream.open("room");
    Lines seen;
    bool stopped = false;
    try {
        while (auto line = stream.next()) {
            seen.emplace_back(line->text);
            // Runs twice, first for the END_ROOM that the stream supplies where A ends with its
            // room open, then for the one that stands in B. The second comes when no block is
            // open.
            if (line->text == "END_ROOM") stream.close();
            if (line->text == "ROOM 3") stream.open("room");
        }
    } catch (const compiler::FatalStop&) {
        stopped = true;
    }
    // A is marked as continuing, so its open room is only noted as misread. B ends with no block
    // open. C leaves room 3 open without that mark, and this is what stops the reading.
    EXPECT_TRUE(stopped);
    // Misread as it is, the room ends with its part for what is read after it.
    EXPECT_EQ(seen, (Lines{"Hall", "END_ROOM", "x", "END_ROOM", "ROOM 3"}));
    ASSERT_EQ(reading.diagnostics.all().size(), 2U);
    EXPECT_TRUE(reading.diagnostics.all()[0].misread);
    EXPECT_EQ(reading.diagnostics.all()[0].file, "A");
    EXPECT_EQ(reading.diagnostics.all()[1].message, "Section room continues past end of file.");
    EXPECT_EQ(reading.diagnostics.all()[1].file, "C");
}

}  // namespace
