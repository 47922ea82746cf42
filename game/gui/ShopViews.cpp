#include "game/gui/ShopViews.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/gui/EUISpriteManager.h"
#include "game/gui/Shop.h"
#include "game/gui/TextDatabase.h"

namespace game::views {

void Show(const Ref<SceneObject>& object, bool show) {
    if (SceneObject* o = object.Get()) o->SetActive(show);
}

void ShowParent(const Ref<engine::Text>& text, bool show) {
    const engine::Text* t = text.Get();
    if (t == nullptr) return;
    if (Transform* parent = t->GetTransform().Parent()) parent->Owner().SetActive(show);
}

void SetText(const Ref<engine::Text>& text, std::string value) {
    if (engine::Text* t = text.Get()) t->SetText(std::move(value));
}

void SetChildText(const Ref<SceneObject>& object, std::string value) {
    if (SceneObject* o = object.Get())
        if (engine::Text* t = o->GetComponentInChildren<engine::Text>(true)) t->SetText(std::move(value));
}

std::string GameText(int id) {
    const TextDatabase* texts = TextDatabase::GetInstance();
    return texts != nullptr ? texts->Item(id) : std::string();
}

void SetPicture(const Ref<engine::Image>& image, bool weapon, const std::string& name) {
    engine::Image* picture = image.Get();
    if (picture == nullptr) return;
    const EUISpriteManager* sprites = EUISpriteManager::Instance();
    picture->SetSprite(sprites == nullptr ? nullptr
                       : weapon           ? sprites->GetWeaponSprite(name)
                                          : sprites->GetItemSprite(name));
}

void OnClick(const Ref<engine::Button>& button, std::function<void()> action) {
    if (engine::Button* b = button.Get()) b->onClick.AddListener(std::move(action));
}

void BindPanelButtons(const Ref<engine::Button>& equip, const Ref<engine::Button>& close,
                      const Ref<engine::Button>& buy, std::function<void()> buy_action) {
    OnClick(equip, [] {
        if (Shop* shop = Shop::Instance()) shop->OnEquipBtn();
    });
    OnClick(close, [] {
        if (Shop* shop = Shop::Instance()) shop->Close();
    });
    OnClick(buy, std::move(buy_action));
}

}  // namespace game::views
