/*
 * Fills each line with as many words as fit, the lead counted in the width; empty text still gives
 * one line, the lead alone.
 */
#include "kit/word_lines.hpp"

#include <utility>

namespace kit {

std::vector<std::string> wordLines(std::string_view text, std::size_t width, std::string_view lead) {
    std::vector<std::string> lines;
    std::string line(lead);
    std::string_view rest = text;
    while (!rest.empty()) {
        const auto end = rest.find(' ');
        const auto word = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        const bool started = line.size() > lead.size();
        // With width 7 and a lead of two spaces, "  ab cd" just fits; " ef" would make 10, so "ef"
        // begins a new line.
        if (started && line.size() + 1 + word.size() > width) {
            lines.push_back(std::exchange(line, std::string(lead)));
        } else if (started) {
            line += ' ';
        }
        line += word;
    }
    lines.push_back(line);
    return lines;
}

}  // namespace kit
