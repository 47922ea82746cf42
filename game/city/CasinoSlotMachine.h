#pragma once
// The casino's slot machine in the city scene, on the object "slot_machine" or one of its children:
// three reels of three symbol cells each ("slot_machine_SYMBOLS/A_01" .. "C_03", the "_02" cells
// forming the pay line), drawn from one 3 x 3 picture atlas, three blur strips ("X_BLUR_A" ..
// "X_BLUR_C"), the reels' animation on "slot_machine_SYMBOLS", the win lights on
// "slot_machine_blikacka", the casino camera's animation under "Casino_Camera_Helper", and a win and
// a lose sound on the machine's own audio source.
//
// A spin: the blur strips 0.12 s after the start, the final line 0.5 s later; on a win the lights
// when the reels' clip ends and the reward notification 0.5 s after that. The machine is busy until
// the end of its sound and, on a win, until the notification.

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "game/foundation/Engine.h"

namespace engine {
class Animation;
class AudioClip;
class AudioSource;
class MeshRenderer;
class RandomGenerator;
}  // namespace engine

namespace game {

class CasinoSlotMachine : public Component {
public:
    enum class Symbols : int {
        Small1 = 0,
        First = 0,
        Small2 = 1,
        Small3 = 2,
        Small4 = 3,
        Small5 = 4,
        Medium1 = 5,
        Medium2 = 6,
        Big1 = 7,
        Jackpot = 8,
        Last = 8,
    };
    static constexpr int kSymbolCount = 9;
    static constexpr int kReels = 3;
    static constexpr int kCellsPerReel = 3;
    static constexpr int kPayLine = 1;             // index of the pay-line cell on each reel
    static constexpr float kBlurDelay = 0.12f;     // seconds from the start to the blur strips
    static constexpr float kFinalLineDelay = 0.5f; // seconds from the blur strips to the final line
    static constexpr float kRevealDelay = 0.5f;    // seconds from the reels' clip end to the prize
    static constexpr float kTimeEpsilon = 0.00001f;

    // One symbol cell: showing a symbol sets the main texture offset of the cell's material.
    struct Slot {
        Ref<engine::MeshRenderer> m_Mesh;
        int m_Symbol = 0;  // what the cell shows now
        void SetSymbol(int symbol);
    };

    // The atlas offset of a symbol (x, y); (0, 0) outside 0..8. The values are 0.666 and 0.333 as
    // the atlas was laid out, not exact thirds.
    static Vector2 AtlasOffset(int symbol);

    // The pay line and neighbours that SetMachineState shows: cells[reel][index].
    using Line = std::array<std::array<int, kCellsPerReel>, kReels>;
    // The full reels for a pay line (left, centre, right).
    static Line LineFor(int left, int centre, int right);

    void Awake() override;
    void Update() override;

    // Starts a spin ending on three `symbol` when `win`, on a random losing line otherwise.
    void Spin(int symbol, bool win);
    bool IsBusy() const;
    // Stops everything and shows a random losing line (the casino closes).
    void Reset();
    // Sets the nine cells at once; a losing line is drawn at random, never three equal symbols.
    void SetMachineState(int symbol, bool win);
    void SetRandomMachineState();
    void SpinRandomSymbol(bool win);

    // The symbol a cell shows now.
    int Shown(int reel, int index) const { return Reel(reel)[index].m_Symbol; }
    bool BlurShown() const { return m_BlurShown; }
    // Seconds of the reels' clip: the clip of the reels' animation, else kDefaultReelsLength.
    float ReelsLength() const;

    // Handlers without arguments run when a won prize is due to be revealed.
    engine::Event<> m_RewardCallback;

    std::shared_ptr<engine::AudioClip> m_SpinWin;
    std::shared_ptr<engine::AudioClip> m_SpinLost;
    static constexpr float kDefaultReelsLength = 1.5f;  // seconds, when the scene has no reels' clip
    static constexpr float kDefaultSoundLength = 2.f;   // seconds, for a sound the scene lacks

    float m_BusyTime = 0.f;     // seconds of scene time
    float m_RewardTime = 0.f;   // seconds of scene time, 0 when no reveal is pending
    float m_WinAnimTime = 0.f;  // seconds of scene time, 0 when the lights wait for nothing
    bool m_CameraAnimationRun = false;

private:
    const std::array<Slot, kCellsPerReel>& Reel(int reel) const;
    std::array<Slot, kCellsPerReel>& Reel(int reel);
    void ShowBlur(bool shown);
    float SoundLength(const std::shared_ptr<engine::AudioClip>& clip) const;
    Routine SpinRoutine(int symbol, bool win);

    std::array<Slot, kCellsPerReel> m_LeftSlots{};
    std::array<Slot, kCellsPerReel> m_CenterSlots{};
    std::array<Slot, kCellsPerReel> m_RightSlots{};
    std::array<Ref<SceneObject>, kReels> m_BlurSlots{};
    Ref<engine::Animation> m_SlotMachineAnim;
    Ref<engine::Animation> m_WinAnim;
    Ref<engine::Animation> m_CameraAnim;
    Ref<engine::AudioSource> m_Audio;
    bool m_BlurShown = false;
};

}  // namespace game
