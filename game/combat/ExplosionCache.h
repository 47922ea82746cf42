#pragma once
// The level's pool of explosion objects, owned by the mission. Explosions taken from it are kept
// by template name; Reset switches every pooled object off (a checkpoint restart), Clear destroys
// them (the mission's end). Handing out explosions comes with the explosion component.

#include <map>
#include <string>
#include <vector>

#include "game/foundation/Engine.h"

namespace game {

class ExplosionCache {
public:
    void Init();
    void Reset();
    void Clear();
    // Takes an object into the pool under a template name (switched off).
    void Add(const std::string& templateName, SceneObject& explosion);
    int Count() const;
    bool Initialised() const { return m_Initialised; }

private:
    std::map<std::string, std::vector<Ref<SceneObject>>> m_Pool;
    bool m_Initialised = false;
};

}  // namespace game
