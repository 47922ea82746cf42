#pragma once
// A help page on the engine's UI layer: the pause menu's help (under EUIIngame) and the city's
// (EUIManager::helpPanel). Its back button closes it.
//
// Level data: {"type": "HelpPanel", "fields": {"BackButton": {"ref": ..., "component": "Button"}}}.

#include "engine/core/Event.h"
#include "game/foundation/Engine.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class HelpPanel : public Component {
public:
    Ref<engine::Button> BackButton;  // set in the scene

    // The first time the panel is active: BackButton's click closes it.
    void OnEnable() override;
    void OnDestroy() override;

    // Activates or deactivates the panel's object.
    void SetActive(bool active);

private:
    EventToken m_backToken;
};

}  // namespace game
