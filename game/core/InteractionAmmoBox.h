#pragma once
// An ammunition box: a use shows the console message "ammo refilled" (text 3001030) and takes the
// box out of offer for RefreshTime seconds, after which it is offered again when its conditions
// hold. Level data: {"type": "InteractionAmmoBox", "fields": {"RefreshTime": 30, "Icon": ...}}.

#include "game/core/InteractionObject.h"

namespace game {

class InteractionAmmoBox : public InteractionObject {
public:
    static constexpr int RefilledTextId = 3001030;

    void Start() override;

    // The base timing; out of offer; "Refreshed" after RefreshTime; the player's weapons loaded and
    // the console message shown.
    void DoInteraction() override;
    // Usable again; a pending "Refreshed" is cancelled.
    void Reset() override;
    // Delayed call by name: usable and enabled again.
    void Refreshed();

    int RefreshTime = 0;  // seconds until the box is offered again, >= 0
};

}  // namespace game
