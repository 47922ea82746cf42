#pragma once
// A grab contest played to a rhythm instead of the HUD's buttons: the zombie's first rhythm
// definition loops a pattern of beats, and the player presses (OnButtonHit, or the F key) in time.
// A press within a beat rates it 1 - lateness / beat length (at least 0.1) and lowers the balance by
// rating x frame time; a beat that passes unpressed raises it by 1 / (3 x beats); at the end of each
// pattern a mean rating above 0.5 lowers it by 0.2, and all beats hit by a further 0.1. The music
// fades out when the contest starts and the default music returns when it ends. Phases, clips,
// facts and damage are those of the button contest.

#include <vector>

#include "game/ai/ComponentEnemy.h"
#include "game/characters/AnimStateContestZombieButtons.h"

namespace game {

class AnimStateContestZombieRhythm : public AnimStateContestZombieButtons {
public:
    static constexpr float MusicFadeOut = 1.5f;  // seconds

    using AnimStateContestZombieButtons::AnimStateContestZombieButtons;
    std::string_view Name() const override { return "AnimStateContestZombieRhythm"; }

    void InitializeLoop() override;
    void UpdateLoop() override;
    void Finish(bool enableCollisions, bool callRelease) override;
    // A press of the player.
    void OnButtonHit();
    using AnimStateContestZombieButtons::OnButtonHit;

    float PatternTime = 0.f;         // seconds into the current pattern
    std::vector<float> BeatRatings;  // per beat of the pattern: 0 not hit yet
    std::vector<bool> BeatPassed;    // per beat: its window is over

private:
    void StartPattern();
    float PatternLength() const;
    const ComponentEnemy::RhythmDef* Rhythm() const;
};

}  // namespace game
