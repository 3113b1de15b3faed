#pragma once

#include <span>
#include <string_view>

#include "kit/display_scheme.hpp"
#include "kit/kit.hpp"

namespace rooms {

/// A refusal: a panel with its lines, one key read and discarded.
struct Notice {
    /// Whether the notice panel is drawn over its shadow.
    bool shadow = true;
    /// Whether the lines go to the panel's text area or start in the panel's own top-left cell.
    bool inTextArea = true;
    /// The lines, each written with a line end; an empty text is an empty screen line.
    std::span<const std::string_view> lines;
};

/// Clears the screen and draws the panel of the room editor's answer questions; its text area is the window.
void drawRoomQuestionPanel(kit::Kit& kit, kit::DisplayScheme scheme);

/// The question line, an empty line and the "." prompt; returns the Answer typed after the ".".
kit::Answer askAfterDot(kit::Kit& kit, std::string_view question);

/// Clears the screen, draws the notice panel, writes the notice's lines and discards one key.
void showNotice(kit::Kit& kit, kit::DisplayScheme scheme, const Notice& notice);

}  // namespace rooms
