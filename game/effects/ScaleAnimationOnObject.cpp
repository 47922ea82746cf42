/*
 * Swings an object's local scale around the value it had at Awake. Update advances its own clock
 * and writes the scale outright from that centre, so nothing accumulates and scale changes made
 * elsewhere are overwritten.
 */
#include "game/effects/ScaleAnimationOnObject.h"

namespace game {
namespace {

using Scaletype = ScaleAnimationOnObject::Scaletype;

const EnumType<Scaletype> s_scaletype("ScaleAnimationOnObject.Scaletype",
                                      {{"Coserp", Scaletype::Coserp}, {"Sinerp", Scaletype::Sinerp}});

const auto s_type = ComponentType<ScaleAnimationOnObject>("ScaleAnimationOnObject")
                        .Field("ScalePeek", &ScaleAnimationOnObject::ScalePeek)
                        .Field("Type", &ScaleAnimationOnObject::Type)
                        .Field("Speed", &ScaleAnimationOnObject::Speed);

}  // namespace

void ScaleAnimationOnObject::Awake() {
    MyTransform = &GetTransform();
    Center = GetTransform().LocalScale();
    Mesh = GetComponent<Renderer>();
}

void ScaleAnimationOnObject::Update() {
    // Unseen, the pulse waits (its clock too); an object without a renderer always pulses.
    if (Renderer* renderer = Mesh.Get(); renderer != nullptr && !renderer->IsVisible()) return;
    Transform* transform = MyTransform.Get();
    if (transform == nullptr) return;
    ScaleTime += Speed * Time::DeltaTime();
    // One unit of ScaleTime is half a cycle: at Speed 2, 0.25 s gives ScaleTime 0.5 and a phase of
    // pi/2, so Sinerp stands at its peak, Center + ScalePeek, and Coserp at Center.
    const float phase = Mathf::PI * ScaleTime;
    const float wave = Type == Scaletype::Coserp ? Mathf::Cos(phase) : Mathf::Sin(phase);
    transform->SetLocalScale(Center + ScalePeek * wave);
}

}  // namespace game
