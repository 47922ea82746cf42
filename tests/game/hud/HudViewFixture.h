#pragma once
// The player built in code (PlayerTest) under a HUD root made in code: a canvas with the Hud
// component, its four buttons, the move pad with its thumb and the Indicators view with eight
// health segments (each a slot holding "bg" and "full"), money, the four mission icons, the
// counter, two shields and the repair icon. No own-GUI scene is loaded, so the controllers work on
// the engine-UI layer alone (their widget look-ups report the missing pivot).

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/PlayerFixture.h"
#include "game/hud/Hud.h"
#include "game/hud/Indicators.h"

namespace test {

class HudViewTest : public PlayerTest {
public:
    HudViewTest() {
        engine::Screen::SetResolution(1280, 720);
        engine::SceneObject& root = engine::SceneObject::Create("Hud");
        root.SetActive(false);
        root.AddComponent<engine::Canvas>();
        hudRoot = &root.AddComponent<game::Hud>();
        hudRoot->Dpad = &Child(root, "Dpad");
        dpadThumb = &Child(*hudRoot->Dpad.Get(), "DpadJoy");
        hudRoot->FireButton = &ButtonChild(root, "FireButton");
        hudRoot->AimButton = &ButtonChild(root, "AimButton");
        hudRoot->ReloadButton = &ButtonChild(root, "ReloadButton");
        hudRoot->PauseButton = &ButtonChild(root, "PauseButton");

        engine::SceneObject& view = Child(root, "Indicators");
        indicators = &view.AddComponent<game::Indicators>();
        for (int i = 0; i < 8; ++i) {
            engine::SceneObject& slot = Child(view, "Segment" + std::to_string(i));
            slot.GetTransform().SetLocalPosition({40.f * static_cast<float>(i), 0.f, 0.f});
            indicators->bg.emplace_back(&ImageChild(slot, "bg"));
            indicators->full.emplace_back(&ImageChild(slot, "full"));
        }
        indicators->Money = &TextChild(Child(view, "MoneyGroup"), "Money");
        indicators->HealthCritical = &ImageChild(view, "HealthCritical");
        indicators->KillAllZombies = &ImageChild(view, "KillAllZombies");
        indicators->TimeDefense = &ImageChild(view, "TimeDefense");
        indicators->ProtectObjects = &ImageChild(view, "ProtectObjects");
        indicators->CarryObjects = &ImageChild(view, "CarryObjects");
        indicators->counter = &TextChild(Child(view, "CounterGroup"), "counter");
        for (Ref<engine::SceneObject>* shield : {&indicators->Shield1, &indicators->Shield2}) {
            engine::SceneObject& object = Child(view, shield == &indicators->Shield1 ? "Shield1" : "Shield2");
            ImageChild(object, "Icon");
            TextChild(object, "Text");
            *shield = &object;
        }
        indicators->Repair = &ImageChild(view, "Repair");
        hudRoot->Indicators = indicators;
        root.SetActive(true);
    }

    template <class T>
    using Ref = engine::Ref<T>;

    static engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name) {
        engine::SceneObject& child = engine::SceneObject::Create(name);
        child.AddComponent<engine::RectTransform>();
        child.GetTransform().SetParent(&parent.GetTransform(), false);
        return child;
    }
    static engine::Image& ImageChild(engine::SceneObject& parent, const std::string& name) {
        return Child(parent, name).AddComponent<engine::Image>();
    }
    static engine::Text& TextChild(engine::SceneObject& parent, const std::string& name) {
        return Child(parent, name).AddComponent<engine::Text>();
    }
    static engine::Button& ButtonChild(engine::SceneObject& parent, const std::string& name) {
        engine::SceneObject& object = Child(parent, name);
        object.AddComponent<engine::Image>();
        return object.AddComponent<engine::Button>();
    }
    static bool Active(const engine::Component* c) { return c != nullptr && c->Owner().ActiveSelf(); }
    static bool Active(const engine::SceneObject* o) { return o != nullptr && o->ActiveSelf(); }
    static bool ParentActive(const engine::Component* c) {
        return c != nullptr && c->GetTransform().Parent()->Owner().ActiveSelf();
    }

    // The player's health and maximum, hit points.
    void SetHealth(float health, float maxHealth = 60.f) {
        agent->BlackBoard.BaseSetup.MaxHealth = maxHealth;
        agent->BlackBoard.Health = health;
    }

    game::Hud* hudRoot = nullptr;
    game::Indicators* indicators = nullptr;
    engine::SceneObject* dpadThumb = nullptr;
};

}  // namespace test
