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
    // Loads both; false (with the reason logged) when something is missing.
    static bool Load();
    // The host of the fixture's menu (null before Load).
    static TestMenuHost* Host();
};

}  // namespace test
