/*
 * Maps each template to a pool and lends explosions out of it. The loan is recorded in the
 * explosion's cacheKey: Get sets it, and Return finds the pool by it and then clears it, so a set
 * key marks an instance that is out. Init has to run before the first Get, because nothing else
 * fills the map. Clear also drops the level's definitions, so they must be given again before
 * another Init.
 */
#include "game/combat/ExplosionCache.h"

#include "engine/data/RecordType.h"

namespace game {
namespace {

const auto s_pool = engine::RecordType<ExplosionCache::PoolDefinition>("ExplosionCache.PoolDefinition")
                        .Field("m_Prefab", &ExplosionCache::PoolDefinition::m_Prefab)
                        .Field("m_InitialCacheSize", &ExplosionCache::PoolDefinition::m_InitialCacheSize);
const auto s_cache = engine::RecordType<ExplosionCache>("ExplosionCache")
                         .Field("WaterExplosion", &ExplosionCache::WaterExplosion)
                         .Field("Definition", &ExplosionCache::Definition);

// Lets the log messages name a template even when the pointer is null.
std::string NameOf(const std::shared_ptr<Prefab>& prefab) {
    return prefab != nullptr ? prefab->Path() : std::string("null");
}

}  // namespace

void ExplosionCache::AddPool(const PoolDefinition& definition) {
    // A definition without a prefab makes no pool; this is how a level with no water explosion
    // gets through Init.
    if (definition.m_Prefab == nullptr) return;
    auto pool = std::make_unique<ExplosionPrefabCache>();
    pool->m_Prefab = definition.m_Prefab;
    pool->m_InitialCacheSize = definition.m_InitialCacheSize;
    pool->Init();
    // The key is the prefab's address, so two definitions share a pool only if they point to the
    // same Prefab object. A later definition of the same prefab replaces the earlier pool.
    _Cache[definition.m_Prefab.get()] = std::move(pool);
}

void ExplosionCache::Init() {
    for (const PoolDefinition& definition : Definition) AddPool(definition);
    // Added last, so if its prefab is also listed in Definition, the size given here is the one
    // that holds.
    AddPool(WaterExplosion);
    m_Initialised = true;
}

Explosion* ExplosionCache::Get(const std::shared_ptr<Prefab>& inTemplate, Vector3 position, Quaternion rotation,
                               std::vector<Ref<Transform>> noBlocking) {
    const auto found = _Cache.find(inTemplate.get());
    if (inTemplate == nullptr || found == _Cache.end()) {
        PlatformLog::Error("ExplosionCache: unknown type " + NameOf(inTemplate));
        return nullptr;
    }
    ExplosionPrefabCache* pool = found->second.get();
    if (pool == nullptr || pool->m_Prefab == nullptr) {
        PlatformLog::Info("ExplosionCache: For this type " + NameOf(inTemplate) + " we don't have resource");
        return nullptr;
    }
    Explosion* explosion = pool->Get();
    if (explosion == nullptr) {
        PlatformLog::Warning("ExplosionCache: Cache for item " + NameOf(inTemplate) +
                             " is empty we must create new one.");
        // The pool grows by one instance for each request it cannot meet, so m_InitialCacheSize is
        // a starting size and not a limit.
        pool->CreateNewInstance();
        explosion = pool->Get();
    }
    if (explosion == nullptr) {
        PlatformLog::Error("ExplosionCache: Can't create explosion for type " + NameOf(inTemplate));
        return nullptr;
    }
    // Key, exemptions and placement are set before the object is switched on, so they are in place
    // by its first Update, which explodes at the position it finds. Callers set causer and their
    // own damage on the returned explosion, before that Update runs.
    explosion->cacheKey = inTemplate;
    explosion->noBlocking = std::move(noBlocking);
    Transform& node = explosion->GetTransform();
    node.SetPosition(position);
    node.SetRotation(rotation);
    explosion->Owner().SetActiveRecursively(true);
    return explosion;
}

Explosion* ExplosionCache::Get(const std::shared_ptr<Prefab>& inTemplate, Vector3 position, Quaternion rotation,
                               Transform* noBlocking) {
    std::vector<Ref<Transform>> list;
    // A null node adds no entry, so every solid collider on the tested layers can block.
    if (noBlocking != nullptr) list.emplace_back(*noBlocking);
    return Get(inTemplate, position, rotation, std::move(list));
}

Explosion* ExplosionCache::Get(const std::shared_ptr<Prefab>& inTemplate, Vector3 position, Quaternion rotation) {
    return Get(inTemplate, position, rotation, std::vector<Ref<Transform>>{});
}

Explosion* ExplosionCache::GetWaterExplosion(Vector3 position, Quaternion rotation) {
    if (WaterExplosion.m_Prefab == nullptr) {
        PlatformLog::Warning("ExplosionCache: Water explosion is not defined ");
        return nullptr;
    }
    return Get(WaterExplosion.m_Prefab, position, rotation);
}

void ExplosionCache::Return(Explosion* explosion) {
    if (explosion == nullptr) {
        PlatformLog::Error("ExplosionCache: sombody is trying return null object to cache");
        return;
    }
    const auto found = _Cache.find(explosion->cacheKey.get());
    // Returning the same explosion twice ends here, because the first return cleared its key; the
    // instance cannot enter the free list twice.
    if (explosion->cacheKey == nullptr || found == _Cache.end()) {
        PlatformLog::Error("ExplosionCache: unknown type " + NameOf(explosion->cacheKey));
        return;
    }
    ExplosionPrefabCache* pool = found->second.get();
    if (pool == nullptr || pool->m_Prefab == nullptr) {
        PlatformLog::Error("ExplosionCache: We don't have cache for this type. This object was not created by this manager");
        return;
    }
    // Effects are stopped while the object is still active, and the key is cleared before the pool
    // gets the instance, so a free explosion never looks like one on loan.
    explosion->Reset();
    explosion->Owner().SetActiveRecursively(false);
    explosion->cacheKey.reset();
    pool->Return(explosion);
}

void ExplosionCache::Reset() {
    // Free instances have no key and are passed over, as are explosions made outside the pools.
    // The lookup also spares Return from logging an unknown type.
    for (Explosion* explosion : FindObjectsOfType<Explosion>())
        if (explosion->cacheKey != nullptr && _Cache.contains(explosion->cacheKey.get())) Return(explosion);
}

void ExplosionCache::Clear() {
    for (auto& [key, pool] : _Cache)
        if (pool != nullptr) pool->Clear();
    Definition.clear();
    _Cache.clear();
    WaterExplosion = {};
    m_Initialised = false;
}

int ExplosionCache::FreeCount(const std::shared_ptr<Prefab>& inTemplate) const {
    const auto found = _Cache.find(inTemplate.get());
    // 0 means that the pool exists but all its instances are out, while -1 means that there is no
    // pool to draw from.
    return found == _Cache.end() || found->second == nullptr ? -1 : found->second->GetFreeNum();
}

}  // namespace game
