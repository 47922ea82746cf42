/*
 * Fills the prize dialog, shows it by activating its scene object and hides it by deactivating the
 * same object. That active flag is the dialog's only shown state, so Show, IsShown and Close all
 * work on it.
 */
#include "game/city/CasinoRewardDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/city/Casino.h"
#include "game/city/EUICasino.h"
#include "game/gui/EUISpriteManager.h"

namespace game {
namespace {

// These strings are the names used by the scene data, so "ItemNmae" has to keep its spelling or
// the name text is no longer bound.
const auto s_type = ComponentType<CasinoRewardDialog>("CasinoRewardDialog")
                        .Field("ItemImage", &CasinoRewardDialog::ItemImage)
                        .Field("ItemNmae", &CasinoRewardDialog::ItemNmae)
                        .Field("Amount", &CasinoRewardDialog::Amount)
                        .Field("FullScreenButton", &CasinoRewardDialog::FullScreenButton)
                        .Method("Close", &CasinoRewardDialog::Close);

}  // namespace

void CasinoRewardDialog::Awake() {
    if (engine::Button* button = FullScreenButton.Get()) {
        // The listener holds a Ref, not a bare pointer, and checks it at each click in case the
        // dialog is gone by then.
        const Ref<CasinoRewardDialog> self(this);
        button->onClick.AddListener([self] {
            if (CasinoRewardDialog* dialog = self.Get()) dialog->Close();
        });
    }
}

void CasinoRewardDialog::Show(int name, int amount, const std::string& image) {
    EUICasino::SetText(ItemNmae.Get(), name);
    if (engine::Text* text = Amount.Get()) text->SetText("+" + std::to_string(amount));
    const EUISpriteManager* sprites = EUISpriteManager::Instance();
    if (engine::Image* picture = ItemImage.Get(); picture != nullptr && sprites != nullptr && !image.empty())
        if (std::shared_ptr<engine::Sprite> sprite = sprites->GetItemSprite(image)) picture->SetSprite(std::move(sprite));
    Owner().SetActive(true);
}

bool CasinoRewardDialog::IsShown() const {
    return Owner().ActiveSelf();
}

// The guard makes a repeated tap harmless: CloseReward runs once per showing. The casino is told
// while the dialog is still active, so CloseReward must not call Close itself, or the two would
// recurse.
void CasinoRewardDialog::Close() {
    if (!IsShown()) return;
    if (Casino* casino = Casino::Instance()) casino->CloseReward();
    Owner().SetActive(false);
}

}  // namespace game
