#pragma once
// The revive offer of a dying player (a view of the mission's GUI scene, reached through
// Hud::ShowReviveDialog): watch a rewarded video to be revived, or give up. While it is open the
// game is paused as by the pause menu (HUD and subtitles hidden, game state IngameMenu, audio and
// time paused).
//
// The decline callback carries the player's death on. OK asks for the video and closes the offer
// at once; a watched video revives the player (AgentHuman::ReviveAndKill), and a video that is
// not shown or not finished runs the decline instead, so the player never stays at zero health.
//
// Level data: {"type": "ReviveDialog", "fields": {"okBtn": {"ref": ..., "component": "Button"},
// "cancelBtn": {...}}} on the dialog's object, which starts inactive.

#include <functional>

#include "engine/core/Event.h"
#include "game/foundation/Engine.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class ReviveDialog : public Component {
public:
    using Action = std::function<void()>;

    // ----- Data (set in the scene) -----
    Ref<engine::Button> okBtn;
    Ref<engine::Button> cancelBtn;

    // ----- State -----
    bool hasBeenShown = false;  // the offer is open
    Action callback;            // run when the offer is declined

    // Binds okBtn to OnOk and cancelBtn to OnCancel.
    void Awake() override;
    void OnDestroy() override;

    // true: opens the offer and keeps `decline` (an offer already open stays as it is, with its
    // first callback). false: closes it, whether or not it was open, and drops the callback; the
    // HUD comes back unless the mission's end has begun (a decline ends the mission before the
    // offer closes, and the end sequence runs without the HUD).
    void Show(bool show, Action decline);
    // Asks for the video (revival when watched, the decline otherwise), then closes the offer.
    void OnOk();
    // Locks the cursor, runs the decline while the game is still paused, then closes the offer.
    void OnCancel();

private:
    EventToken m_okToken, m_cancelToken;
};

}  // namespace game
