#include "game/combat/ExplosionCache.h"

namespace game {

void ExplosionCache::Init() {
    m_Initialised = true;
}

void ExplosionCache::Reset() {
    for (auto& [name, objects] : m_Pool)
        for (Ref<SceneObject>& object : objects)
            if (!object.IsNull()) object->SetActive(false);
}

void ExplosionCache::Clear() {
    for (auto& [name, objects] : m_Pool)
        for (Ref<SceneObject>& object : objects)
            if (!object.IsNull()) Destroy(*object);
    m_Pool.clear();
    m_Initialised = false;
}

void ExplosionCache::Add(const std::string& templateName, SceneObject& explosion) {
    explosion.SetActive(false);
    m_Pool[templateName].emplace_back(&explosion);
}

int ExplosionCache::Count() const {
    int count = 0;
    for (const auto& [name, objects] : m_Pool)
        for (const Ref<SceneObject>& object : objects)
            if (!object.IsNull()) ++count;
    return count;
}

}  // namespace game
