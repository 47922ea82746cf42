#pragma once
// Blood on the floor as flat sprites of the batched sprite manager on the same object (its atlas
// holds the splash pictures): small splashes at once, and splatters that grow to their size. Each
// sprite hangs on an anchor object of its own ("splash" or "splatter"), which goes with its sprite.
// At most MaxSprites listed sprites are kept: on each physics step over the limit the oldest one
// goes. A growing splatter is listed, and so counted, once it has reached its size.
//
// Instance() is the last manager made (cleared when that one goes). Callers check it for null.
//
// Level data: on an object with a "SpriteManager" whose material has the blood sprite atlas.

#include <vector>

#include "game/foundation/Engine.h"

namespace game {

class SpriteEffectsManager : public Component {
public:
    struct BloodSprite {
        SpriteHandle m_Sprite;
        Ref<SceneObject> m_Anchor;
    };

    int MaxSprites = 30;
    std::vector<BloodSprite> Sprites;  // oldest first

    static SpriteEffectsManager* Instance();

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // A splash of 0.5 to 0.8 m at `pos` (world), just above it.
    void CreateBlood(Vector3 pos);
    // A splatter at `t`'s position that grows from 0.5 m to a size in [minLen, maxLen] at 0.8 m/s.
    void CreateBloodSlatter(const Transform& t, float minLen, float maxLen);
    // Removes every listed sprite with its anchor.
    void ReleaseBloodSprites();

    SpriteManager* Manager() const { return m_Manager.Get(); }

private:
    Routine GrowSplatter(SpriteHandle sprite, Ref<SceneObject> anchor, float finalSize);
    SceneObject& MakeAnchor(const char* name, Vector3 position);
    void Release(const BloodSprite& sprite);

    Ref<SpriteManager> m_Manager;
};

}  // namespace game
