#pragma once
// The city's bottom bar under the engine-UI root (EUIManager::mainBottom). The screen stack hides
// it while a screen is in front of the map. Its buttons (settings, casino, shop, loadout) come with
// the city map.

#include "game/foundation/Engine.h"

namespace game {

class MainBottom : public Component {
public:
    // Set when the component is created, cleared when it is destroyed.
    static MainBottom* Instance();
    static void ClearInstance() { s_Instance = nullptr; }

    void Awake() override;
    void OnDestroy() override;

    // Activates or deactivates the bar's object.
    void Show(bool show);

private:
    static inline Ref<MainBottom> s_Instance;
};

}  // namespace game
