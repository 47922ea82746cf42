/*
 * Fills the city map with offers, keeps the list of their icons, and saves and restores them.
 * Filling and loading both end in SpawnMission, which takes a slot, creates an icon and hands it
 * the record; DestroySpawnedSite takes these steps back. The counts and the next difficulty are
 * not stored but worked out from the icon list each time, so an icon destroyed elsewhere stops
 * counting by itself. Init must come first, since filling, saving and loading do nothing without a
 * mission manager.
 */
#include "game/city/CitySiteManager.h"

#include <algorithm>

#include "game/city/CityMissionInfo.h"
#include "game/city/CitySavedOffers.h"
#include "game/city/CitySiteIcon.h"
#include "game/city/MissionManager.h"
#include "game/core/GameplayData.h"
#include "game/core/IDataFile.h"
#include "game/core/PlayerLevelData.h"
#include "game/foundation/Log.h"

namespace game {
namespace {

using StoryBound = MissionFlowData::StoryBound;

// The icon lies on the ground facing up.
constexpr float kIconTiltX = 270.f;  // degrees about the x axis

std::shared_ptr<Prefab> LoadTemplate(const char* path) {
    std::shared_ptr<Prefab> prefab = Resources::Load<Prefab>(path);
    if (!prefab)
        Log::Error(E_LogGroup::Quill, std::string("CitySiteManager::Init(): can't load the icon template ") +
                                          path + "; the sites that need it are not placed");
    return prefab;
}

bool IsStory(const CityMissionInfo& offer) {
    return offer.story() == StoryBound::Story;
}

}  // namespace

CitySiteManager::CitySiteManager() = default;
CitySiteManager::~CitySiteManager() = default;

void CitySiteManager::Init(SceneObject* cityRoot, MissionManager* missionManager) {
    IconTemplates templates;
    templates.special = LoadTemplate(kSpecialIconPath);
    templates.mission = LoadTemplate(kMissionIconPath);
    templates.storyMission = LoadTemplate(kStoryMissionIconPath);
    templates.bonus = LoadTemplate(kBonusIconPath);
    Init(cityRoot, missionManager, std::move(templates));
}

void CitySiteManager::Init(SceneObject* cityRoot, MissionManager* missionManager, IconTemplates templates) {
    m_Root = cityRoot;
    m_MissionManager = missionManager;
    m_SlotManager.Init(cityRoot);
    m_Templates = std::move(templates);
    m_Spawned.reserve(static_cast<size_t>(m_MaxOverallMissions) + 1);
}

// Only tidies the list. The counting methods skip null entries themselves, so their results are
// the same before and after.
void CitySiteManager::Prune() {
    m_Spawned.erase(std::remove_if(m_Spawned.begin(), m_Spawned.end(),
                                   [](const Ref<CitySiteIcon>& icon) { return icon.IsNull(); }),
                    m_Spawned.end());
}

int CitySiteManager::NumSites() const {
    return static_cast<int>(std::count_if(m_Spawned.begin(), m_Spawned.end(),
                                          [](const Ref<CitySiteIcon>& icon) { return !icon.IsNull(); }));
}

int CitySiteManager::NumStoryMissions() const {
    int count = 0;
    for (const Ref<CitySiteIcon>& icon : m_Spawned)
        if (const CitySiteIcon* placed = icon.Get())
            if (const CityMissionInfo* offer = placed->missionInfo(); offer != nullptr && IsStory(*offer))
                ++count;
    return count;
}

int CitySiteManager::NumGeneratedMissions() const {
    int count = 0;
    for (const Ref<CitySiteIcon>& icon : m_Spawned)
        if (const CitySiteIcon* placed = icon.Get())
            if (const CityMissionInfo* offer = placed->missionInfo(); offer != nullptr && !IsStory(*offer))
                ++count;
    return count;
}

bool CitySiteManager::CanAddStoryMission() const {
    return NumSites() < m_MaxOverallMissions && NumStoryMissions() < m_MaxStoryMissions;
}

// Both limits must hold: with 3 story offers and 2 generated ones the map has its 5 sites, so no
// generated offer is added although only 2 of 4 stand.
bool CitySiteManager::CanAddGeneratedMission() const {
    return NumSites() < m_MaxOverallMissions && NumGeneratedMissions() < m_MaxGeneratedMissions;
}

void CitySiteManager::SpawnAvailableMissions(int storyId, int playerXp) {
    if (m_MissionManager == nullptr) return;
    Prune();
    // Story offers have first claim on the places: on an empty map, 3 of them leave room for 2
    // generated ones. The placed flag is what ends the loop when the generator has no mission or
    // no slot is free; the counts would not change then, and the loop would run forever.
    for (bool placed = true; placed && CanAddStoryMission();) {
        std::unique_ptr<MissionManager::MissionData> data =
            m_MissionManager->GenerateMission(storyId, true, Difficulty::Normal);
        placed = data != nullptr &&
                 SpawnMission(std::make_unique<CityMissionInfo>(std::move(data)), storyId, playerXp, -1);
    }
    for (bool placed = true; placed && CanAddGeneratedMission();) {
        // The difficulty is worked out again for each offer, because the one just placed can
        // change the answer.
        std::unique_ptr<MissionManager::MissionData> data =
            m_MissionManager->GenerateMission(storyId, false, ComputeDifficulty());
        placed = data != nullptr &&
                 SpawnMission(std::make_unique<CityMissionInfo>(std::move(data)), storyId, playerXp, -1);
    }
}

void CitySiteManager::SpawnDailyRewardMission(int storyId, int playerXp) {
    if (m_MissionManager == nullptr || storyId <= 1) return;
    for (const Ref<CitySiteIcon>& icon : m_Spawned)
        if (const CitySiteIcon* placed = icon.Get())
            if (const CityMissionInfo* offer = placed->missionInfo();
                offer != nullptr && offer->story() == StoryBound::DailyReward)
                return;
    std::unique_ptr<MissionManager::MissionData> data =
        m_MissionManager->GenerateDailyRewardMission(storyId, false, ComputeDifficulty());
    if (data != nullptr)
        SpawnMission(std::make_unique<CityMissionInfo>(std::move(data)), storyId, playerXp, -1);
}

CitySiteSlot* CitySiteManager::GetSlotForHelicopter() {
    for (const Ref<CitySiteIcon>& icon : m_Spawned)
        if (const CitySiteIcon* placed = icon.Get())
            if (const CitySiteInfo* info = placed->siteInfo())
                if (const CitySiteSlot* slot = info->slot();
                    slot != nullptr && slot->m_Type == CitySiteSlot::Type::ChopperMission)
                    return nullptr;
    return m_SlotManager.OccupySiteSlot("", CitySiteSlotsManager::kAnyStoryId,
                                        CitySiteSlot::Type::ChopperMission);
}

void CitySiteManager::DestroySpawnedSite(CitySiteIcon* icon) {
    if (icon == nullptr) return;
    const auto found = std::find_if(m_Spawned.begin(), m_Spawned.end(),
                                    [icon](const Ref<CitySiteIcon>& placed) { return placed.Get() == icon; });
    if (found == m_Spawned.end()) return;
    m_Spawned.erase(found);
    // The generator call and the slot release both read the record, which the icon owns, so they
    // must run before the icon is destroyed.
    if (const CityMissionInfo* offer = icon->missionInfo(); offer != nullptr && m_MissionManager != nullptr)
        m_MissionManager->MissionRemovedFromActiveList(offer);
    if (const CitySiteInfo* info = icon->siteInfo()) m_SlotManager.FreeOccupiedSlot(info->slot());
    icon->PrepareForDestroy();
    icon->Owner().SetActive(false);
    Destroy(icon->Owner());
}

void CitySiteManager::Save(IDataFile& file) const {
    if (m_MissionManager == nullptr) return;
    int n = 1;
    for (const Ref<CitySiteIcon>& icon : m_Spawned) {
        const CitySiteIcon* placed = icon.Get();
        const CityMissionInfo* offer = placed != nullptr ? placed->missionInfo() : nullptr;
        // An offer whose slot object is gone has no uid to write, so it is left out of the
        // document.
        if (offer == nullptr || offer->slot() == nullptr) continue;
        const std::string prefix = "Icon" + std::to_string(n) + "_";
        file.SetInt(prefix, offer->slot()->m_UID);
        offer->Save(file, prefix, *m_MissionManager);
        // Counts written offers only: when the second of three icons is skipped, the third is
        // saved as Icon2_. CitySavedOffers::Read depends on this unbroken numbering.
        ++n;
    }
}

void CitySiteManager::Load(const IDataFile& file, int storyId, int playerXP, int /*version*/) {
    if (m_MissionManager == nullptr) return;
    Prune();
    // A copy is needed because DestroySpawnedSite erases from m_Spawned, which would invalidate a
    // loop running over it.
    const std::vector<Ref<CitySiteIcon>> placed = m_Spawned;
    for (const Ref<CitySiteIcon>& icon : placed)
        if (CitySiteIcon* site = icon.Get(); site != nullptr && site->missionInfo() != nullptr)
            DestroySpawnedSite(site);
    // The old offers had to go first: their slots would still be occupied, and Read would drop
    // saved offers naming them. Read also finishes judging all records before the first is placed,
    // which is why it tracks claimed slots itself.
    for (CitySavedOffers::SavedOffer& saved : CitySavedOffers::Read(file, *m_MissionManager, m_SlotManager))
        SpawnMission(std::move(saved.offer), storyId, playerXP, saved.slotUid);
}

CitySiteManager::Difficulty CitySiteManager::ComputeDifficulty() const {
    bool easy = false;
    bool normal = false;
    bool hard = false;
    for (const Ref<CitySiteIcon>& icon : m_Spawned) {
        const CitySiteIcon* placed = icon.Get();
        const CityMissionInfo* offer = placed != nullptr ? placed->missionInfo() : nullptr;
        // Story offers have no say here: with three Normal story offers and no generated one, the
        // answer is still Normal.
        if (offer == nullptr || IsStory(*offer)) continue;
        switch (offer->difficulty()) {
            case Difficulty::Easy:
                easy = true;
                break;
            case Difficulty::Normal:
                normal = true;
                break;
            case Difficulty::Hard:
                hard = true;
                break;
        }
    }
    // Starting from no generated offers, and with each placed at the difficulty answered, the
    // sequence is Normal, Hard, Easy, then Normal again.
    if (!normal) return Difficulty::Normal;
    if (!hard) return Difficulty::Hard;
    if (!easy) return Difficulty::Easy;
    return Difficulty::Normal;
}

// Takes the slot first, then makes the icon, and hands over the record last. Each failure after
// the slot is taken must free it, or it would stay occupied with no site on it. A refused offer is
// destroyed along with info. The site limits are not tested here; SpawnAvailableMissions checks
// them before each call.
bool CitySiteManager::SpawnMission(std::unique_ptr<CityMissionInfo> info, int storyId, int playerXP,
                                   int forcedSlotUid) {
    if (info == nullptr) return false;
    const StoryBound bound = info->story();
    if (bound == StoryBound::DailyReward || bound == StoryBound::ChopperMission) return false;
    // Loaded offers go through this too, using the XP passed in. Without level data the offer is
    // still placed, just without this step.
    if (const PlayerLevelData* levels = GameplayData::Instance().playerLevelData())
        info->AssignPlayerLevelInfo(levels->GetInfoByPlayerXp(playerXP));
    // A loaded offer returns to its saved slot by uid, bypassing the slot suggestion and the story
    // id, which only serve to find a slot for a new offer.
    CitySiteSlot* slot = forcedSlotUid >= 0 ? m_SlotManager.ForceOccupySiteSlot(forcedSlotUid)
                                            : m_SlotManager.OccupySiteSlot(info->slotSuggestion(), storyId,
                                                                           CitySiteSlot::Type::Normal);
    if (slot == nullptr) return false;
    const bool story = IsStory(*info);
    const Prefab* prefab = story ? m_Templates.storyMission.get() : m_Templates.mission.get();
    SceneObject* root = m_Root.Get();
    if (prefab == nullptr || root == nullptr) {
        Log::Error(E_LogGroup::Quill, std::string("CitySiteManager::SpawnMission(): no icon template ") +
                                          (story ? kStoryMissionIconPath : kMissionIconPath) +
                                          " for the offer '" + info->ToString() +
                                          "'; it is not placed and slot " + std::to_string(slot->m_UID) +
                                          " stays free");
        m_SlotManager.FreeOccupiedSlot(slot);
        return false;
    }
    // The icon takes the slot's position but becomes a child of the city root, not of the slot.
    SceneObject& made =
        Instantiate(*prefab, slot->GetPos(), Quaternion::Euler(kIconTiltX, 0.f, 0.f), &root->GetTransform());
    CitySiteIcon* icon = made.GetComponent<CitySiteIcon>();
    if (icon == nullptr) {
        Log::Error(E_LogGroup::Quill, std::string("CitySiteManager::SpawnMission(): the icon template ") +
                                          (story ? kStoryMissionIconPath : kMissionIconPath) +
                                          " has no CitySiteIcon; the offer is not placed and slot " +
                                          std::to_string(slot->m_UID) + " stays free");
        // The new object is not in m_Spawned yet, so DestroySpawnedSite would ignore it; it has to
        // be removed here.
        made.SetActive(false);
        Destroy(made);
        m_SlotManager.FreeOccupiedSlot(slot);
        return false;
    }
    // The slot must be set before Init, since info is null after the move and a story icon
    // receives the record during that call.
    info->set_slot(slot);
    // Moving the unique_ptr changes the owner, not the object's address, so this reference remains
    // valid after Init.
    CityMissionInfo& offer = *info;
    icon->Init(std::move(info));
    // Reached only once the icon holds the offer, so an offer refused above is not marked by this
    // method.
    offer.MarkAsUsed();
    m_Spawned.emplace_back(icon);
    return true;
}

}  // namespace game
