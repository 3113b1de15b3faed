#include "gather/map/map_dot.hpp"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <tuple>
#include <vector>

#include "gather/shown_text.hpp"
#include "kit/cp437.hpp"
#include "language/words.hpp"

namespace gather {
namespace {

constexpr std::string_view kHeader =
    "// The rooms of the game and their exits, written by gather --map.\n"
    "// To draw the picture: dot -Tsvg map.dot -o map.svg\n"
    "digraph map {\n"
    "    graph [labelloc=t, fontsize=16, fontname=\"Helvetica,Arial,sans-serif\", nodesep=0.5, "
    "ranksep=0.55];\n"
    "    node [shape=box, style=\"rounded,filled\", fillcolor=\"#fdf8e4\", color=\"#4a3f2a\", "
    "fontname=\"Helvetica,Arial,sans-serif\", fontsize=12, margin=\"0.14,0.06\"];\n"
    "    edge [color=\"#4a3f2a\", fontcolor=\"#4a3f2a\", fontname=\"Helvetica,Arial,sans-serif\", "
    "fontsize=10, labelfontsize=9, labeldistance=1.7, labelangle=35, arrowsize=0.7];\n";

constexpr std::string_view kSmall = "<FONT POINT-SIZE=\"9\">";
constexpr std::string_view kDarkFill = "#dcdcdc";
constexpr std::string_view kMissingColour = "#b03030";
constexpr std::string_view kSpecialColour = "#2a5fa0";
// The longest line of a node's list of nouns and creatures, in characters.
constexpr std::size_t kThingsWidth = 32;

/// Where an exit leads on the page: dot puts the head of an edge on a row below its tail, and the two
/// ends of an edge between rooms of one row (rank=same) from left to right.
enum class Heading : std::uint8_t { Up, Down, Right, Left };

struct ExitHeading {
    language::Direction direction;
    Heading heading;
};

// The other exits (south, down, the southern diagonals, enter and exit) go down the page.
constexpr ExitHeading kHeadings[] = {
    {.direction = language::Direction::North, .heading = Heading::Up},
    {.direction = language::Direction::Northeast, .heading = Heading::Up},
    {.direction = language::Direction::Northwest, .heading = Heading::Up},
    {.direction = language::Direction::Up, .heading = Heading::Up},
    {.direction = language::Direction::East, .heading = Heading::Right},
    {.direction = language::Direction::West, .heading = Heading::Left},
};

std::string utf8Of(std::string_view cp437) {
    std::string text(cp437);
    std::erase(text, '\0');
    return kit::utf8FromCp437(text);
}

std::string nodeName(long room) {
    return "r" + std::to_string(room);
}

std::string smallLine(std::string_view cp437) {
    return "<BR/>" + std::string(kSmall) + dotHtmlText(cp437) + "</FONT>";
}

// The nouns and creatures, as many to a line as fit in kThingsWidth.
std::vector<std::string> thingLines(const std::vector<MapThing>& things) {
    std::vector<std::string> lines;
    for (const MapThing& thing : things) {
        const std::string item = thing.name + (thing.light ? " (light)" : "");
        if (!lines.empty() && lines.back().size() + 2 + item.size() <= kThingsWidth) {
            lines.back() += ", " + item;
        } else {
            if (!lines.empty()) lines.back() += ",";
            lines.push_back(item);
        }
    }
    return lines;
}

std::string roomLabel(const MapRoom& room, bool start) {
    // One run of text: an SVG viewer drops the space at the start of a second run.
    std::string label = std::to_string(room.number);
    if (!room.name.empty()) label += " " + dotHtmlText(room.name);
    if (room.missing()) return label + smallLine("no file");
    if (start) label += "<BR/>" + std::string(kSmall) + "<B>start</B></FONT>";
    if (room.needsLight) label += smallLine("dark: needs " + *room.needsLight);
    for (const std::string& line : thingLines(room.things)) label += smallLine(line);
    return label;
}

std::string roomNode(const MapRoom& room, bool start) {
    std::string node = "    " + nodeName(room.number) + " [label=<" + roomLabel(room, start) + ">";
    if (room.missing()) {
        node += ", style=\"rounded,dashed\", color=\"" + std::string(kMissingColour) + "\", fontcolor=\"" +
                std::string(kMissingColour) + "\"";
    } else if (room.needsLight) {
        node += ", fillcolor=\"" + std::string(kDarkFill) + "\"";
    }
    if (start) node += ", peripheries=2";
    return node + "];\n";
}

/// An exit drawn as an edge, with the exit back when there is one.
struct ExitEdge {
    long from = 0;
    const MapExit* exit = nullptr;
    const MapExit* back = nullptr;
};

// Each exit with the first exit of its target that leads back in the opposite direction and is not yet
// taken, in the order of the rooms and their lines.
std::vector<ExitEdge> exitEdges(const GameMap& map) {
    // The exits not yet taken from a room to a room in a direction, in the order of their lines: each is
    // taken from the front, as the exit of an edge or as the way back of one.
    std::map<std::tuple<long, long, language::Direction>, std::deque<const MapExit*>> waiting;
    for (const auto& [number, room] : map.rooms) {
        for (const MapExit& exit : room.exits)
            waiting[{number, exit.target, exit.direction->direction}].push_back(&exit);
    }
    std::vector<ExitEdge> edges;
    for (const auto& [number, room] : map.rooms) {
        for (const MapExit& exit : room.exits) {
            auto& own = waiting[{number, exit.target, exit.direction->direction}];
            if (own.empty() || own.front() != &exit) continue;  // the way back of an edge before
            own.pop_front();
            ExitEdge edge{.from = number, .exit = &exit};
            const auto backs = waiting.find({exit.target, number, exit.direction->opposite});
            if (exit.target != number && backs != waiting.end() && !backs->second.empty()) {
                edge.back = backs->second.front();
                backs->second.pop_front();
            }
            edges.push_back(edge);
        }
    }
    return edges;
}

Heading headingOf(const Direction& direction) {
    const auto found = std::ranges::find(kHeadings, direction.direction, &ExitHeading::direction);
    return found == std::end(kHeadings) ? Heading::Down : found->heading;
}

// An exit that leads up or west is written from its target, with the arrow turned back; one that leads
// east or west keeps its two rooms on one row.
std::string exitEdgeLine(const ExitEdge& edge) {
    const Heading heading = headingOf(*edge.exit->direction);
    const bool turned = heading == Heading::Up || heading == Heading::Left;
    const long tail = turned ? edge.exit->target : edge.from;
    const long head = turned ? edge.from : edge.exit->target;
    std::string line;
    if ((heading == Heading::Right || heading == Heading::Left) && tail != head) {
        line += "    {rank=same; " + nodeName(tail) + "; " + nodeName(head) + "}\n";
    }
    line += "    " + nodeName(tail) + " -> " + nodeName(head) + " [";
    const std::string label = language::lowerCase(edge.exit->direction->keyword);
    if (edge.back == nullptr) {
        line += "label=" + dotQuoted(label);
        if (turned) line += ", dir=back";
    } else {
        const std::string backLabel = language::lowerCase(edge.back->direction->keyword);
        line += "dir=both, taillabel=" + dotQuoted(turned ? backLabel : label) +
                ", headlabel=" + dotQuoted(turned ? label : backLabel);
    }
    return line + "];\n";
}

std::string specialEdgeLine(const MapRoom& room) {
    return "    " + nodeName(room.number) + " -> " + nodeName(room.special->target) +
           " [style=dashed, color=\"" + std::string(kSpecialColour) + "\", fontcolor=\"" +
           std::string(kSpecialColour) + "\", label=" + dotQuoted(room.special->opener) + "];\n";
}

}  // namespace

std::string dotHtmlText(std::string_view cp437) {
    std::string text;
    for (const char c : utf8Of(cp437)) {
        switch (c) {
            case '&':
                text += "&amp;";
                break;
            case '<':
                text += "&lt;";
                break;
            case '>':
                text += "&gt;";
                break;
            case '"':
                text += "&quot;";
                break;
            default:
                text += c;
                break;
        }
    }
    return text;
}

std::string dotQuoted(std::string_view cp437) {
    std::string text = "\"";
    for (const char c : utf8Of(cp437)) {
        if (c == '"' || c == '\\') text += '\\';
        text += c;
    }
    return text + "\"";
}

std::string mapDot(const GameMap& map) {
    std::string dot(kHeader);
    if (!map.title.empty()) dot += "    label=" + dotQuoted(map.title) + ";\n";
    dot += "\n";
    for (const auto& [number, room] : map.rooms) dot += roomNode(room, map.start == number);
    dot += "\n";
    for (const ExitEdge& edge : exitEdges(map)) dot += exitEdgeLine(edge);
    for (const auto& [number, room] : map.rooms) {
        if (room.special) dot += specialEdgeLine(room);
    }
    return dot + "}\n";
}

}  // namespace gather
