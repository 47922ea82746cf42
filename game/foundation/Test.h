#pragma once
// A developers' test component: the first one made becomes Test::Instance() until it is destroyed;
// each frame it clears its isTest flag.

#include "game/foundation/Engine.h"

namespace game {

class Test : public Component {
public:
    static Test* Instance() { return s_Instance.Get(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    bool isTest = false;

private:
    static inline Ref<Test> s_Instance;
};

}  // namespace game
