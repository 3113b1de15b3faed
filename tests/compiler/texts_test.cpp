// The description text as the game file stores it: each line of a text and a zero byte, whether the
// line stands in the source as it is or the reading changed it, whatever ends the source's lines.
#include "compiler/texts.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/compiling.hpp"
#include "compiler/source_stream.hpp"

namespace {

using compiler::Pass;

// The description text that the texts of `bytes` make, each a block up to END_ROOM_DESCR, as the file
// stores it, and where each stands; its second pass, after a first for the defines.
struct Written {
    std::string text;
    std::vector<compiler::TextPlace> places;
};

Written written(const std::string& bytes, compiler::IncludeFinder finder = {}) {
    compiler::Reading reading({{.name = "F", .bytes = bytes}}, finder);
    for (const Pass pass : {Pass::First, Pass::Second}) {
        compiler::SourceStream stream(reading, pass);
        Written made;
        compiler::Descriptions descriptions;
        while (stream.next()) {
            stream.putBack();
            made.places.push_back(descriptions.add(compiler::readTextLines(stream, "room_descr")));
        }
        if (pass == Pass::First) continue;
        descriptions.writeEncoded([&](std::string_view piece) { made.text += piece; });
        EXPECT_EQ(made.text.size(), static_cast<std::size_t>(descriptions.size()));
        made.text = compiler::encoded(made.text);  // the same turns the bytes back
        return made;
    }
    return {};
}

TEST(Descriptions, EachLineOfATextIsFollowedByAZeroByte) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        {"CR LF", "a\r\nbc\r\n\r\nEND_ROOM_DESCR\r\n", std::string("a\0bc\0\0", 6)},
        {"CR and LF alone, and CR before CR LF", "a\rb\n\r\r\nc\rEND_ROOM_DESCR",
         std::string("a\0b\0\0\0c\0", 8)},
        {"a tab is five blanks", "a\r\n\tb\r\nc\r\nEND_ROOM_DESCR\r\n", std::string("a\0     b\0c\0", 11)},
        {"a define replaced", "#define [N] lamp\r\nthe [N]\r\nplain\r\nEND_ROOM_DESCR\r\n",
         std::string("the lamp\0plain\0", 15)},
        {"lines passed over", "a\r\n#comment\r\nx\r\n#end_comment\r\nb\r\nEND_ROOM_DESCR\r\n",
         std::string("a\0b\0", 4)},
        {"no line", "END_ROOM_DESCR\r\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(written(c.bytes).text, c.text);
    }
}

TEST(Descriptions, AnIncludedFilesLinesAreTheTextsToo) {
    const std::string part = "in\r\npart\r\n";
    const auto finder = [&](std::string_view) {
        return std::optional<compiler::SourceFile>({.name = "P", .bytes = part, .lasting = false});
    };
    const Written made = written("a\r\n#include P\r\nb\r\nEND_ROOM_DESCR\r\n", finder);
    EXPECT_EQ(made.text, std::string("a\0in\0part\0b\0", 12));
}

TEST(Descriptions, EachTextStandsAfterTheOnesBefore) {
    const Written made = written("ab\r\nEND_ROOM_DESCR\r\nEND_ROOM_DESCR\r\nc\r\nd\r\nEND_ROOM_DESCR\r\n");
    EXPECT_EQ(made.text, std::string("ab\0c\0d\0", 7));
    ASSERT_EQ(made.places.size(), 3u);
    const auto place = [](const compiler::TextPlace& p) { return std::pair(p.start, p.size); };
    EXPECT_EQ(place(made.places[0]), std::pair(0, 3));
    EXPECT_EQ(place(made.places[1]), std::pair(3, 0));
    EXPECT_EQ(place(made.places[2]), std::pair(3, 4));
}

}  // namespace
