#pragma once
// The offers on the city map. Asked to fill the map, it takes story offers and then generated
// offers from the generator until the limits are reached, chooses a slot for each, places a 3D site
// icon there (a child of the city's root object, which also holds the slots) and writes and reads
// the placed offers in the city document. One per city visit, owned by the city controller.
//
// Limits: at most 5 sites on the map, of them at most 3 story offers (offers whose template is
// bound Story) and at most 4 generated offers (every other offer).
//
// The placed offers in the city document: for n = 1, 2, ... "Icon" + n + "_" holds the slot uid,
// and the offer's keys follow under the same prefix (MissionManager::SaveMissionData). Reading
// goes through CitySavedOffers::Read, so a damaged offer is dropped (logged) and the rest load.

#include <memory>
#include <string>
#include <vector>

#include "game/city/CitySiteSlotsManager.h"
#include "game/city/MissionFlowData.h"
#include "game/foundation/Engine.h"

namespace game {

class CityMissionInfo;
class CitySiteIcon;
class IDataFile;
class MissionManager;

class CitySiteManager {
public:
    using Difficulty = MissionFlowData::Difficulty;

    static constexpr const char* kSpecialIconPath = "City/CitySpecialIcon";
    static constexpr const char* kMissionIconPath = "City/CityMissionIcon";
    static constexpr const char* kStoryMissionIconPath = "City/CityStoryMissionIcon";
    static constexpr const char* kBonusIconPath = "City/CityBonusIcon";

    static constexpr int m_MaxStoryMissions = 3;
    static constexpr int m_MaxGeneratedMissions = 4;
    static constexpr int m_MaxOverallMissions = 5;

    // The icon templates; any may be null (a missing one is logged and what needs it is skipped).
    struct IconTemplates {
        std::shared_ptr<Prefab> special;  // loaded, never placed
        std::shared_ptr<Prefab> mission;  // a generated offer
        std::shared_ptr<Prefab> storyMission;
        std::shared_ptr<Prefab> bonus;  // a money site (never placed)
    };

    CitySiteManager();
    ~CitySiteManager();
    CitySiteManager(const CitySiteManager&) = delete;
    CitySiteManager& operator=(const CitySiteManager&) = delete;

    // Keeps the root and the generator, collects the slots of the root's children and loads the
    // four icon templates by path (each missing one logged with its path).
    void Init(SceneObject* cityRoot, MissionManager* missionManager);
    // The same with given templates (tests, tools).
    void Init(SceneObject* cityRoot, MissionManager* missionManager, IconTemplates templates);

    // Story offers while fewer than 5 sites and 3 story offers stand, then generated offers while
    // fewer than 5 sites and 4 generated offers stand; each loop ends at the first offer that is
    // not made or not placed.
    void SpawnAvailableMissions(int storyId, int playerXp);
    // After the daily reward: from chapter 2 on, when no placed offer is bound DailyReward, an
    // offer of the daily-reward templates is generated (and recorded by the generator); placing
    // refuses it, so it never reaches the map.
    void SpawnDailyRewardMission(int storyId, int playerXp);
    // A free unnamed ChopperMission slot, taken for the helicopter's visit (it stays taken until
    // the city is loaded again); none while a placed site stands on a ChopperMission slot.
    CitySiteSlot* GetSlotForHelicopter();
    // Removes a placed site: out of the list, its offer's type off the map in the generator, its
    // slot free, its icon hidden and destroyed at the end of the frame. Nothing for an icon that
    // is not placed here.
    void DestroySpawnedSite(CitySiteIcon* icon);
    // The placed sites in placement order (an icon destroyed elsewhere reads as null).
    const std::vector<Ref<CitySiteIcon>>& SpawnedIcons() const { return m_Spawned; }

    void Save(IDataFile& file) const;
    // Removes every placed offer, then places the sound offers of the document on their saved
    // slots. `version` is the document's (nothing here depends on it).
    void Load(const IDataFile& file, int storyId, int playerXP, int version);

    // The difficulty of the next generated offer: Normal while no generated offer on the map is
    // Normal, else Hard while none is Hard, else Easy while none is Easy, else Normal.
    Difficulty ComputeDifficulty() const;

    // Places one offer on the slot of uid `forcedSlotUid` (when 0 or more) or on a free slot the
    // template's specialSlot and the story id allow. False, with nothing taken, for a daily-reward
    // or helicopter offer, without a slot, or when the offer's icon template is missing (the slot
    // is freed again).
    bool SpawnMission(std::unique_ptr<CityMissionInfo> info, int storyId, int playerXP, int forcedSlotUid);

    CitySiteSlotsManager& slotManager() { return m_SlotManager; }
    const CitySiteSlotsManager& slotManager() const { return m_SlotManager; }
    int NumStoryMissions() const;
    int NumGeneratedMissions() const;
    int NumSites() const;

private:
    bool CanAddStoryMission() const;
    bool CanAddGeneratedMission() const;
    void Prune();

    std::vector<Ref<CitySiteIcon>> m_Spawned;
    CitySiteSlotsManager m_SlotManager;
    MissionManager* m_MissionManager = nullptr;  // the controller's; outlives this manager
    Ref<SceneObject> m_Root;
    IconTemplates m_Templates;
};

}  // namespace game
