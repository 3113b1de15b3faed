#pragma once

#include <string>
#include <vector>

#include "kit/console.hpp"
#include "kit/display_scheme.hpp"
#include "kit/kit.hpp"
#include "kit/terminal.hpp"
#include "tests/support/desk.hpp"

namespace rooms_testing {

inline constexpr kit::DisplayScheme kBothSchemes[] = {kit::DisplayScheme::Monochrome,
                                                      kit::DisplayScheme::Colour};

/// "colour" or "monochrome", for a test's trace.
const char* nameOf(kit::DisplayScheme scheme);

/// Keys of the grid that make a special (target 40, magic word abra), and the lines it writes.
inline const std::string kMakeSpecial = "p40\ryabra\r";
inline const std::string kSpecialLines = "SPECIAL 40\r\nKEY 0\r\nROOM_SYNONYMS MAGIC_WORD abra\r\n";

/// The names of notices, as `noticeOn` gives them.
using Notices = std::vector<std::string>;

/// Passes everything on to the scripted terminal and keeps the screen that was shown at every key read,
/// so that a test can look at the notices and questions that were on the screen along the way.
class ScreenLog final : public kit::Terminal {
  public:
    explicit ScreenLog(testing_support::ScriptedTerminal& scripted) : scripted_(scripted) {}

    void show(const kit::ScreenCells& cells, kit::Position cursor) override { scripted_.show(cells, cursor); }
    kit::KeyEvent readKey() override;
    bool breakPending() override { return scripted_.breakPending(); }
    void delay(int milliseconds) override { scripted_.delay(milliseconds); }
    std::int64_t milliseconds() override { return scripted_.milliseconds(); }
    void beep() override { scripted_.beep(); }
    bool openGraphics() override { return scripted_.openGraphics(); }
    void showGraphics(const kit::Bitmap& bitmap) override { scripted_.showGraphics(bitmap); }
    void closeGraphics() override { scripted_.closeGraphics(); }

    /// The screens shown when each key was read, in order (one for every key of the script used).
    const std::vector<kit::ScreenCells>& screens() const { return screens_; }

  private:
    testing_support::ScriptedTerminal& scripted_;
    std::vector<kit::ScreenCells> screens_;
};

/// One screen line (1-25) of some cells as UTF-8, trailing spaces cut.
std::string lineOf(const kit::ScreenCells& cells, int line);
kit::Attribute attributeOf(const kit::ScreenCells& cells, int column, int line);

/// The name of the notice on a screen ("already-set", "no-more-changes (win form)", ...), "unknown
/// notice" for a screen that asks for a key to continue with other words, or "" for any other screen.
std::string noticeOn(const kit::ScreenCells& cells);

/// A desk whose console runs through a `ScreenLog`.
struct RoomDesk {
    testing_support::Desk desk;
    testing_support::ScriptedTerminal& terminal = desk.terminal;
    ScreenLog log{desk.terminal};
    kit::Console console{log};
    kit::Kit ui{console};
    kit::ObjectFiles objectFiles{desk.files, console};

    std::string file(const std::string& name) const { return desk.file(name); }
    std::string screenLine(int line) const { return lineOf(console.cells(), line); }
    kit::Attribute attributeAt(int column, int line) const {
        return attributeOf(console.cells(), column, line);
    }

    /// The names of the notices shown, in the order they were shown.
    std::vector<std::string> noticesShown() const;
    /// The screens of the notices shown, in order.
    std::vector<kit::ScreenCells> noticeScreens() const;
    /// Runs the room editor on the keys; returns the failure message of the run, "" when it ended well
    /// with every key used.
    std::string runRoomEditor(kit::DisplayScheme scheme, const std::string& keys);
    /// The same for the room editor on the room's old file (--edit).
    std::string reviseRoom(kit::DisplayScheme scheme, const std::string& keys);

  private:
    std::string run(void (*editor)(kit::Kit&, kit::ObjectFiles&, kit::DisplayScheme),
                    kit::DisplayScheme scheme, const std::string& keys);
};

}  // namespace rooms_testing
