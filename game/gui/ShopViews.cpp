/*
 * Null-tolerant helpers that resolve a scene reference and then change visibility, text, picture
 * or click action. Lookups of the shop, the sprites and the texts happen at the moment of use, so
 * a missing one degrades to no action, no sprite or an empty text.
 */
#include "game/gui/ShopViews.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gui/EUISpriteManager.h"
#include "game/gui/Shop.h"
#include "game/gui/TextDatabase.h"

namespace game::views {

// For a scene object this plain function is preferred over the template in the header, which would
// go through Owner().
void Show(const Ref<SceneObject>& object, bool show) {
    if (SceneObject* o = object.Get()) o->SetActive(show);
}

void ShowParent(const Ref<engine::Text>& text, bool show) {
    const engine::Text* t = text.Get();
    if (t == nullptr) return;
    // A text at the root of the hierarchy has no parent and is left as it is.
    if (Transform* parent = t->GetTransform().Parent()) parent->Owner().SetActive(show);
}

namespace {

void Assign(engine::Text& text, std::string_view value) {
    if (text.text != value) text.text.assign(value);
}

// The first text of the object or below it, inactive ones included, in the order of
// GetComponentInChildren but without the list that collects it.
engine::Text* FirstText(const SceneObject& object) {
    // The object itself comes first, then each child's whole subtree in order: a text deep under
    // the first child beats one directly on the second.
    if (engine::Text* text = object.GetComponent<engine::Text>()) return text;
    for (const Transform* child : object.GetTransform().Children())
        if (engine::Text* text = FirstText(child->Owner())) return text;
    return nullptr;
}

}  // namespace

void SetText(const Ref<engine::Text>& text, std::string_view value) {
    if (engine::Text* t = text.Get()) Assign(*t, value);
}

void SetChildText(const Ref<SceneObject>& object, std::string_view value) {
    if (SceneObject* o = object.Get())
        if (engine::Text* t = FirstText(*o)) Assign(*t, value);
}

const std::string& GameText(int id) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string kNone;
    const TextDatabase* texts = TextDatabase::GetInstance();
    return texts != nullptr ? texts->Item(id) : kNone;
}

void SetPicture(const Ref<engine::Image>& image, bool weapon, const std::string& name) {
    engine::Image* picture = image.Get();
    if (picture == nullptr) return;
    const EUISpriteManager* sprites = EUISpriteManager::Instance();
    // Without a sprite manager the picture is cleared, so it does not keep showing the previous
    // article.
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
        // Looked up on the click and not when binding, so a panel may bind its buttons before the
        // shop has awoken.
        if (Shop* shop = Shop::Instance()) shop->OnEquipBtn();
    });
    OnClick(close, [] {
        if (Shop* shop = Shop::Instance()) shop->Close();
    });
    OnClick(buy, std::move(buy_action));
}

}  // namespace game::views
