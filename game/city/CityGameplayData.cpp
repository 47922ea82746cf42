/*
 * Keeps one instance for the process that holds an inactive copy of the prefab at kTemplatePath
 * and hands out its table components. Instance() creates it and runs Init() on demand, and does so
 * again after Reset() or once the copied scene object is gone. A prefab that can't be loaded still
 * yields an instance, with null tables, so callers test each table they get.
 */
#include "game/city/CityGameplayData.h"

#include <memory>
#include <string>

#include "game/city/MissionFlowData.h"
#include "game/city/MissionGraphicData.h"
#include "game/city/StoryFlowData.h"
#include "game/foundation/Log.h"

namespace game {
namespace {

std::unique_ptr<CityGameplayData>& Slot() {
    static std::unique_ptr<CityGameplayData> instance;
    return instance;
}

template <class T>
Ref<T> TakeTable(SceneObject& copy, const char* name) {
    T* table = copy.GetComponent<T>();
    if (table == nullptr)
        Log::Error(E_LogGroup::Quill, std::string("CityGameplayData::Init(): the template ") +
                                          CityGameplayData::kTemplatePath + " has no " + name +
                                          "; the city goes on without that table");
    return Ref<T>(table);
}

}  // namespace

CityGameplayData& CityGameplayData::Instance() {
    std::unique_ptr<CityGameplayData>& slot = Slot();
    // m_TemplateLoaded tells a copy that was destroyed from one that was never made. Without it a
    // missing prefab would be looked up and logged again at each call.
    if (!slot || (slot->m_TemplateLoaded && slot->m_Template.IsNull())) {
        slot.reset(new CityGameplayData());
        slot->Init();
    }
    return *slot;
}

void CityGameplayData::Reset() {
    Slot().reset();
}

void CityGameplayData::Init() {
    const std::shared_ptr<Prefab> prefab = Resources::Load<Prefab>(kTemplatePath);
    if (!prefab) {
        Log::Error(E_LogGroup::Quill, std::string("CityGameplayData::Init(): can't find the template ") + kTemplatePath +
                                          " in the resources; the city places no offers");
        return;
    }
    // The tables are components: a copy of the template lives, inactive, for the run.
    SceneObject& copy = Instantiate(*prefab);
    SceneManager::DontDestroyOnLoad(copy);
    copy.SetActive(false);
    m_Template = copy;
    m_TemplateLoaded = true;
    m_MissionFlowData = TakeTable<MissionFlowData>(copy, "MissionFlowData");
    m_MissionGraphicData = TakeTable<MissionGraphicData>(copy, "MissionGraphicData");
    m_StoryFlowData = TakeTable<StoryFlowData>(copy, "StoryFlowData");
}

}  // namespace game
