#pragma once
// One ResourceCache (or subclass) per key: a key may be unknown, known without a cache (the slot
// exists but holds none), or known with a cache. Errors go straight to the platform log.

#include <cstdint>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "game/foundation/Engine.h"
#include "game/foundation/ResourceCache.h"

namespace game {

template <class CacheKeyType, class CacheType = ResourceCache>
class MultiResourceCache {
    static_assert(std::is_base_of_v<ResourceCache, CacheType>);

public:
    // An instance from the key's cache; null (logged) for an unknown key or a key without a cache.
    SceneObject* GetWeapon(const CacheKeyType& type) {
        auto found = Caches.find(type);
        if (found == Caches.end()) {
            PlatformLog::Error("MultiResourceCache: unknown type " + KeyText(type));
            return nullptr;
        }
        if (found->second == nullptr) {
            PlatformLog::Info("MultiResourceCache: We don't have resource for this type " + KeyText(type));
            return nullptr;
        }
        return found->second->Get();
    }

    // Gives `inObject` back to the key's cache; null, an unknown key or a key without a cache is
    // logged and ignored.
    void Return(const CacheKeyType& type, SceneObject* inObject) {
        if (inObject == nullptr) {
            PlatformLog::Error("MultiResourceCache: sombody is trying return null object to cache");
            return;
        }
        auto found = Caches.find(type);
        if (found == Caches.end()) {
            PlatformLog::Error("MultiResourceCache: unknown type " + KeyText(type));
            return;
        }
        if (found->second == nullptr) {
            PlatformLog::Error(
                "MultiResourceCache: We don't have cache for this type. This object was not created by this factory");
            return;
        }
        found->second->Return(inObject);
    }

    // The key's slot, made (empty) when the key was unknown.
    std::unique_ptr<CacheType>& operator[](const CacheKeyType& type) { return Caches[type]; }

    std::map<CacheKeyType, std::unique_ptr<CacheType>> Caches;

private:
    static std::string KeyText(const CacheKeyType& key) {
        if constexpr (std::is_enum_v<CacheKeyType>) {
            // The value's name when the enum is registered for data, else its number.
            const auto number = static_cast<int64_t>(key);
            if (const EnumInfo* info = ValueTypeRegistry::FindEnum(typeid(CacheKeyType)))
                for (const auto& [name, value] : info->values)
                    if (value == number) return name;
            return std::to_string(number);
        } else if constexpr (requires(std::ostream& os) { os << key; }) {
            std::ostringstream out;
            out << key;
            return out.str();
        } else {
            return "?";
        }
    }
};

}  // namespace game
