/*
 * Turns two public fields, written from outside, into texture mapping and tint, by comparing them
 * with private copies of what was applied last.
 */
#include "game/combat/MappingChange.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "game/foundation/Log.h"

namespace game {
namespace {

const EnumType<MappingChange::Type> s_kind("MappingChange.Type", {{"BasedOnValue", MappingChange::Type::BasedOnValue}});

const auto s_type = ComponentType<MappingChange>("MappingChange")
                        .Field("Value", &MappingChange::Value)
                        .Field("MappingChangeType", &MappingChange::MappingChangeType)
                        .Field("Tiling1", &MappingChange::Tiling1)
                        .Field("Offset1", &MappingChange::Offset1)
                        .Field("Tiling2", &MappingChange::Tiling2)
                        .Field("Offset2", &MappingChange::Offset2)
                        .Field("TextureColor", &MappingChange::TextureColor);

}  // namespace

void MappingChange::Awake() {
    m_Mesh = Owner().GetComponent<MeshRenderer>();
    if (!m_Mesh) Log::Warning(E_LogGroup::Quill, "Can't find mesh renderer on object: " + Owner().Name());
}

void MappingChange::Start() {
    // Applied without a comparison: m_Value also starts at 0, so Update alone would take an
    // initial Value of 0 for already drawn.
    ApplyValue();
    ApplyColor();
}

void MappingChange::Update() {
    // Only Value is watched, so a change to a tiling or offset field shows once Value changes too.
    if (!Mathf::Approximately(Value, m_Value)) ApplyValue();
    if (TextureColor != m_TextureColor) ApplyColor();
}

float MappingChange::DrawnValue() const {
    if (MappingChangeType != Type::BasedOnValue) return 0.f;
    // A not-a-number value draws as an empty bar rather than spreading into the material.
    if (!(Value == Value)) return 0.f;
    return std::clamp(Value, 0.f, 1.f);
}

void MappingChange::ApplyValue() {
    // Remembered before the early returns, so an object without a mesh or material does not try
    // again each frame.
    m_Value = Value;
    if (!m_Mesh) return;
    const std::shared_ptr<Material> material = m_Mesh->GetMaterial();
    if (!material) return;
    const float v = DrawnValue();
    material->SetMainTextureScale(Tiling1 * v + Tiling2 * (1.f - v));
    // With Offset1 at 0 and Offset2 at 0.5, a value of 0.25 gives 0 * 0.25 + 0.5 * 0.75 = 0.375.
    material->SetMainTextureOffset(Offset1 * v + Offset2 * (1.f - v));
}

void MappingChange::ApplyColor() {
    m_TextureColor = TextureColor;
    if (!m_Mesh) return;
    const std::shared_ptr<Material> material = m_Mesh->GetMaterial();
    if (material) material->SetColor(TextureColor);
}

}  // namespace game
