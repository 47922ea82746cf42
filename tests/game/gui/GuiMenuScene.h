#pragma once
// The test menu scene: the shipped GUI scene (manager, fonts, stock popups) with the fixture
// GuiMenuFixture instantiated over it, on a 960 x 540 screen (scale 1: GUI space is screen space),
// the shipped data folder as the data root.

#include <string>

#include "GuiFixture.h"
#include "TestMenu.h"

namespace test {

class GuiMenuScene {
public:
    // Loads both (or the shipped GUI scene and the fixture scene `fixture` of tests/data/gui/Scenes);
    // false (with the reason logged) when something is missing.
    static bool Load(const std::string& fixture = "GuiMenuFixture");
    // The host of the fixture's menu (null before Load).
    static TestMenuHost* Host();
};

}  // namespace test
