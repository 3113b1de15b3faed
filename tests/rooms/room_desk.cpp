/*
 * Plays a script of keys to a room editor and tells which notices came up on the way. `run` queues
 * the keys, and the editor reads them through the `ScreenLog`, which stores the screen before it
 * hands on a key. Afterwards `noticesShown` and `noticeScreens` go through the stored screens and
 * let `noticeOn` match their lines against a table of marks. The log belongs to the desk, so a
 * second run on the same desk adds to it.
 */
#include "tests/rooms/room_desk.hpp"

#include <string_view>

#include "kit/cp437.hpp"
#include "rooms/room_editor.hpp"

namespace rooms_testing {
namespace {

/// A notice is known by one of its lines and the column where that line starts.
struct NoticeMark {
    std::string_view name;
    // Counted from 1, as screen columns are; it alone tells the two forms of no-more-changes
    // apart.
    int column;
    // The whole line from that column to its last character that is not a space, since `noticeOn`
    // compares for equality.
    std::string_view text;
};

constexpr NoticeMark kNoticeMarks[] = {
    {"no-more-changes", 10, "You cannot make any more changes."},
    {"no-more-changes (win form)", 11, "You cannot make any more changes."},
    {"two-sets-of-points", 10, "You cannot have two sets of points for"},
    {"two-light-sources", 10, "You cannot have two light sources."},
    {"no-more-specials", 10, "You cannot create any more specials."},
    {"directions-finished", 9, "You cannot enter any more directional commands."},
    {"already-set", 10, "You have already set this direction."},
    {"no-room-number", 10, "There is no room number in that answer."},
    {"no-points", 10, "There is no number of points in that answer."},
    {"no-light-noun", 10, "There is no noun number in that answer."},
    {"not-finished", 10, "You have not finished programing all"},
    {"special-not-yet", 10, "You cannot Enter a special description yet."},
};

}  // namespace

const char* nameOf(kit::DisplayScheme scheme) {
    return scheme == kit::DisplayScheme::Colour ? "colour" : "monochrome";
}

kit::KeyEvent ScreenLog::readKey() {
    // Stored before the key is taken, so entry i is the screen that key i answered, not what the
    // key led to.
    screens_.push_back(scripted_.shown());
    return scripted_.readKey();
}

std::string lineOf(const kit::ScreenCells& cells, int line) {
    std::string text;
    for (const auto& cell : cells[line - 1]) text += static_cast<char>(cell.code);
    // On a blank line npos + 1 wraps to 0 and the whole text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return kit::utf8FromCp437(text);
}

kit::Attribute attributeOf(const kit::ScreenCells& cells, int column, int line) {
    return kit::Attribute::fromByte(cells[line - 1][column - 1].attribute);
}

std::string noticeOn(const kit::ScreenCells& cells) {
    bool asksForKey = false;
    for (int line = 1; line <= kit::kLines; ++line) {
        const auto text = lineOf(cells, line);
        if (text.find("Press a key to continue.") != std::string::npos) asksForKey = true;
        const auto start = text.find_first_not_of(' ');
        if (start == std::string::npos) continue;
        for (const auto& mark : kNoticeMarks) {
            // Nine leading spaces give start 9, which is column 10; ten spaces before the same
            // words make it the win form.
            if (static_cast<int>(start) + 1 == mark.column && text.substr(start) == mark.text) {
                return std::string(mark.name);
            }
        }
    }
    return asksForKey ? "unknown notice" : "";
}

std::vector<std::string> RoomDesk::noticesShown() const {
    std::vector<std::string> names;
    for (const auto& screen : log.screens()) {
        // A notice still on the screen at a second key read is listed twice.
        if (auto name = noticeOn(screen); !name.empty()) names.push_back(name);
    }
    return names;
}

std::vector<kit::ScreenCells> RoomDesk::noticeScreens() const {
    std::vector<kit::ScreenCells> found;
    for (const auto& screen : log.screens()) {
        if (!noticeOn(screen).empty()) found.push_back(screen);
    }
    return found;
}

std::string RoomDesk::runRoomEditor(kit::DisplayScheme scheme, const std::string& keys) {
    return run(rooms::runRoomEditor, scheme, keys);
}

std::string RoomDesk::reviseRoom(kit::DisplayScheme scheme, const std::string& keys) {
    return run(rooms::reviseRoom, scheme, keys);
}

std::string RoomDesk::run(void (*editor)(kit::Kit&, kit::ObjectFiles&, kit::DisplayScheme),
                          kit::DisplayScheme scheme, const std::string& keys) {
    terminal.type(keys);
    try {
        editor(ui, objectFiles, scheme);
    } catch (const testing_support::ScriptExhausted& exhausted) {
        // The script ended while the editor still asked for a key. Other exceptions, such as
        // kit::RuntimeErrorStop, pass through to the test.
        return exhausted.what();
    }
    // The editor returned before the script's end, so the keys no longer fit its questions.
    if (terminal.keysLeft() != 0) {
        return std::to_string(terminal.keysLeft()) + " keys were left over; the screen was:\n" +
               terminal.dump();
    }
    return "";
}

}  // namespace rooms_testing
