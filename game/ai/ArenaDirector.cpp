/*
 * Runs the arena as a state machine stepped once per frame by Update, with waiting done by a
 * single shared one-second timer that the states start and then poll. StartNewWave hands a spawn
 * setting to the spawn manager and subscribes to its deaths; each death raises the kill count and
 * the score, and UpdateWave ends the wave once the count reaches the wave's size. The reward
 * states then pay out and lead through a pause to the next wave. Since there is one timer,
 * starting it for a new purpose drops whatever it was counting.
 */
#include "game/ai/ArenaDirector.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/ai/SpawnDirector.h"
#include "game/ai/SpawnManager.h"
#include "game/ai/SpawnSettings.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"
#include "game/core/Game.h"
#include "game/core/GameplayData.h"
#include "game/foundation/Log.h"
#include "game/gui/TextDatabase.h"
#include "game/hud/GuiHUD.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace game {
namespace {

// The registered name has to match the string that StartTimer and UpdateTimer pass when they
// schedule and cancel the call.
const auto s_type =
    ComponentType<ArenaDirector>("ArenaDirector").Method("UpdateTimer", &ArenaDirector::UpdateTimer);

constexpr float kMoneySoundLockShare = 0.1f;       // of the money sound's length
// Keeps the rounded remaining time well within the range of int.
constexpr float kLongestCountdown = 10'000'000.f;  // seconds; the remaining time is clamped to it

PlayerPersistantInfo* Record() {
    Game* game = Game::Instance();
    return game != nullptr ? &game->PlayerPersistentInfo() : nullptr;
}

int PlayerRank() {
    const PlayerPersistantInfo* record = Record();
    return record != nullptr ? record->rank() : 0;
}

// Without a HUD nothing happens; without a text database an empty message is shown. The search for
// the next "%d" resumes behind the inserted number, so each placeholder is replaced once and the
// loop ends.
void Show(GuiHUD::E_MessageType type, int messageId, int argument, bool dontDisappearText) {
    GuiHUD* hud = GuiHUD::Instance();
    if (hud == nullptr) return;
    const TextDatabase* texts = TextDatabase::GetInstance();
    std::string text = texts != nullptr ? texts->Item(messageId) : std::string();
    const std::string value = std::to_string(argument);
    for (size_t at = text.find("%d"); at != std::string::npos; at = text.find("%d", at + value.size()))
        text.replace(at, 2, value);
    hud->ShowMessage(type, std::move(text), dontDisappearText,
                     dontDisappearText ? ArenaDirector::kStayingTextTime : ArenaDirector::kTextTime);
}

}  // namespace

// Init and the two warm-up states are passed once. The cycle closes from PauseBetweenWavesFinished
// to WaveStart, so later waves get no warm-up.
void ArenaDirector::States::NextState() {
    switch (m_State) {
        case State::Init:
            m_State = State::WarmupStart;
            break;
        case State::WarmupStart:
            m_State = State::WarmupInProgress;
            break;
        case State::WarmupInProgress:
            m_State = State::WaveStart;
            break;
        case State::WaveStart:
            m_State = State::WaveInProgress;
            break;
        case State::WaveInProgress:
            m_State = State::WaveFinished;
            break;
        case State::WaveFinished:
            m_State = State::WaveFinishedDelay;
            break;
        case State::WaveFinishedDelay:
            m_State = State::WaveFinishedDelay2;
            break;
        case State::WaveFinishedDelay2:
            m_State = State::PauseBetweenWaves;
            break;
        case State::PauseBetweenWaves:
            m_State = State::PauseBetweenWavesFinished;
            break;
        case State::PauseBetweenWavesFinished:
            m_State = State::WaveStart;
            break;
        default:
            Log::Warning(E_LogGroup::Quill, "ArenaDirector::States::NextState() ... Unknown state: " +
                                                std::to_string(static_cast<int32_t>(m_State)));
            break;
    }
}

ArenaDirector::ArenaDirector() = default;
ArenaDirector::~ArenaDirector() = default;

