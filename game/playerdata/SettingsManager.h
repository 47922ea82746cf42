#pragma once
// The registry of the settings records of one kind: every record component on a settings template
// and its descendants, by identifier, in registration order. Records are looked up freely (the
// shop and the HUD may do so every frame): a lookup is one hash-map access and the registry is
// loaded once.
//
// The template is instantiated once, inactive, into the persistent scene, so the records live for
// the run and no scene change drops them. Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "game/foundation/Engine.h"
#include "game/playerdata/EnumText.h"

namespace game {

template <class T, class Key>
class SettingsManager {
public:
    SettingsManager() = default;
    virtual ~SettingsManager() = default;
    SettingsManager(const SettingsManager&) = delete;
    SettingsManager& operator=(const SettingsManager&) = delete;

    // Loads the template at `resourcePath` (inside data/Resources, no suffix) and registers every
    // record of class T on it and on all its descendants, inactive ones included, template first,
    // then each child followed by its own descendants. A second record of an identifier logs the
    // warning "Duplicite obj id: <record>" and the first one stays. A missing template logs the
    // warning "Cant find prefab: <path>" and gives false.
    bool Init(std::string_view resourcePath) {
        const std::shared_ptr<Prefab> prefab = Resources::Load<Prefab>(resourcePath);
        if (prefab == nullptr) {
            PlatformLog::Warning("Cant find prefab: " + std::string(resourcePath));
            return false;
        }
        SceneObject& root = Instantiate(*prefab);
        root.SetActive(false);
        SceneManager::DontDestroyOnLoad(root);
        m_Template = Ref<SceneObject>(&root);
        m_Loaded = true;
        for (T* record : root.GetComponentsInChildren<T>(true)) {
            if (Objects.contains(record->ID)) {
                PlatformLog::Warning("Duplicite obj id: " + record->ToString());
                continue;
            }
            Objects.emplace(record->ID, Ref<T>(record));
            m_Order.emplace_back(record);
        }
        return true;
    }

    // The record of the identifier; null, with the warning "SettingsManager: Can't find settings
    // for <member name>", when there is none.
    T* Get(Key key) const {
        const auto found = Objects.find(key);
        T* record = found != Objects.end() ? found->second.Get() : nullptr;
        if (record == nullptr)
            PlatformLog::Warning("SettingsManager: Can't find settings for " + EnumText::Name(key));
        return record;
    }

    // Every registered record in registration order, disabled ones included.
    std::vector<T*> GetAll() const {
        std::vector<T*> all;
        all.reserve(m_Order.size());
        for (const Ref<T>& record : m_Order)
            if (T* live = record.Get()) all.push_back(live);
        return all;
    }

    // The identifier -> record map.
    std::unordered_map<Key, Ref<T>> Objects;

protected:
    // The instance of a concrete registry: made on first use and initialised from `resourcePath`
    // (a missing template leaves it empty for the run). Made again only when the runtime that held
    // its records has gone (tests start one runtime per test).
    template <class Manager>
    static Manager& InstanceOf(std::unique_ptr<Manager>& slot, std::string_view resourcePath) {
        static_assert(std::is_base_of_v<SettingsManager, Manager>);
        if (slot != nullptr && slot->m_Loaded && slot->m_Template.IsNull()) slot.reset();
        if (slot == nullptr) {
            slot = std::make_unique<Manager>();
            slot->Init(resourcePath);
        }
        return *slot;
    }

private:
    Ref<SceneObject> m_Template;  // the live copy of the template
    std::vector<Ref<T>> m_Order;  // registration order
    bool m_Loaded = false;        // Init found the template
};

}  // namespace game
