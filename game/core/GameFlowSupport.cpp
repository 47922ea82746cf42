/*
 * Picks one gameplay variant for the run and then drives spawning and the end of the mission for
 * it. Awake decides first: it compares the run's mission type with this root's and settles which
 * child stays on, leaving it in m_ActualGameplay. Start builds on that choice to find the spawn
 * settings and to create the spawn manager, which Update then advances. The script actions are
 * thin calls into shared instances (spawn manager, pickup manager, HUD, mission) and do nothing
 * while the instance they need does not exist.
 */
#include "game/core/GameFlowSupport.h"

#include "game/ai/EnemySettings.h"
#include "game/ai/SpawnManager.h"
#include "game/ai/SpawnPointEnemy.h"
#include "game/core/Game.h"
#include "game/core/GameplayData.h"
#include "game/core/Mission.h"
#include "game/core/NESActionAttribute.h"
#include "game/core/PickupManager.h"
#include "game/foundation/SceneObjectUtils.h"
#include "game/hud/GuiHUD.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace game {
namespace {

// The texts that stand for the mission types by name. Defined above s_type because objects of one
// source file are constructed in order, and s_type registers the MissionType field.
const EnumType<E_MissionType> s_missionType("E_MissionType",
                                            {{"KillZombies", E_MissionType::KillZombies},
                                             {"TimeDefense", E_MissionType::TimeDefense},
                                             {"ProtectObjects", E_MissionType::ProtectObjects},
                                             {"CarryResources", E_MissionType::CarryResources},
                                             {"None", E_MissionType::None}});

const auto s_type = ComponentType<GameFlowSupport>("GameFlowSupport")
                        .Field("MissionType", &GameFlowSupport::MissionType)
                        .Method("StartSpawning", &GameFlowSupport::StartSpawning)
                        .Method("StopSpawning", &GameFlowSupport::StopSpawning)
                        .Method("ChangeSpawnSettings", &GameFlowSupport::ChangeSpawnSettings)
                        .Method("SpawnBoss", &GameFlowSupport::SpawnBoss)
                        .Method("SetGameplayType", &GameFlowSupport::SetGameplayType)
                        .Method("ShowTutorial", &GameFlowSupport::ShowTutorial)
                        .Method("HideTutorial", &GameFlowSupport::HideTutorial)
                        .Method("DisableHudControlsTutorial", &GameFlowSupport::DisableHudControlsTutorial)
                        .Method("RegisterRadarObject", &GameFlowSupport::RegisterRadarObject)
                        .Method("UnregisterRadarObject", &GameFlowSupport::UnregisterRadarObject)
                        .Method("EndMissionSuccess", &GameFlowSupport::EndMissionSuccess)
                        .Method("EndMissionFail", &GameFlowSupport::EndMissionFail);

// The second name and the getter tie the action to its list of argument values, here s_SpawnTypes.
// SetGameplayType and ShowTutorial are declared the same way with their own lists.
const auto& s_startSpawning =
    NESActionAttribute::Declare<GameFlowSupport>("StartSpawning", "GetSpawnTypes", &GameFlowSupport::GetSpawnTypes);
const auto& s_stopSpawning = NESActionAttribute::Declare<GameFlowSupport>("StopSpawning");
const auto& s_changeSpawnSettings = NESActionAttribute::Declare<GameFlowSupport>("ChangeSpawnSettings");
const auto& s_spawnBoss = NESActionAttribute::Declare<GameFlowSupport>("SpawnBoss");
const auto& s_setGameplayType = NESActionAttribute::Declare<GameFlowSupport>(
    "SetGameplayType", "GetAvailableNames", &GameFlowSupport::GetAvailableNames);
const auto& s_showTutorial = NESActionAttribute::Declare<GameFlowSupport>("ShowTutorial", "GetTutorialTypes",
                                                                          &GameFlowSupport::GetTutorialTypes);
const auto& s_hideTutorial = NESActionAttribute::Declare<GameFlowSupport>("HideTutorial");
const auto& s_disableControls = NESActionAttribute::Declare<GameFlowSupport>("DisableHudControlsTutorial");
const auto& s_registerRadar = NESActionAttribute::Declare<GameFlowSupport>("RegisterRadarObject");
const auto& s_unregisterRadar = NESActionAttribute::Declare<GameFlowSupport>("UnregisterRadarObject");
const auto& s_endSuccess = NESActionAttribute::Declare<GameFlowSupport>("EndMissionSuccess");
const auto& s_endFail = NESActionAttribute::Declare<GameFlowSupport>("EndMissionFail");

// Whether `root` plays in place of the mission type `wanted` that no root of the level plays: a
// level booted in place of the main menu (not started by the city map or the demo menu) always plays
// a mission, its first root's when it has none of the run's type. Every root of the level exists when
// the roots wake.
bool StandsInForAMissingType(const GameFlowSupport& root, E_MissionType wanted) {
    const std::vector<GameFlowSupport*> roots = engine::FindObjectsOfType<GameFlowSupport>(true);
    for (const GameFlowSupport* other : roots)
        if (other->MissionType == wanted) return false;
    // At most one root can pass this test, the first in the list, so two roots never both claim to
    // stand in. Example: the run wants TimeDefense and the level holds a KillZombies root, then a
    // CarryResources root; only the KillZombies one gets true.
    return !roots.empty() && roots.front() == &root;
}

// Only `chosen` (among the root's direct children) stays on, with all its descendants.
void KeepOnly(Transform& root, std::string_view chosen) {
    // The whole name must match. When no child is called `chosen`, all of them go off.
    for (Transform* child : root.Children()) child->Owner().SetActiveRecursively(child->Owner().Name() == chosen);
}

}  // namespace