ArenaDirector* ArenaDirector::Instance() {
    return s_Instance.Get();
}

void ArenaDirector::ClearInstance() {
    s_Instance = nullptr;
}

// A SpawnSettings on this object takes precedence over one below it. The spawn director is made
// even when none is found, because OnDestroy takes its presence as the sign that Awake has run.
void ArenaDirector::Awake() {
    s_Instance = this;
    SpawnSettings* settings = GetComponent<SpawnSettings>();
    if (settings == nullptr) settings = GetComponentInChildren<SpawnSettings>();
    m_SpawnSettings = settings;
    if (settings != nullptr) {
        Log::Info(E_LogGroup::Quill, "Arena - Enabled GamePlay: " + settings->Owner().Name());
        settings->CreateSpawnManager();
    } else {
        Log::Warning(E_LogGroup::Quill, "Arena - Can't enable any GamePlay hierarchy!!!");
    }
    m_SpawnDirector = std::make_unique<SpawnDirector>();
    // With m_Timer at 0 a limit of -1 counts as complete, so the timer reads as finished until
    // StartTimer is first called.
    m_TimerLimit = -1.f;
}

void ArenaDirector::Start() {
    m_Wave = 0;
}

void ArenaDirector::OnDestroy() {
    // Comes before the spawn manager is destroyed, because removing the handler needs the
    // manager's event.
    DetachFromDeaths();
    CancelInvoke();
    if (m_SpawnDirector != nullptr) SpawnManager::DestroyInstance();
    // Cleared only if it still points here, so a director that has since taken over the instance
    // stays reachable.
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

int ArenaDirector::GetScore() const {
    return static_cast<int>(std::ceil(m_Score));
}

// With a modifier of 1.05 (difficulty part 1, rank part 0.05) a lost head adds 2.1 and a lost arm
// 1.05. Other body parts add nothing.
void ArenaDirector::OnAgentHit(AgentHuman* /*agent*/, E_BodyPart bodyPart, bool bodyPartRemoved) {
    if (!bodyPartRemoved) return;
    switch (bodyPart) {
        case E_BodyPart::Body:
            AddScore(ScoreModifier() * ENEMY_BODY_DESTROYED_BONUS);
            break;
        case E_BodyPart::Head:
            AddScore(ScoreModifier() * ENEMY_HEAD_DESTROYED_BONUS);
            break;
        case E_BodyPart::LeftArm:
        case E_BodyPart::RightArm:
            AddScore(ScoreModifier() * ENEMY_ARM_DESTROYED_BONUS);
            break;
        case E_BodyPart::LeftLeg:
        case E_BodyPart::RightLeg:
            AddScore(ScoreModifier() * ENEMY_LEG_DESTROYED_BONUS);
            break;
    }
}

void ArenaDirector::AddScore(float addValue) {
    // The fraction is kept here and rounded only when read: 2.1 shows as 3, and another 2.1 makes
    // 4.2, shown as 5. Adding up rounded values would inflate the score.
    m_Score += addValue;
    if (GuiHUD* hud = GuiHUD::Instance()) hud->SetArenaScore(GetScore());
    if (Game* game = Game::Instance()) game->MissionResultData.ArenaScore = GetScore();
}

void ArenaDirector::ResetScore() {
    m_Score = 0.f;
    if (GuiHUD* hud = GuiHUD::Instance()) hud->SetArenaScore(0);
}

void ArenaDirector::OnEnemyDeath(AgentHuman* /*enemy*/) {
    ++m_WaveKilledEnemies;
    AddScore(ScoreModifier() * ENEMY_KILLED_SCORE_BONUS);
    m_KilledCounterUpdated = true;
}

void ArenaDirector::ShowText(int messageId, int argument, bool dontDisappearText) {
    Show(GuiHUD::E_MessageType::Objective, messageId, argument, dontDisappearText);
}

void ArenaDirector::ShowTextSmall(int messageId, int argument, bool dontDisappearText) {
    Show(GuiHUD::E_MessageType::SecondObjective, messageId, argument, dontDisappearText);
}

// The old repeat is cancelled first, otherwise two would run and the time would count twice as
// fast. A limit of 15 with a text shows 15 at once, then 14 after one second, down to 0. Counting
// in whole seconds means a fractional limit ends at the next full one.
void ArenaDirector::StartTimer(float seconds, int textId) {
    CancelInvoke("UpdateTimer");
    m_Timer = 0.f;
    m_TimerLimit = seconds;
    m_TimerTextId = textId;
    InvokeRepeating("UpdateTimer", 1.f, 1.f);
    if (textId > 0) ShowText(textId, static_cast<int>(std::lround(seconds)), false);
}

void ArenaDirector::UpdateTimer() {
    m_Timer += 1.f;
    const float remaining = std::clamp(m_TimerLimit - m_Timer, 0.f, kLongestCountdown);
    if (m_TimerTextId > 0) ShowText(m_TimerTextId, static_cast<int>(std::lround(remaining)), false);
    // The repeat stops itself here, but m_Timer and m_TimerLimit keep their values, so
    // IsTimerComplete stays true until the next StartTimer. The HUD counter is hidden too; during
    // a wave Update shows it again once it sees the completed timer.
    if (m_Timer >= m_TimerLimit) {
        CancelInvoke("UpdateTimer");
        if (GuiHUD* hud = GuiHUD::Instance()) hud->ShowCounter(false);
    }
}

void ArenaDirector::Update() {
    const float deltaTime = Time::DeltaTime();
    // The manager goes first, so kills it reports during its update are already counted when the
    // wave is checked below.
    if (SpawnManager* manager = SpawnManager::Instance()) manager->Update(deltaTime);
    switch (m_States.actualState()) {
        case State::Init:
            // Everything waits for the player to exist. Stronger-wave progress is reset here,
            // before the first wave raises it.
            if (Player::Instance() != nullptr) {
                m_States.NextState();
                GameplayData::Instance().ResetStrongerWave();
            }
            break;
        case State::WarmupStart:
            ShowText(kTextWarmup, PlayerRank(), false);
            ShowTextSmall(kTextWarmupSmall, 0, false);
            // States that start a timer advance in the same frame; staying in one would restart
            // the timer every frame and it would never finish.
            StartTimer(WARMUP_TIME, -1);
            m_States.NextState();
            break;
        case State::WarmupInProgress:
            if (IsTimerComplete()) {
                m_States.NextState();
                // Drops any score collected during the warm-up.
                ResetScore();
            }
            break;
        case State::WaveStart:
            StartNewWave();
            StartTimer(WARMUP_TIME, -1);
            m_WaveInProgressTimerComplete = false;
            m_States.NextState();
            break;
        case State::WaveInProgress:
            // The flag limits this to once per wave: the kill counter and score appear about four
            // seconds after the wave starts, when the timer started in WaveStart runs out.
            if (!m_WaveInProgressTimerComplete && IsTimerComplete()) {
                m_WaveInProgressTimerComplete = true;
                if (GuiHUD* hud = GuiHUD::Instance()) {
                    hud->ShowCounter(true);
                    hud->ShowArenaScore(true);
                }
            }
            UpdateWave(deltaTime);
            break;
        case State::WaveFinished:
            StartTimer(WAVE_FINISHED_DELAY, -1);
            m_States.NextState();
            break;
        case State::WaveFinishedDelay:
            if (IsTimerComplete()) {
                // The bags are credited before AddWaveReward shows the matching message.
                if (PlayerPersistantInfo* record = Record()) record->AddMoneyBags(m_WaveMoneyBagsReward);
                if (ComponentPlayer* player = Player::Instance()) {
                    const auto& clip = player->SoundSetup.MoneyPicked;
                    if (AgentHuman* agent = player->Owner(); agent != nullptr && clip != nullptr)
                        agent->SoundUniquePlay(clip, clip->Length() * kMoneySoundLockShare, "Money");
                }
                AddWaveReward();
                StartTimer(WAVE_FINISHED_DELAY2, -1);
                m_States.NextState();
            }
            break;
        case State::WaveFinishedDelay2:
            if (IsTimerComplete()) {
                // The only timer here with a text, so the player sees a countdown from 15. With
                // the delays of 1 and 4 seconds before it and the extra second after it, about 21
                // seconds pass between two waves.
                StartTimer(PAUSE_BETWEEN_WAVES, kTextNextWave);
                m_States.NextState();
            }
            break;
        case State::PauseBetweenWaves:
            if (IsTimerComplete()) {
                StartTimer(1.f, -1);
                m_States.NextState();
            }
            break;
        case State::PauseBetweenWavesFinished:
            if (IsTimerComplete()) m_States.NextState();
            break;
        default:
            Log::Warning(E_LogGroup::Quill, "ArenaDirector::Update() ... Unknown state: " +
                                                std::to_string(static_cast<int32_t>(m_States.actualState())));
            break;
    }
}

int ArenaDirector::SpawnSettingsCount() const {
    const SpawnSettings* settings = m_SpawnSettings.Get();
    return settings != nullptr ? settings->SpawnSettingsCount() : 0;
}

// The setting comes from the number of waves already started, before it is raised. With 3
// settings, waves 1, 2 and 3 use indices 0, 1 and 2, and wave 4 returns to index 0 and is
// stronger.
void ArenaDirector::StartNewWave() {
    const int w = m_Wave;
    const int n = SpawnSettingsCount();
    // Without a setting there is nothing to take a wave's kinds from: the wave spawns nothing.
    const int index = n > 0 ? w % n : -1;
    m_SettingIndex = index;
    m_Wave = w + 1;
    if (Game* game = Game::Instance()) game->MissionResultData.ArenaWaves = m_Wave;
    m_WaveKilledEnemies = 0;
    m_WaveSize = ENEMIES_IN_WAVE;
    ShowText(kTextWaveStart, m_Wave, true);
    // The first wave and every return to the first setting (without settings only the first wave).
    if (n > 0 ? index == 0 : w == 0) {
        // The first wave also raises the difficulty, but without announcing it, as there is no
        // earlier wave to compare with.
        if (w > 0) ShowTextSmall(kTextStrongerWave, 0, true);
        IncreaseWaveDifficulty();
    }

    SpawnManager* manager = SpawnManager::Instance();
    const SpawnSettings* settings = m_SpawnSettings.Get();
    if (index < 0 || settings == nullptr || manager == nullptr) {
        // The flag is never cleared, so the warning appears once and not again for each later
        // wave.
        if (!m_NoSettingsLogged)
            Log::Warning(E_LogGroup::Quill,
                         "ArenaDirector::StartNewWave() ... no spawn settings or spawn manager; wave " +
                             std::to_string(m_Wave) + " spawns nothing");
        m_NoSettingsLogged = true;
    } else {
        SpawnManager::SpawnData data;
        data.m_EnemiesLimit = ENEMIES_IN_WAVE;
        // Only a plain pointer is passed on; this object keeps ownership of the spawn director.
        data.m_Director = m_SpawnDirector.get();
        std::vector<AgentHuman::ModData> mods;
        settings->FillAgentData(index, mods);
        data.m_Mods = std::move(mods);
        settings->SendSpawnDataToSpawnManager(index);
        m_SpawnDirector->SetIntensity(SpawnDirector::GameplayIntensity::Normal);
        // Subscribing before spawning starts means no kill of the new wave can be missed. Spawning
        // left over from the previous wave is stopped before the new data is started.
        AttachToDeaths();
        manager->StopSpawning();
        manager->StartSpawning(data);
    }

    if (GuiHUD* hud = GuiHUD::Instance()) hud->SetMissionType(E_MissionType::KillZombies);
    m_KilledCounterUpdated = true;
    // No real count at a wave's start equals -1, so the UpdateWave call below writes the full 25
    // to the HUD at once.
    m_ShownCounter = -1;
    UpdateWave(0.f);
}

void ArenaDirector::UpdateWave(float /*deltaTime*/) {
    if (!m_KilledCounterUpdated) return;
    const int left = m_WaveSize - m_WaveKilledEnemies;
    // The counter is written only when it changes: a steady frame sets no text.
    if (left != m_ShownCounter)
        if (GuiHUD* hud = GuiHUD::Instance()) hud->SetCounter(left);
    m_ShownCounter = left;
    if (left <= 0) {
        // Unsubscribing first keeps deaths after the last needed kill from adding score or
        // counting towards this wave.
        DetachFromDeaths();
        WaveFinished();
    }
}

// With a modifier of 1 a finished wave has brought 25 x 5 for the kills plus 100 here, 225 in all
// before severed parts.
void ArenaDirector::WaveFinished() {
    if (GuiHUD* hud = GuiHUD::Instance()) hud->ShowCounter(false);
    AddScore(ScoreModifier() * WAVE_COMPLETE_SCORE_BONUS);
    ShowText(kTextWaveFinished, m_Wave, true);
    m_States.NextState();
}

// The first call raises the bags from 5 to 6 and the difficulty part from 0.5 to 1, the second to
// 7 and 1.5. The rank part is set anew instead of added up, so a rank gained since the last call
// counts from here on: rank 10 gives 10 x 0.5 x 0.01 = 0.05.
void ArenaDirector::IncreaseWaveDifficulty() {
    GameplayData::Instance().SetStrongerWave();
    m_WaveMoneyBagsReward += DIFFICULTY_MONEY_BAGS_BONUS;
    m_ScoreDifficultyModifier += DIFFICULTY_SCORE_MODIFIER;
    m_ScoreRankModifier =
        static_cast<float>(PlayerRank()) * DIFFICULTY_SCORE_MODIFIER * PER_RANK_SCORE_MODIFIER;
}

// Chooses the message by the finished wave's place in the cycle of settings. With 3 settings, wave
// 3 shows the big reward, wave 6 gives the tickets, wave 9 shows the big reward again, and the
// waves between show the plain one. With one setting, wave 1 is kept plain by the w < 2 test, wave
// 2 gives the tickets and later waves show the big reward.
void ArenaDirector::AddWaveReward() {
    const int w = m_Wave;
    const int n = SpawnSettingsCount();
    const int money = m_WaveMoneyBagsReward * GameplayData::Instance().MoneyPerZombie();
    // Without settings every wave counts as a return to the first one (as with a single setting).
    const int period = n > 0 ? n : 1;
    if (w % period != 0 || w < 2) {
        ShowTextSmall(kTextReward, money, false);
    } else if (w / period == 2) {
        ShowTextSmall(kTextTickets, kRewardTickets, false);
        if (PlayerPersistantInfo* record = Record()) record->AddTicket(kRewardTickets);
    } else {
        ShowTextSmall(kTextBigReward, money * 4, false);
    }
}

// Can be called at every wave: a second subscription would count each kill twice and overwrite the
// token needed to remove the first.
void ArenaDirector::AttachToDeaths() {
    SpawnManager* manager = SpawnManager::Instance();
    if (manager == nullptr || m_AttachedToDeaths) return;
    // The handler holds a Ref and looks the director up at each death, so a call arriving after
    // the director is gone does nothing.
    const Ref<ArenaDirector> self(this);
    m_DeathToken = manager->OnEnemyDead.Add([self](AgentHuman* enemy) {
        if (ArenaDirector* live = self.Get()) live->OnEnemyDeath(enemy);
    });
    m_AttachedToDeaths = true;
}

void ArenaDirector::DetachFromDeaths() {
    if (!m_AttachedToDeaths) return;
    // If the manager no longer exists there is nothing to remove, and clearing the flag is enough
    // to allow a later attach.
    if (SpawnManager* manager = SpawnManager::Instance()) manager->OnEnemyDead.Remove(m_DeathToken);
    m_AttachedToDeaths = false;
}

}  // namespace game
