#pragma once
// A bar drawn by sliding a texture: Value in [0, 1] blends the main texture's tiling and offset
// between the settings for 1 and for 0, and TextureColor tints the material. The turret's
// ammunition bar, the cutters' budget bars, the life bars of destructible objects and the HUD's
// in-level buy cool-down are such bars. The material is touched only when the value or the colour
// has changed.
//
// Level data: {"type": "MappingChange", "fields": {"Value": 1, "Tiling1": [1, 1], "Offset1": [0, 0],
//              "Tiling2": [1, 1], "Offset2": [0.5, 0], "TextureColor": [0, 1, 0, 1]}}.

#include "game/foundation/Engine.h"

namespace game {

class MappingChange : public Component {
public:
    enum class Type { BasedOnValue = 0 };

    // Finds its own mesh renderer, warning when there is none.
    void Awake() override;
    // Applies the value, then the colour.
    void Start() override;
    // Applies what changed.
    void Update() override;

    // The value the bar draws: Value clamped to [0, 1], 0 for a kind other than BasedOnValue.
    float DrawnValue() const;

    float Value = 0.f;  // used clamped to [0, 1]
    Type MappingChangeType = Type::BasedOnValue;
    Vector2 Tiling1;  // main texture tiling at value 1
    Vector2 Offset1;  // main texture offset at value 1
    Vector2 Tiling2;  // main texture tiling at value 0
    Vector2 Offset2;  // main texture offset at value 0
    Color TextureColor = Color::Red();
    Ref<MeshRenderer> m_Mesh;

private:
    void ApplyValue();
    void ApplyColor();

    float m_Value = 0.f;          // the value applied last
    Color m_TextureColor;         // the colour applied last
};

}  // namespace game
