/*
 * Shows the held weapon and the weapon slots, and passes clicks on a slot to HudWeaponSelector.
 * The scene lists only the selected marks; the slot itself is found as the parent of its mark, so
 * the index into WeaponSelections is the slot number throughout. Awake binds one click listener to
 * each slot it finds and OnDestroy takes them off again. The other methods write to the widgets,
 * or read back from them what is shown.
 */
#include "game/hud/WeaponSelector.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gui/EUISpriteManager.h"
#include "game/gui/TextDatabase.h"
#include "game/hud/HudWeaponSelector.h"

namespace game {
namespace {

const auto s_type = ComponentType<WeaponSelector>("WeaponSelector")
                        .Field("WeaponInfo", &WeaponSelector::WeaponInfo)
                        .Field("WeaponName", &WeaponSelector::WeaponName)
                        .Field("BulletCount", &WeaponSelector::BulletCount)
                        .Field("WeaponImage", &WeaponSelector::WeaponImage)
                        .Field("WeaponSelections", &WeaponSelector::WeaponSelections)
                        .Field("WeaponSlotImages", &WeaponSelector::WeaponSlotImages);

void SetActive(SceneObject* object, bool on) {
    if (object != nullptr && object->ActiveSelf() != on) object->SetActive(on);
}

// Gives null without a sprite manager, and the callers hand that null on to SetSprite.
std::shared_ptr<engine::Sprite> HudSprite(const std::string& name) {
    const EUISpriteManager* sprites = EUISpriteManager::Instance();
    return sprites != nullptr ? sprites->GetHudSprite(name) : nullptr;
}

}  // namespace

void WeaponSelector::Awake() {
    for (size_t i = 0; i < WeaponSelections.size(); ++i) {
        SceneObject* slot = Slot(static_cast<int>(i));
        if (slot == nullptr) continue;
        engine::Button* button = slot->GetComponent<engine::Button>();
        // A button already placed on the slot in the scene is reused, so the slot does not get a
        // second one.
        if (button == nullptr) button = &slot->AddComponent<engine::Button>();
        const int index = static_cast<int>(i);
        // The lambda captures only the slot number and finds the selector at the click. It does
        // not touch this component, and a click without a selector does nothing.
        m_Bindings.emplace_back(button, button->onClick.AddListener([index] {
            if (HudWeaponSelector* selector = HudWeaponSelector::Instance()) selector->SelectWeapon(index);
        }));
    }
}

void WeaponSelector::OnDestroy() {
    // A button may have been destroyed before this component, so each one is resolved again and
    // skipped when gone.
    for (auto& [button, token] : m_Bindings)
        if (engine::Button* live = button.Get()) live->onClick.RemoveListener(token);
    m_Bindings.clear();
}

// Climbs from the mark to its parent. A mark that is unset or has no parent gives null, so moving
// a mark in the scene hierarchy changes which object counts as the slot.
SceneObject* WeaponSelector::Slot(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= WeaponSelections.size()) return nullptr;
    SceneObject* mark = WeaponSelections[static_cast<size_t>(index)].Get();
    Transform* parent = mark != nullptr ? mark->GetTransform().Parent() : nullptr;
    return parent != nullptr ? &parent->Owner() : nullptr;
}

bool WeaponSelector::SlotShown(int index) const {
    const SceneObject* slot = Slot(index);
    return slot != nullptr && slot->ActiveSelf();
}

// Reads the mark's own flag and not the slot's: after ShowWeapon(2, false, true) slot 2 is hidden,
// yet this still answers true.
bool WeaponSelector::SlotSelected(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= WeaponSelections.size()) return false;
    const SceneObject* mark = WeaponSelections[static_cast<size_t>(index)].Get();
    return mark != nullptr && mark->ActiveSelf();
}

// Checked against its own array, since the pictures are listed apart from the marks and SlotCount
// measures only the marks. Both lists must keep the same slot order.
engine::Image* WeaponSelector::SlotImage(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= WeaponSlotImages.size()) return nullptr;
    return WeaponSlotImages[static_cast<size_t>(index)].Get();
}

void WeaponSelector::SetWeaponInSlotImage(int index, const std::string& ImageName) {
    if (engine::Image* image = SlotImage(index)) image->SetSprite(HudSprite(ImageName));
}

void WeaponSelector::SetWeaponInfo(const std::string& ImageName, int name) {
    if (engine::Image* image = WeaponImage.Get()) image->SetSprite(HudSprite(ImageName));
    const TextDatabase* texts = TextDatabase::GetInstance();
    // Without a text database the old name stays, while the picture above has already changed.
    if (engine::Text* text = WeaponName.Get(); text != nullptr && texts != nullptr)
        text->SetText(texts->Item(name));
}

void WeaponSelector::ShowWeapon(int index, bool show, bool select) {
    SetActive(Slot(index), show);
    // The range is tested again here because Slot returns the parent, not the mark. The mark is
    // switched independently of the slot, so it can be set even when it has no parent.
    if (index >= 0 && static_cast<size_t>(index) < WeaponSelections.size())
        SetActive(WeaponSelections[static_cast<size_t>(index)].Get(), select);
}

void WeaponSelector::SetBulletCount(std::string_view count) {
    // The view is compared before a string is built, so an unchanged count costs no allocation
    // here.
    if (engine::Text* text = BulletCount.Get(); text != nullptr && text->GetText() != count)
        text->SetText(std::string(count));
}

void WeaponSelector::ShowWeaponInfo(bool show) {
    SetActive(WeaponInfo.Get(), show);
}

}  // namespace game
