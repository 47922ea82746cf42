#pragma once
// The fixture of the screenshot tests of the city's own-GUI screens: the City scene with the
// own-GUI menu host (OwnGuiMenuFixture.h), its engine-UI canvas switched off (it draws over the own GUI), and pixel
// counts in the city GUI's 960 x 540 design units. Skipped without a display, as every
// ScreenshotTest.

#include <vector>

#include "CityFixture.h"
#include "OwnGuiMenuFixture.h"
#include "engine/data/SceneLoader.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Canvas.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/hud/GuiMainMenu.h"
#include "game/playerdata/ShopDataBridge.h"
#include "support/ScreenshotSupport.h"

namespace test {

template <const char* kPictures>
class CityGuiScreenshotTest : public OwnGuiCityTest<ScreenshotTest<CityTest, kPictures>> {
protected:
    using Base = ScreenshotTest<CityTest, kPictures>;
    static constexpr float kDesignToScreen = 1280.f / 960.f;  // the city GUI's 960 x 540 design on the window

    // The City scene on the default record with the own-GUI host showing `screen`, the canvas off.
    void ShowOnCityGui(const char* screen) {
        ShowOnCityGui(screen, [](game::PlayerPersistantInfo&) {});
    }
    // The same with the record changed by `prepare` before the host initialises its screens.
    template <class Prepare>
    void ShowOnCityGui(const char* screen, Prepare prepare) {
        ASSERT_TRUE(this->LoadCity());
        prepare(game::Game::Instance()->PlayerPersistentInfo());
        game::GuiMainMenu& host = this->AddMenuHost();
        if (engine::SceneObject* canvas = engine::SceneObject::Find("CityCanvas"))
            canvas->GetComponent<engine::Canvas>()->SetEnabled(false);
        host.ShowScreen(screen, false);
        this->StepFrames(10);
    }

    // Pixels passing `test` in the rectangle centred on the screen point (x, y) (pixels, y down)
    // whose size w x h is given in design units.
    template <class Test>
    static int Count(const std::vector<engine::Color32>& picture, float x, float y, float w, float h, Test test) {
        int n = 0;
        const float hw = w * kDesignToScreen / 2, hh = h * kDesignToScreen / 2;
        const int x0 = static_cast<int>(x - hw), x1 = static_cast<int>(x + hw);
        const int y0 = static_cast<int>(y - hh), y1 = static_cast<int>(y + hh);
        for (int row = y0; row < y1; ++row)
            for (int col = x0; col < x1; ++col) {
                if (col < 0 || row < 0 || col >= Base::kWidth || row >= Base::kHeight) continue;
                n += test(picture[static_cast<size_t>((Base::kHeight - 1 - row) * Base::kWidth + col)]) ? 1 : 0;
            }
        return n;
    }
    // A widget's position on the screen (pixels, y down): the platform scales the design.
    static engine::Vector3 At(const game::GUIBase_Widget& w) { return w.GetTransform().Position(); }
};

}  // namespace test