const std::vector<std::string> GameFlowSupport::s_GameflowTypes{"static", "run"};
const std::vector<std::string> GameFlowSupport::s_SpawnTypes{"weak", "normal", "intensive", "static defense"};
const std::vector<std::string> GameFlowSupport::s_TutorialTypes{"tutorial1", "tutorial2", "tutorial3", "tutorial4"};

void GameFlowSupport::Awake() {
    Game* game = Game::Instance();
    // Without a Game the root behaves as in a KillZombies run, and the empty subtype below then
    // leads to the random draw.
    E_MissionType missionType = game != nullptr ? game->MissionType : E_MissionType::KillZombies;
    // The cheap flags come first, so the level is searched for other roots only in a standalone
    // mission whose type the level may pick.
    if (missionType != MissionType && game != nullptr && game->StandaloneMission && game->LevelPicksMissionType &&
        StandsInForAMissingType(*this, missionType)) {
        PlatformLog::Info("GameFlowSupport::Awake() ... the level has no " + std::string(E_MissionTypeName(missionType)) +
                          " mission; '" + FullName() + "' plays its own");
        // Written back to the run so that roots waking later, and other readers of Game, see the
        // type really played. The local copy has to follow, or the next test would switch this
        // root off.
        game->MissionType = MissionType;
        missionType = MissionType;
    }
    // m_ActualGameplay stays null on a root that goes off here.
    if (missionType != MissionType) {
        Owner().SetActiveRecursively(false);
    } else {
        m_ActualGameplay = nullptr;
        Transform& root = GetTransform();
        const std::string subtype = game != nullptr ? game->MissionSubtype : std::string();
        if (!subtype.empty()) {
            // The loop runs to the end without a break, so it remembers the last child with that
            // name.
            for (Transform* child : root.Children())
                if (child->Owner().Name() == subtype) m_ActualGameplay = &child->Owner();
            // Every other child goes off, even when none is named so: variants must never run together.
            KeepOnly(root, subtype);
        }
        // Reached with null when the run names no subtype or when no child bears its name. In the
        // second case all children are off by now, and the later KeepOnly switches the drawn one
        // on again.
        if (m_ActualGameplay.IsNull()) {
            std::vector<std::string> names;
            for (Transform* child : root.Children()) {
                const std::string& name = child->Owner().Name();
                // A case-sensitive search anywhere in the name. Children "WaveA", "HeliRide",
                // "StoryIntro" and "WaveB" leave "WaveA" and "WaveB" to draw from.
                if (name.find("Story") == std::string::npos && name.find("Heli") == std::string::npos)
                    names.push_back(name);
            }
            // The result serves as an index, so the upper bound must stay exclusive: two names
            // give 0 or 1. With an empty list the drawn number is ignored.
            const int drawn = Random::Range(0, static_cast<int>(names.size()));
            if (!names.empty()) {
                const std::string chosen = names[static_cast<size_t>(drawn)];
                // The draw gave a name, not an object, so the child is looked up again by that
                // name.
                for (Transform* child : root.Children())
                    if (child->Owner().Name() == chosen) m_ActualGameplay = &child->Owner();
                KeepOnly(root, chosen);
            }
        }
        // Still null when there are no children, or when the subtype matched nothing and all names
        // hold "Story" or "Heli".
        if (!m_ActualGameplay.IsNull())
            PlatformLog::Info("Enabled GamePlay: " + m_ActualGameplay->Name());
        else
            PlatformLog::Warning("Can't enable any GamePlay hierarchy!!!");
    }
    // Stands outside the branches so that a root of another mission type does it too.
    if (game != nullptr) game->EnemyAutoSpawn = false;
}

