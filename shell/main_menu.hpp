#pragma once

#include "kit/display_scheme.hpp"
#include "kit/kit.hpp"

namespace shell {

/// The designer's home screen: the directory tools, the free space, the current directory and the menu
/// of object kinds, drawn anew on every pass; one key, at most one action. Returns after the key e.
class MainMenu {
public:
    MainMenu(kit::Kit& kit, kit::DisplayScheme scheme) : kit_(kit), scheme_(scheme) {}
    void run();

    /// One of the three directory tools of keys 1, 2 and 3.
    struct DirectoryTool;

private:
    void drawMenuScreen();
    /// Carries out the menu key; false for e, which ends the menu.
    bool act(std::uint8_t key);
    void runDirectoryTool(const DirectoryTool& tool);

    kit::Kit& kit_;
    kit::DisplayScheme scheme_;
};

}  // namespace shell
