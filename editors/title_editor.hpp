#pragma once

#include "kit/display_scheme.hpp"
#include "kit/kit.hpp"

namespace editors {

/// The title screen's lines, into "game.ttl" (main-menu key t).
class TitleEditor {
public:
    TitleEditor(kit::Kit& kit, kit::DisplayScheme scheme) : kit_(kit), scheme_(scheme) {}
    /// Runs the dialogue to its end; its file is closed when it returns.
    void run();

private:
    kit::Kit& kit_;
    kit::DisplayScheme scheme_;
};

}  // namespace editors
