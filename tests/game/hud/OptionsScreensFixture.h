#pragma once
// The mission's GUI scene ("Gui_16_9" over a null renderer, 1280 x 720) with its HUD initialised for
// a mission that never runs, and the options screens of the scene set up as the in-mission menu sets
// them up: the own-GUI options screen in its in-mission mode and the control layout editor, both
// initialised; the engine-UI options panel "MainOption" found, still closed. Clicks are the buttons'
// click events; the own-GUI touches go straight to the editor's touch steps.

#include <string>

#include "HudHubFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/GuiOptions.h"
#include "game/gui/TextDatabase.h"
#include "game/hud/GuiCustomizeControls.h"
#include "game/hud/GuiOptionsMenu.h"
#include "game/hud/MainOption.h"

namespace test {

class OptionsScreensTest : public HudHubTest {
protected:
    OptionsScreensTest() {
        if (!built) return;
        editor = game::GuiCustomizeControls::Instance();
        menu = game::GuiOptionsMenu::Instance();
        if (menu != nullptr) {
            menu->IsIngameMenu = true;
            menu->LateInitialize();
        }
        if (editor != nullptr) editor->LateInitialize();
        engine::SceneObject* hudObject = engine::SceneObject::Find("Hud");
        engine::SceneObject* panelObject =
            hudObject != nullptr ? Descendant(*hudObject, "MainOption") : nullptr;
        panel = panelObject != nullptr ? panelObject->GetComponent<game::MainOption>() : nullptr;
    }
    ~OptionsScreensTest() override { game::GuiOptions::ResetToStartupValues(); }

    // The first object of that name at or below `root`, active or not.
    static engine::SceneObject* Descendant(engine::SceneObject& root, const std::string& name) {
        if (root.Name() == name) return &root;
        for (engine::Transform* child : root.GetTransform().Children())
            if (engine::SceneObject* found = Descendant(child->Owner(), name)) return found;
        return nullptr;
    }
    engine::Button* PanelButton(const std::string& name) const {
        engine::SceneObject* object = panel != nullptr ? Descendant(panel->Owner(), name) : nullptr;
        return object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
    }
    // A click on the panel's button of that object name (a test failure when there is none).
    void Click(const std::string& name) {
        engine::Button* button = PanelButton(name);
        ASSERT_NE(button, nullptr) << name;
        button->onClick.Invoke();
    }
    void OpenPanel() {
        panel->Owner().SetActive(true);
        Step();
    }
    static std::string Text(const engine::Ref<engine::Text>& text) {
        return text.Get() != nullptr ? text->GetText() : "?";
    }
    static std::string DatabaseText(int id) { return game::TextDatabase::GetInstance()->Item(id); }

    game::GuiCustomizeControls* editor = nullptr;
    game::GuiOptionsMenu* menu = nullptr;
    game::MainOption* panel = nullptr;
};

}  // namespace test
