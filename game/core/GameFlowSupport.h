#pragma once
// The root of one mission type's gameplay variants. When created it keeps only the variant that
// fits the mission chosen on the city map: a root of another type switches its whole hierarchy
// off; otherwise the direct child named as the mission subtype stays on (the last of equal names
// wins), else one child drawn at random among those whose name contains neither "Story" nor
// "Heli", and every other child goes off. Automatic enemy spawning of the run is switched off in
// every case. On its first frame it creates the spawn director and the level's spawn manager (from
// the chosen variant's SpawnSettings, else the first found upward, else the default data), advances
// the manager each frame and destroys it with itself. Its actions drive spawning, tutorials, radar
// targets and the end of the mission from the level script.
//
// Level data: {"type": "GameFlowSupport", "fields": {"MissionType": "KillZombies"}}.

#include <memory>
#include <string>
#include <vector>

#include "game/ai/SpawnDirector.h"
#include "game/ai/SpawnSettings.h"
#include "game/city/E_MissionType.h"
#include "game/foundation/Engine.h"

namespace game {

class GameFlowSupport : public Component {
public:
    enum class GameplayType { Static = 0, Run = 1 };

    static const std::vector<std::string> s_GameflowTypes;  // "static", "run"
    static const std::vector<std::string> s_SpawnTypes;     // "weak", "normal", "intensive", "static defense"
    static const std::vector<std::string> s_TutorialTypes;  // "tutorial1" .. "tutorial4"

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // ----- Actions of the level script -----
    // "weak" and "normal" pace the director Normal, anything else Intensive; the spawn manager is
    // stopped and started again with the enemy limit.
    void StartSpawning(const std::string& type);
    void StopSpawning();
    // The spawn settings' setting `index` goes to the spawn manager; nothing without settings.
    void ChangeSpawnSettings(int index);
    // One Boss1 at the object's SpawnPointEnemy; nothing without an object.
    void SpawnBoss(SceneObject* spawnPoint);
    // "static": the pickup manager's CollectAutomatically on; "run": off; other values, or a level
    // without a pickup manager, change nothing.
    void SetGameplayType(const std::string& type);
    // HUD tutorial 1, 2, 3 for "tutorial2", "tutorial3", "tutorial4"; 0 for anything else.
    void ShowTutorial(const std::string& type);
    void HideTutorial();
    void DisableHudControlsTutorial(bool disable);
    void RegisterRadarObject(SceneObject* object);
    void UnregisterRadarObject(SceneObject* object);
    void EndMissionSuccess();
    void EndMissionFail();

    // Called by objectives before spawning starts.
    void SetEnemySpawnCount(int count) { m_EnemySpawnCount = count; }
    std::vector<std::string> GetAvailableNames() const { return s_GameflowTypes; }
    std::vector<std::string> GetSpawnTypes() const { return s_SpawnTypes; }
    std::vector<std::string> GetTutorialTypes() const { return s_TutorialTypes; }

    SceneObject* ActualGameplay() const { return m_ActualGameplay.Get(); }
    SpawnDirector* Director() const { return m_SpawnDirector.get(); }
    SpawnSettings* Settings() const { return m_SpawnSettings.Get(); }
    int EnemySpawnCount() const { return m_EnemySpawnCount; }

    E_MissionType MissionType = E_MissionType::KillZombies;

private:
    Ref<SceneObject> m_ActualGameplay;
    int m_EnemySpawnCount = 0;
    std::unique_ptr<SpawnDirector> m_SpawnDirector;
    Ref<SpawnSettings> m_SpawnSettings;
};

}  // namespace game
