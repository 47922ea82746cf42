#pragma once
// The level-wide record the enemies share: their transforms and the level time of the last attack.

#include <vector>

#include "game/foundation/Engine.h"

namespace game {

class MissionBlackBoard : public Component {
public:
    // The one created last; null when it is gone.
    static MissionBlackBoard* Instance() { return s_Instance.Get(); }
    static void ClearInstance() { s_Instance = nullptr; }

    void Awake() override { s_Instance = this; }
    void OnDestroy() override {
        if (s_Instance.Get() == this) s_Instance = nullptr;
    }
    void Reset() { LastAttackTime = 0.f; }

    std::vector<Ref<Transform>> EnemiesTransform;
    float LastAttackTime = 0.f;  // seconds of level time

private:
    static inline Ref<MissionBlackBoard> s_Instance;
};

}  // namespace game
