/*
 * Displays a reward that has already been granted and lets the city continue after a tap. SetInfo
 * copies the prepared texts to the widgets and looks up a sprite by name; it does not touch the
 * player's record. Awake binds the screen-wide button to Close, which hands control to the city
 * manager.
 */
#include "game/city/SpecialRewardDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/city/CityManager.h"
#include "game/gui/EUISpriteManager.h"
#include "game/gui/GUIBase_Widget.h"

namespace game {
namespace {

const auto s_type = ComponentType<SpecialRewardDialog>("SpecialRewardDialog")
                        .Field("ItemName", &SpecialRewardDialog::ItemName)
                        .Field("ItemImage", &SpecialRewardDialog::ItemImage)
                        .Field("Amount", &SpecialRewardDialog::Amount)
                        .Field("FullScreenButton", &SpecialRewardDialog::FullScreenButton)
                        .Method("Close", &SpecialRewardDialog::Close);

}  // namespace

void SpecialRewardDialog::Awake() {
    if (engine::Button* button = FullScreenButton.Get()) {
        const Ref<SpecialRewardDialog> self(this);
        button->onClick.AddListener([self] {
            if (SpecialRewardDialog* dialog = self.Get()) dialog->Close();
        });
    }
}

void SpecialRewardDialog::SetInfo(const CityGUIDialogs::SpecialRewardInfo& rewardInfo) {
    if (engine::Text* amount = Amount.Get()) amount->SetText(rewardInfo.amount);
    if (engine::Text* name = ItemName.Get()) name->SetText(rewardInfo.name);
    // A reward without a picture leaves the image as it was, and so does a name that matches no
    // item sprite.
    const GUIBase_Widget* picture = rewardInfo.picture.Get();
    // The explicit image name wins, then the name in the picture widget. With neither, the name is
    // empty and the sprite lookup below is skipped.
    const std::string name =
        !rewardInfo.imageName.empty() ? rewardInfo.imageName : (picture != nullptr ? picture->ImageName : std::string());
    const EUISpriteManager* sprites = EUISpriteManager::Instance();
    // The sprite is tested before it is set, so a failed lookup never replaces the current picture
    // with null.
    if (engine::Image* image = ItemImage.Get(); image != nullptr && sprites != nullptr && !name.empty())
        if (std::shared_ptr<engine::Sprite> sprite = sprites->GetItemSprite(name)) image->SetSprite(std::move(sprite));
    if (CityManager* city = CityManager::Instance()) city->PlaySound(CityManager::Sounds::GUI_Reward, false);
}

void SpecialRewardDialog::Close() {
    // Stops a second tap from calling SpecialRewardClose again for the same notice.
    if (!isVisible()) return;
    UIScreen::Close();
    if (CityManager* city = CityManager::Instance()) city->SpecialRewardClose();
}

}  // namespace game
