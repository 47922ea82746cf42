#pragma once
// A special building of the city (shop, loadout, casino): it copies the special-icon template of
// the city's UI root (EUIManager::CitySpecialIcon) under that template's parent as a label that
// names the building and follows it on screen, and hides the building's old 3D marks. The label's
// parent is meant to be a screen-space overlay canvas: its world position is the screen point (in
// pixels) of `ioc` as the main camera sees it.

#include "game/foundation/Engine.h"

namespace game {

class EUISpecialIcon;

class CitySpecialIcon : public Component {
public:
    static constexpr int kShopLabel = 4010001;  // text ids
    static constexpr int kEquipLabel = 4010002;
    static constexpr int kCasinoLabel = 4010003;

    // ----- Data (set in the scene) -----
    Ref<SceneObject> ioc;  // the part whose position the label follows
    // The building's old marks; the one that is set decides the label.
    Ref<SceneObject> IconShop;
    Ref<SceneObject> IconEquip;
    Ref<SceneObject> IconCasino;

    EUISpecialIcon* specialicon() const { return m_Label.Get(); }

    // Makes the label; its click hands the building's own CitySiteIcon (if any) to the controller.
    void Awake() override;
    // Hides the old mark and `ioc`, sets the label's text and moves it over `ioc`.
    void Update() override;
    void OnDestroy() override;

private:
    Ref<EUISpecialIcon> m_Label;
};

}  // namespace game