void GameFlowSupport::Start() {
    // Besides pacing the spawns, this pointer records that Start has run: StartSpawning and
    // OnDestroy both test it.
    m_SpawnDirector = std::make_unique<SpawnDirector>();
    m_SpawnSettings = m_ActualGameplay.IsNull() ? nullptr : m_ActualGameplay->GetComponent<SpawnSettings>();
    // The variant's own settings win; the search from this object upward is only the fallback.
    if (m_SpawnSettings.IsNull()) m_SpawnSettings = SceneObjectUtils::GetFirstComponentUpward<SpawnSettings>(&Owner());
    if (SpawnSettings* settings = m_SpawnSettings.Get()) {
        // The manager is created before the settings send it their data. Setting 0 is the starting
        // one, and ChangeSpawnSettings can replace it later.
        settings->CreateSpawnManager();
        settings->SendSpawnDataToSpawnManager(0);
    } else {
        SpawnSettings::CreateSpawnManagerWithDefaultData();
    }
}

void GameFlowSupport::Update() {
    if (SpawnManager* manager = SpawnManager::Instance()) manager->Update(Time::DeltaTime());
}

void GameFlowSupport::OnDestroy() {
    // A root whose Start never ran has no director and leaves the manager alone, since another
    // root may have created it. The manager goes here, while the director it was given a plain
    // pointer to is still alive; members are freed only after this call.
    if (m_SpawnDirector != nullptr) SpawnManager::DestroyInstance();
}

void GameFlowSupport::StartSpawning(const std::string& type) {
    SpawnManager* manager = SpawnManager::Instance();
    // Before Start there is no director, so an action fired that early has no effect.
    if (manager == nullptr || m_SpawnDirector == nullptr) return;
    SpawnManager::SpawnData data;
    // The count last given to SetEnemySpawnCount, or 0 when no objective set one. It is read now,
    // so a later change takes effect only at the next StartSpawning.
    data.m_EnemiesLimit = m_EnemySpawnCount;
    // Only lent: the unique_ptr here keeps ownership, so the director must not be replaced while
    // the manager may use it.
    data.m_Director = m_SpawnDirector.get();
    m_SpawnDirector->SetIntensity(type == "weak" || type == "normal" ? SpawnDirector::GameplayIntensity::Normal
                                                                     : SpawnDirector::GameplayIntensity::Intensive);
    // The stop comes first so that a repeated StartSpawning replaces the running spawn instead of
    // adding to it.
    manager->StopSpawning();
    manager->StartSpawning(data);
}

