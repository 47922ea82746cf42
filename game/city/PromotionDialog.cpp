/*
 * Shows the player's new rank and passes control back to the city once the notice is closed.
 * SetInfo fills in the line and the mark from the record; a tap on the button bound in Awake runs
 * Close, which tells the city manager to go on.
 */
#include "game/city/PromotionDialog.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/city/CityManager.h"
#include "game/core/Game.h"
#include "game/gui/TextDatabase.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace game {
namespace {

const auto s_type = ComponentType<PromotionDialog>("PromotionDialog")
                        .Field("Info", &PromotionDialog::Info)
                        .Field("NewGoodsInShop", &PromotionDialog::NewGoodsInShop)
                        .Field("FullScreenButton", &PromotionDialog::FullScreenButton)
                        .Method("Close", &PromotionDialog::Close);

const std::string& TextOf(int id) {
    static const std::string unknown(TextDatabase::UnknownText);
    const TextDatabase* texts = TextDatabase::GetInstance();
    return texts != nullptr ? texts->Item(id) : unknown;
}

}  // namespace

void PromotionDialog::Awake() {
    if (engine::Button* button = FullScreenButton.Get()) {
        // The listener captures a Ref instead of `this` and tests it at each click, so a null
        // result is skipped.
        const Ref<PromotionDialog> self(this);
        button->onClick.AddListener([self] {
            if (PromotionDialog* dialog = self.Get()) dialog->Close();
        });
    }
}

void PromotionDialog::SetInfo(bool newGoodsInShop) {
    const Game* game = Game::Instance();
    const int rank = game != nullptr ? game->PlayerPersistentInfo().rank() : 0;
    if (engine::Text* info = Info.Get())
        info->SetText(TextOf(kBeforeRank) + " " + std::to_string(rank) + " " + TextOf(kAfterRank));
    if (SceneObject* mark = NewGoodsInShop.Get()) mark->SetActive(newGoodsInShop);
    if (CityManager* city = CityManager::Instance()) city->PlaySound(CityManager::Sounds::GUI_Promoted, false);
}

void PromotionDialog::Close() {
    // A repeated tap on a closed notice stops here, so PromotionClose is not called twice for one
    // notice. The screen closes before the city manager continues.
    if (!isVisible()) return;
    UIScreen::Close();
    if (CityManager* city = CityManager::Instance()) city->PromotionClose();
}

}  // namespace game
