/*
 * Fills and shows the daily bonus notice and reports its closing to the city controller.
 * Activation runs SetInfo, which reads picture names from a temporary copy of an own-GUI template
 * and sets sprites, values and sound. A tap on the full-screen button reaches Close, which acts
 * only while the notice is visible.
 */
#include "game/city/DailyRewardDialog.h"

#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/city/CityManager.h"
#include "game/core/Game.h"
#include "game/foundation/Log.h"
#include "game/gui/EUISpriteManager.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace game {
namespace {

const auto s_type = ComponentType<DailyRewardDialog>("DailyRewardDialog")
                        .Field("GoldImage", &DailyRewardDialog::GoldImage)
                        .Field("GoldValue", &DailyRewardDialog::GoldValue)
                        .Field("ArenaImage", &DailyRewardDialog::ArenaImage)
                        .Field("AreaValue", &DailyRewardDialog::AreaValue)
                        .Field("ChipsImage", &DailyRewardDialog::ChipsImage)
                        .Field("ChipsValue", &DailyRewardDialog::ChipsValue)
                        .Field("FullScreenButton", &DailyRewardDialog::FullScreenButton)
                        .Method("Close", &DailyRewardDialog::Close);

// A text field not set in the scene is skipped, so the other values still get filled.
void SetText(const Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* shown = text.Get()) shown->SetText(value);
}

}  // namespace

void DailyRewardDialog::Awake() {
    if (engine::Button* button = FullScreenButton.Get()) {
        // The listener holds a Ref rather than `this`, so a click arriving after the dialog is
        // gone does nothing.
        const Ref<DailyRewardDialog> self(this);
        button->onClick.AddListener([self] {
            if (DailyRewardDialog* dialog = self.Get()) dialog->Close();
        });
    }
}

// The contents are set before the base class brings the screen forward, so old values are not seen
// first.
void DailyRewardDialog::Active() {
    SetInfo();
    UIScreen::Active();
}

GUIBase_Widget* DailyRewardDialog::GetWidget(SceneObject& layout, const std::string& name) {
    // The search takes in inactive widgets and the layout's own object. The second test leaves the
    // layout out, so a layout that shares the name is not returned.
    for (GUIBase_Widget* widget : layout.GetComponentsInChildren<GUIBase_Widget>(true))
        if (widget->Owner().Name() == name && &widget->Owner() != &layout) return widget;
    return nullptr;
}

void DailyRewardDialog::SetInfo() {
    const std::shared_ptr<Prefab> prefab = Resources::Load<Prefab>(kTemplatePath);
    if (prefab == nullptr) {
        Log::Error(E_LogGroup::Quill, std::string("can't find GUIBase_Layout path=") + kTemplatePath);
        return;
    }
    // The copy is never shown to the player as a screen; it exists so that its widgets can be
    // searched for their image names.
    SceneObject& copy = Instantiate(*prefab);
    const EUISpriteManager* sprites = EUISpriteManager::Instance();
    const std::pair<const char*, const Ref<engine::Image>*> pictures[] = {
        {"Reward1", &GoldImage}, {"Reward2", &ArenaImage}, {"Reward3", &ChipsImage}};
    for (const auto& [name, image] : pictures) {
        const GUIBase_Widget* widget = GetWidget(copy, name);
        // Each picture is handled on its own: a missing widget or an unset image skips that one
        // and the loop goes on.
        if (widget == nullptr || sprites == nullptr || image->IsNull()) continue;
        if (std::shared_ptr<engine::Sprite> sprite = sprites->GetItemSprite(widget->ImageName))
            (*image)->SetSprite(std::move(sprite));
    }
    // Must come after the loop, which reads the copy's widgets. Immediate destruction keeps the
    // own-GUI layout from lingering beside the notice.
    engine::DestroyImmediate(copy);
    const Game* game = Game::Instance();
    // The amount comes from the player's data: a step of 20 reads "+20", and without a Game the
    // text is "+0".
    const int step = game != nullptr ? game->PlayerPersistentInfo().numGoldForGoldMission() : 0;
    SetText(GoldValue, "+" + std::to_string(step));
    SetText(AreaValue, "+" + std::to_string(kArenaTimes) + "x");
    SetText(ChipsValue, "+" + std::to_string(kChips));
    if (CityManager* city = CityManager::Instance()) city->PlaySound(CityManager::Sounds::GUI_Reward, false);
}

void DailyRewardDialog::Close() {
    // A second tap finds the notice no longer visible and stops here, so DailyRewardClose is not
    // called twice for one showing.
    if (!isVisible()) return;
    UIScreen::Close();
    if (CityManager* city = CityManager::Instance()) city->DailyRewardClose();
}

}  // namespace game
