/*
 * Replaces the loop of the button contest with a timed one and leaves the other phases to the base
 * class. Every loop update judges a key press, moves the pattern clock on, charges for missed
 * beats and settles a finished pattern, then hands the clamped balance to the base loop, which
 * blends the clips and decides the winner. StartPattern must run before beats are judged, as it
 * sizes the rating and passed lists to the rhythm's beats.
 */
#include "game/characters/AnimStateContestZombieRhythm.h"

#include <algorithm>

#include "game/characters/AgentHuman.h"
#include "game/core/MusicManager.h"

namespace game {
namespace {

constexpr float kMinRating = 0.1f;
constexpr float kGoodMean = 0.5f;
constexpr float kGoodPatternBonus = 0.2f;
constexpr float kAllHitBonus = 0.1f;

}  // namespace

const ComponentEnemy::RhythmDef* AnimStateContestZombieRhythm::Rhythm() const {
    const ComponentEnemy* enemy = EnemyComponent.Get();
    return enemy != nullptr && !enemy->ContestRhythm.empty() ? &enemy->ContestRhythm.front() : nullptr;
}

// The longer of the sound and the latest beat end, so no beat is cut off: a 4 s sound with a 0.5 s
// beat starting at 3.8 s gives 4.3 s.
float AnimStateContestZombieRhythm::PatternLength() const {
    const ComponentEnemy::RhythmDef* rhythm = Rhythm();
    if (rhythm == nullptr) return 0.f;
    float length = rhythm->Pattern != nullptr ? rhythm->Pattern->Length() : 0.f;
    for (const ComponentEnemy::BeatDef& beat : rhythm->Beats)
        length = std::max(length, beat.BeatStart + beat.BeatLength);
    return length;
}

void AnimStateContestZombieRhythm::StartPattern() {
    PatternTime = 0.f;
    const ComponentEnemy::RhythmDef* rhythm = Rhythm();
    const size_t beats = rhythm != nullptr ? rhythm->Beats.size() : 0;
    BeatRatings.assign(beats, 0.f);
    BeatPassed.assign(beats, false);
    if (rhythm != nullptr && rhythm->Pattern != nullptr) Agent().SoundPlay(rhythm->Pattern);
}

// The base version is not called because it would open the HUD's button contest; its cross-fade
// and speech are repeated here instead.
void AnimStateContestZombieRhythm::InitializeLoop() {
    State = E_State::Loop;
    CrossFade(animBase, 0.1f, PlayMode::StopSameLayer);
    if (SpeechLoop != nullptr) Agent().PlayLoopedSound(SpeechLoop, 0.f, 1000.f, 0.1f, 0.1f);
    if (MusicManager* music = MusicManager::Instance()) music->FadeOutMusic(MusicFadeOut);
    StartPattern();
}

void AnimStateContestZombieRhythm::OnButtonHit() {
    const ComponentEnemy::RhythmDef* rhythm = Rhythm();
    if (State != E_State::Loop || rhythm == nullptr) return;
    for (size_t i = 0; i < rhythm->Beats.size() && i < BeatRatings.size(); ++i) {
        const ComponentEnemy::BeatDef& beat = rhythm->Beats[i];
        const float lateness = PatternTime - beat.BeatStart;
        if (lateness < 0.f || lateness > beat.BeatLength || beat.BeatLength <= 0.f) continue;
        // A press 0.1 s into a 0.4 s beat rates 0.75, and with a 0.02 s frame the balance falls by
        // 0.015. An early press matches no beat and costs nothing.
        const float rating = std::max(kMinRating, 1.f - lateness / beat.BeatLength);
        // Pressing again within a beat cannot worsen its rating.
        BeatRatings[i] = std::max(BeatRatings[i], rating);
        ContestBalance -= rating * Time::DeltaTime();
        return;
    }
}

void AnimStateContestZombieRhythm::UpdateLoop() {
    if (State == E_State::Loop && Input::GetKeyDown(KeyCode::F)) OnButtonHit();
    const ComponentEnemy::RhythmDef* rhythm = Rhythm();
    if (rhythm != nullptr && !rhythm->Beats.empty()) {
        PatternTime += Time::DeltaTime();
        const size_t beats = rhythm->Beats.size();
        const bool patternEnd = PatternTime >= PatternLength();
        for (size_t i = 0; i < beats; ++i) {
            const ComponentEnemy::BeatDef& beat = rhythm->Beats[i];
            // At the pattern's end every beat is over, even one ending exactly there.
            if (BeatPassed[i] || (!patternEnd && PatternTime <= beat.BeatStart + beat.BeatLength)) continue;
            BeatPassed[i] = true;
            // With 4 beats a miss costs 1/12, so a pattern missed entirely moves the balance a
            // third of the way to the zombie's win.
            if (BeatRatings[i] <= 0.f) ContestBalance += 1.f / (3.f * static_cast<float>(beats));
        }
        if (patternEnd) {
            float sum = 0.f;
            bool allHit = true;
            for (float rating : BeatRatings) {
                sum += rating;
                allHit = allHit && rating > 0.f;
            }
            // Ratings of 0.9, 0.8, 0.7 and 0 have a mean of 0.6 and earn this bonus, but the
            // missed beat forfeits the next one.
            if (sum / static_cast<float>(beats) > kGoodMean) ContestBalance -= kGoodPatternBonus;
            if (allHit) ContestBalance -= kAllHitBonus;
            StartPattern();
        }
    }
    ContestBalance = std::clamp(ContestBalance, -1.f, 1.f);
    AnimStateContestZombieButtons::UpdateLoop();
}

void AnimStateContestZombieRhythm::Finish(bool enableCollisions, bool callRelease) {
    // Finish can be called again by the death that follows a loss; testing State before the base
    // sets it to End keeps the music from being restarted.
    if (State != E_State::End)
        if (MusicManager* music = MusicManager::Instance()) music->PlayDefaultMusic();
    AnimStateContestZombieButtons::Finish(enableCollisions, callRelease);
}

}  // namespace game
