/*
 * Applies the HUD's state to scene objects: it switches them on and off, tints images and writes
 * texts. It keeps no state of its own beyond the scene references, so each call acts directly on
 * the objects. Groups such as a health slot, the money and the counter have no field; they are
 * reached as the parent of a known child, so the scene's hierarchy must keep that shape.
 */
#include "game/hud/Indicators.h"

#include <string>

#include "engine/ui/Image.h"

namespace game {
namespace {

// Pairs each scene field's name with its member by hand, so a field added to the class needs its
// own entry here.
const auto s_type = ComponentType<Indicators>("Indicators")
                        .Field("full", &Indicators::full)
                        .Field("bg", &Indicators::bg)
                        .Field("Money", &Indicators::Money)
                        .Field("HealthCritical", &Indicators::HealthCritical)
                        .Field("KillAllZombies", &Indicators::KillAllZombies)
                        .Field("TimeDefense", &Indicators::TimeDefense)
                        .Field("ProtectObjects", &Indicators::ProtectObjects)
                        .Field("CarryObjects", &Indicators::CarryObjects)
                        .Field("counter", &Indicators::counter)
                        .Field("Shield1", &Indicators::Shield1)
                        .Field("Shield2", &Indicators::Shield2)
                        .Field("Repair", &Indicators::Repair)
                        .Field("CarryObject", &Indicators::CarryObject);

// Compares with the object's own flag first, so a call that changes nothing does not reach the
// engine.
template <class T>
void SetActive(const Ref<T>& ref, bool on) {
    if (T* live = ref.Get(); live != nullptr && live->Owner().ActiveSelf() != on) live->Owner().SetActive(on);
}

void SetActive(SceneObject* object, bool on) {
    if (object != nullptr && object->ActiveSelf() != on) object->SetActive(on);
}

// Null for a missing component or one at the root of the scene, which SetActive then ignores.
SceneObject* ParentOf(const Component* component) {
    if (component == nullptr) return nullptr;
    Transform* parent = component->GetTransform().Parent();
    return parent != nullptr ? &parent->Owner() : nullptr;
}

}  // namespace

// The sign is tested before the index is cast to size_t, where a negative value would become huge.
// An unset entry inside the range also gives null.
engine::Image* Indicators::FullImage(int index) const {
    return index >= 0 && index < static_cast<int>(full.size()) ? full[static_cast<size_t>(index)].Get() : nullptr;
}

engine::Image* Indicators::BgImage(int index) const {
    return index >= 0 && index < static_cast<int>(bg.size()) ? bg[static_cast<size_t>(index)].Get() : nullptr;
}

void Indicators::ShowHealth(int index, bool show) { SetActive(ParentOf(FullImage(index)), show); }

// Switches the filling alone, whereas ShowHealth switches its parent. A filling turned on here is
// visible only while its slot is on as well.
void Indicators::ShowHealthFull(int index, bool show) {
    if (engine::Image* image = FullImage(index)) SetActive(&image->Owner(), show);
}

// Alpha falls along with the colour: a ratio of 0.5 gives (0.5, 0.5, 0.5, 0.5), and 0 makes the
// filling fully transparent. The ratio is not clamped here.
void Indicators::FadeHealthFull(int index, float ratio) {
    if (engine::Image* image = FullImage(index)) image->SetColor(Color(ratio, ratio, ratio, ratio));
}

void Indicators::FadeHealthCritical(float alpha) {
    if (engine::Image* image = HealthCritical.Get()) image->SetAlpha(alpha);
}

void Indicators::ShowHealthCritical(bool show) { SetActive(HealthCritical, show); }

void Indicators::SetMoney(int value) {
    if (engine::Text* text = Money.Get()) text->SetText(std::to_string(value));
}

void Indicators::ShowMoney(bool show) { SetActive(ParentOf(Money.Get()), show); }

void Indicators::ShowMissionType(E_MissionType type) {
    const Ref<engine::Image>* shown = nullptr;
    switch (type) {
        case E_MissionType::KillZombies: shown = &KillAllZombies; break;
        case E_MissionType::TimeDefense: shown = &TimeDefense; break;
        case E_MissionType::ProtectObjects: shown = &ProtectObjects; break;
        case E_MissionType::CarryResources: shown = &CarryObjects; break;
        default: return;
    }
    // Icons are told apart by the address of their field, not by the image they refer to. The
    // default case has returned by now, so exactly one field matches and the other three are
    // switched off.
    for (const Ref<engine::Image>* icon : {&KillAllZombies, &TimeDefense, &ProtectObjects, &CarryObjects})
        SetActive(*icon, icon == shown);
}

void Indicators::HideAllMissionType() {
    for (const Ref<engine::Image>* icon : {&KillAllZombies, &TimeDefense, &ProtectObjects, &CarryObjects})
        SetActive(*icon, false);
}

void Indicators::ShowCounterParent(bool show) { SetActive(ParentOf(counter.Get()), show); }

void Indicators::SetCounter(const std::string& text) {
    if (engine::Text* live = counter.Get()) live->SetText(text);
}

// Tests the whole hierarchy but switches only the text itself. If the counter group is off, the
// text stays invisible until ShowCounterParent turns the group on.
void Indicators::ShowCounter(bool show) {
    engine::Text* live = counter.Get();
    if (show && live != nullptr && !live->Owner().ActiveInHierarchy()) live->Owner().SetActive(true);
}

}  // namespace game
