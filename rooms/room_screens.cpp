/*
 * Draws the room editor's question panel and its notices, and asks a question whose answer is
 * typed after a dot. The panel comes first: it clears the screen and opens the text area that the
 * question is then written in. A notice also clears the screen, so the caller has to draw its own
 * again afterwards.
 */
#include "rooms/room_screens.hpp"

namespace rooms {
namespace {

using kit::SchemeColour;

constexpr kit::Rect kQuestionPanel{9, 7, 69, 14};
constexpr kit::Rect kQuestionArea{10, 8, 68, 13};
constexpr SchemeColour kQuestionBackground = kit::roles::kBluePanel;

constexpr kit::Rect kNoticePanel{9, 7, 69, 14};
constexpr kit::Rect kNoticeArea{10, 8, 68, 13};
constexpr SchemeColour kNoticeBackground = kit::roles::kRedPanel;

}  // namespace

void drawRoomQuestionPanel(kit::Kit& kit, kit::DisplayScheme scheme) {
    kit.clearScreen(kit::roles::kScreen.in(scheme));
    kit.drawPanel(kQuestionPanel, kQuestionBackground.in(scheme), kit::roles::kPanelText.in(scheme));
    kit.openTextArea(kQuestionArea);
}

kit::Answer askAfterDot(kit::Kit& kit, std::string_view question) {
    kit.writeLine(question);
    kit.writeBlankLine();
    kit.writeText(".");
    return kit.askLine();
}

void showNotice(kit::Kit& kit, kit::DisplayScheme scheme, const Notice& notice) {
    kit.clearScreen(kit::roles::kScreen.in(scheme));
    if (notice.shadow) {
        kit.drawPanel(kNoticePanel, kNoticeBackground.in(scheme), kit::roles::kPanelText.in(scheme));
    } else {
        // clearArea is given only a background, so the text colour has to be set separately here.
        kit.setForeground(kit::roles::kPanelText.in(scheme));
        kit.clearArea(kNoticePanel, kNoticeBackground.in(scheme));
    }
    if (notice.inTextArea) kit.openTextArea(kNoticeArea);
    for (const auto line : notice.lines) {
        if (line.empty()) {
            kit.writeBlankLine();
        } else {
            kit.writeLine(line);
        }
    }
    // The key only ends the wait; its value is dropped.
    kit.askKey();
}

}  // namespace rooms
