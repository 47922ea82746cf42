/*
 * Switches a box on and off and animates its pop-up. Enabling sets the scale to zero and raises
 * the Scale flag; Update then grows the box each frame until CurrentTime reaches kPopUpTime and
 * lowers the flag again.
 */
#include "game/combat/AmmoBox.h"

#include <algorithm>

namespace game {
namespace {

const auto s_type = ComponentType<AmmoBox>("AmmoBox").Field("Ammo", &AmmoBox::Ammo).Field("ForWeapon", &AmmoBox::ForWeapon);

}  // namespace

void AmmoBox::Awake() {
    m_Dropped = false;
}

void AmmoBox::Update() {
    if (!Scale) return;
    CurrentTime += Time::DeltaTime();
    if (CurrentTime >= kPopUpTime) {
        CurrentTime = kPopUpTime;
        Scale = false;
    }
    const float t = std::clamp(CurrentTime / kPopUpTime, 0.f, 1.f);
    // Smoothstep, slow at both ends: a quarter of the time gives 0.0625 * 2.5, about 0.16 of full
    // size, and t = 1 gives exactly 1.
    const float size = t * t * (3.f - 2.f * t);
    GetTransform().SetLocalScale({size, size, size});
}

void AmmoBox::SetActiveTree(bool active) {
    SceneObject& object = Owner();
    object.SetActive(active);
    // Direct children only; deeper objects keep their own active flag.
    for (Transform* child : object.GetTransform().Children()) child->Owner().SetActive(active);
    SetEnabled(active);
}

void AmmoBox::Enable() {
    SetActiveTree(true);
    GetTransform().SetLocalScale(Vector3::Zero());
    GetTransform().SetRotation(Quaternion::Identity());
    Scale = true;
    CurrentTime = 0.f;
}

void AmmoBox::Enable(const Vector3& pos) {
    GetTransform().SetPosition(pos);
    m_Dropped = true;
    Enable();
}

// Leaves m_Dropped as it is, unlike Reset.
void AmmoBox::Disable() {
    SetActiveTree(false);
}

void AmmoBox::Reset() {
    SetActiveTree(false);
    m_Dropped = false;
}

}  // namespace game