void GameFlowSupport::StopSpawning() {
    if (SpawnManager* manager = SpawnManager::Instance()) manager->StopSpawning();
}

void GameFlowSupport::ChangeSpawnSettings(int index) {
    // A level running on the default spawn data has no settings to choose from, so the action has
    // no effect there.
    if (SpawnSettings* settings = m_SpawnSettings.Get()) settings->SendSpawnDataToSpawnManager(index);
}

void GameFlowSupport::SpawnBoss(SceneObject* spawnPoint) {
    if (spawnPoint == nullptr) return;
    SpawnPointEnemy* point = spawnPoint->GetComponent<SpawnPointEnemy>();
    // The boss comes only to players of its rank or above; without its settings it does not come.
    const EnemySettings* settings = GameplayData::Instance().enemySettings();
    // Missing settings and a missing Boss1 entry both end as null here, so the one test below
    // covers both.
    const EnemySettings::Info* boss = settings != nullptr ? settings->GetEnemyInfo(E_AgentType::Boss1) : nullptr;
    const Game* game = Game::Instance();
    // With sincePlayerRank 5, a player of rank 4 gets no boss and one of rank 5 does.
    if (boss == nullptr || game == nullptr || game->PlayerPersistentInfo().rank() < boss->sincePlayerRank) return;
    if (SpawnManager* manager = SpawnManager::Instance()) manager->SpawnEnemy(E_AgentType::Boss1, point);
}

void GameFlowSupport::SetGameplayType(const std::string& type) {
    PickupManager* pickups = PickupManager::Instance();
    if (pickups == nullptr) return;
    // Compared exactly, including case; the two texts are those in s_GameflowTypes.
    if (type == "static")
        pickups->SetCollectAutomatically(true);
    else if (type == "run")
        pickups->SetCollectAutomatically(false);
}

void GameFlowSupport::ShowTutorial(const std::string& type) {
    // The HUD is given numbers from 0 while the names count from 1, so "tutorial3" becomes 2. A
    // new entry in s_TutorialTypes needs its own branch here, or it shows tutorial 0.
    int index = 0;
    if (type == "tutorial2")
        index = 1;
    else if (type == "tutorial3")
        index = 2;
    else if (type == "tutorial4")
        index = 3;
    if (GuiHUD* hud = GuiHUD::Instance()) hud->ShowTutorial(index, true);
}

void GameFlowSupport::HideTutorial() {
    if (GuiHUD* hud = GuiHUD::Instance()) hud->HideTutorials();
}

void GameFlowSupport::DisableHudControlsTutorial(bool disable) {
    // The action says disable and the HUD call says enable, hence the negation: true from the
    // script passes false.
    if (GuiHUD* hud = GuiHUD::Instance()) hud->EnableControlsTutorial(!disable);
}

void GameFlowSupport::RegisterRadarObject(SceneObject* object) {
    // UnregisterRadarObject names the same Target type; keep the two equal so that both speak of
    // the same kind of entry.
    if (GuiHUD* hud = GuiHUD::Instance()) hud->RegisterRadarObject(object, GuiHUD::E_RadarObjectType::Target);
}

void GameFlowSupport::UnregisterRadarObject(SceneObject* object) {
    if (GuiHUD* hud = GuiHUD::Instance()) hud->UnregisterRadarObject(object, GuiHUD::E_RadarObjectType::Target);
}

void GameFlowSupport::EndMissionSuccess() {
    // The first argument is the outcome: true here, false in EndMissionFail.
    if (Mission* mission = Mission::Instance()) mission->EndOfMission(true, nullptr);
}

void GameFlowSupport::EndMissionFail() {
    if (Mission* mission = Mission::Instance()) mission->EndOfMission(false, nullptr);
}

}  // namespace game
