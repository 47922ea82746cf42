/*
 * Runs the cycle of an ammunition box: a use withdraws it, loads the player's weapons and
 * schedules Refreshed, which offers it again. Reset cuts that wait short.
 */
#include "game/core/InteractionAmmoBox.h"

#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"
#include "game/gui/TextDatabase.h"
#include "game/hud/GuiHUD.h"

namespace game {
namespace {

// The method is registered under the same name that Invoke and CancelInvoke use, so the three
// strings must stay equal.
const auto s_type = ComponentType<InteractionAmmoBox>("InteractionAmmoBox")
                        .Field("RefreshTime", &InteractionAmmoBox::RefreshTime)
                        .Method("Refreshed", &InteractionAmmoBox::Refreshed);

}  // namespace

void InteractionAmmoBox::Start() {
    Initialize();
    m_DisableDuringFight = false;
}

void InteractionAmmoBox::DoInteraction() {
    InteractionObject::DoInteraction();
    SetInteractionObjectUsable(false);
    Disable();
    Invoke("Refreshed", static_cast<float>(RefreshTime));
    if (ComponentPlayer* player = Player::Instance()) player->LoadAllWeapon();
    if (GuiHUD* hud = GuiHUD::Instance()) {
        const TextDatabase* texts = TextDatabase::GetInstance();
        // Without a text database the message is still shown, with an empty string.
        hud->ShowMessage(GuiHUD::E_MessageType::Console, texts != nullptr ? texts->Item(RefilledTextId) : std::string(),
                         false, 0.f);
    }
}

void InteractionAmmoBox::Refreshed() {
    SetInteractionObjectUsable(true);
    Enable();
}

void InteractionAmmoBox::Reset() {
    SetInteractionObjectUsable(true);
    // Otherwise a call left over from a use before the reset would still run Refreshed later.
    CancelInvoke("Refreshed");
}

}  // namespace game
