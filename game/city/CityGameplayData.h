#pragma once
// The city's mission tables: the templates (MissionFlowData), the levels with their previews
// (MissionGraphicData) and the story chapters (StoryFlowData), components of the template
// "City/CityGameplayData". One instance for the run, made and loaded on first use; the tables are
// never reloaded, so the templates' use counts live across city visits.
//
// A missing template or table is logged once, when the instance is made; the table then stays
// null and the city places no offers that need it.

#include "game/foundation/Engine.h"

namespace game {

class MissionFlowData;
class MissionGraphicData;
class StoryFlowData;

class CityGameplayData {
public:
    static constexpr const char* kTemplatePath = "City/CityGameplayData";

    // The run's instance, loaded on first use. A new runtime (tests) destroys the scene object that
    // holds the tables; the next call then loads a fresh instance.
    static CityGameplayData& Instance();
    // Drops the instance; the next Instance() loads anew (tests, a new run in the same process).
    static void Reset();

    MissionFlowData* missionFlowData() const { return m_MissionFlowData.Get(); }
    MissionGraphicData* missionGraphicData() const { return m_MissionGraphicData.Get(); }
    StoryFlowData* storyFlowData() const { return m_StoryFlowData.Get(); }

private:
    CityGameplayData() = default;
    void Init();

    Ref<SceneObject> m_Template;  // the live copy of the template, kept for the run
    bool m_TemplateLoaded = false;
    Ref<MissionFlowData> m_MissionFlowData;
    Ref<MissionGraphicData> m_MissionGraphicData;
    Ref<StoryFlowData> m_StoryFlowData;
};

}  // namespace game
