/*
 * Plays a spin whose result the caller has already decided: it draws no win or loss, only filler
 * symbols. Spin sets absolute end times and starts the animations, the sound and SpinRoutine,
 * which swaps the symbols behind the blur. Update then compares the clock with those times to
 * start the win lights and call the reward callback, while IsBusy reads them to tell whether a
 * spin is running. A time of 0 means nothing is pending, and Reset returns all of them to that
 * state.
 */
#include "game/city/CasinoSlotMachine.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {
namespace {

const auto s_type = ComponentType<CasinoSlotMachine>("CasinoSlotMachine")
                        .Field("m_SpinWin", &CasinoSlotMachine::m_SpinWin)
                        .Field("m_SpinLost", &CasinoSlotMachine::m_SpinLost)
                        .Method("Reset", &CasinoSlotMachine::Reset)
                        .Method("SetRandomMachineState", &CasinoSlotMachine::SetRandomMachineState);

constexpr const char* kReelsPath = "slot_machine_SYMBOLS";
constexpr const char* kWinLightsPath = "slot_machine_blikacka";
// Looked up in the whole scene, unlike the two paths above, which are relative to the machine's
// own transform.
constexpr const char* kCameraHelper = "Casino_Camera_Helper";
constexpr const char* kReelLetters[CasinoSlotMachine::kReels] = {"A", "B", "C"};

// Draws from the shared engine random source, so seeding the casino's own generator does not fix
// the filler symbols.
int RandomSymbol() {
    return engine::Random::Range(0, CasinoSlotMachine::kSymbolCount);
}

}  // namespace

// The symbol is recorded even when the cell has no mesh or material, so m_Symbol stays right
// without a picture.
void CasinoSlotMachine::Slot::SetSymbol(int symbol) {
    m_Symbol = symbol;
    engine::MeshRenderer* mesh = m_Mesh.Get();
    if (mesh == nullptr) return;
    if (const std::shared_ptr<engine::Material> material = mesh->GetMaterial()) material->SetMainTextureOffset(AtlasOffset(symbol));
}

// A table, not a formula, because the right column breaks the row order: symbol 6 has the vertical
// offset 0.333 and symbol 7 has 0.666. A symbol out of range gets (0, 0), the same picture as
// symbol 8.
Vector2 CasinoSlotMachine::AtlasOffset(int symbol) {
    // Column by column: the left column holds Small1..Small3, the middle Small4..Medium1, the right
    // Big1, Medium2 and Jackpot from the top.
    static constexpr float kOffsets[kSymbolCount][2] = {
        {-0.666f, 0.666f}, {-0.666f, 0.333f}, {-0.666f, 0.f}, {-0.333f, 0.666f}, {-0.333f, 0.333f},
        {-0.333f, 0.f},    {0.f, 0.333f},     {0.f, 0.666f},  {0.f, 0.f}};
    if (symbol < 0 || symbol >= kSymbolCount) return Vector2(0.f, 0.f);
    return Vector2(kOffsets[symbol][0], kOffsets[symbol][1]);
}

// Index 1 of each reel is the symbol asked for; 0 and 2 are its neighbours. For symbols 0 to 8 the
// results stay in that range. Example: left 0 gives {8, 0, 1}, centre 3 gives {7, 3, 5} (3 - 4 is
// negative, so 3 + 4), and right 6 gives {1, 6, 3} (6 + 3 is not below 9, so 6 - 5).
CasinoSlotMachine::Line CasinoSlotMachine::LineFor(int left, int centre, int right) {
    // The neighbours follow the reels' printed order: a plain rotation on the left reel, fixed
    // steps on the other two (they are not a modulo-9 rotation there).
    Line line{};
    line[0] = {left == 0 ? 8 : left - 1, left, left == 8 ? 0 : left + 1};
    line[1] = {centre - 4 >= 0 ? centre - 4 : centre + 4, centre, centre + 2 < 9 ? centre + 2 : centre - 6};
    line[2] = {right + 3 < 9 ? right + 3 : right - 5, right, right - 3 >= 0 ? right - 3 : right + 5};
    return line;
}

// There is no range check: 0 is left, 1 is centre and any other number gives the right reel.
const std::array<CasinoSlotMachine::Slot, CasinoSlotMachine::kCellsPerReel>& CasinoSlotMachine::Reel(int reel) const {
    return reel == 0 ? m_LeftSlots : reel == 1 ? m_CenterSlots : m_RightSlots;
}
std::array<CasinoSlotMachine::Slot, CasinoSlotMachine::kCellsPerReel>& CasinoSlotMachine::Reel(int reel) {
    return reel == 0 ? m_LeftSlots : reel == 1 ? m_CenterSlots : m_RightSlots;
}

// Cells are found by name: reel 0, index 0 is "slot_machine_SYMBOLS/A_01" and its strip
// "slot_machine_SYMBOLS/X_BLUR_A". A part that is not found leaves its reference null, and later
// code skips it. The cells must be bound before the closing SetMachineState, which writes the
// first picture to them.
void CasinoSlotMachine::Awake() {
    Transform& own = GetTransform();
    for (int reel = 0; reel < kReels; ++reel) {
        for (int index = 0; index < kCellsPerReel; ++index) {
            const std::string path =
                std::string(kReelsPath) + "/" + kReelLetters[reel] + "_0" + std::to_string(index + 1);
            const Transform* cell = own.Find(path);
            Reel(reel)[index].m_Mesh = cell != nullptr ? cell->Owner().GetComponent<engine::MeshRenderer>() : nullptr;
        }
        const Transform* blur = own.Find(std::string(kReelsPath) + "/X_BLUR_" + kReelLetters[reel]);
        m_BlurSlots[reel] = blur != nullptr ? &blur->Owner() : nullptr;
    }
    if (const Transform* reels = own.Find(kReelsPath)) m_SlotMachineAnim = reels->Owner().GetComponent<engine::Animation>();
    if (const Transform* lights = own.Find(kWinLightsPath)) m_WinAnim = lights->Owner().GetComponent<engine::Animation>();
    if (SceneObject* helper = SceneObject::Find(kCameraHelper))
        m_CameraAnim = helper->GetComponentInChildren<engine::Animation>(true);
    m_Audio = GetComponent<engine::AudioSource>();
    SetMachineState(RandomSymbol(), false);
}

void CasinoSlotMachine::Update() {
    const float now = engine::Time::CurrentTime();
    if (m_WinAnimTime > 0.f && m_WinAnimTime < now) {
        m_WinAnimTime = 0.f;
        if (engine::Animation* lights = m_WinAnim.Get()) lights->Play();
    }
    if (m_RewardTime > kTimeEpsilon && m_RewardTime <= now) {
        // Cleared before the callback, so it fires once per win, and a spin started from inside
        // the callback keeps the reward time it sets.
        m_RewardTime = 0.f;
        if (!m_RewardCallback.Empty()) m_RewardCallback.Invoke();
    }
}

float CasinoSlotMachine::ReelsLength() const {
    if (const engine::Animation* reels = m_SlotMachineAnim.Get())
        if (reels->m_Animation) return reels->m_Animation->Length();
    return kDefaultReelsLength;
}

float CasinoSlotMachine::SoundLength(const std::shared_ptr<engine::AudioClip>& clip) const {
    return clip ? clip->Length() : kDefaultSoundLength;
}

// Does not check IsBusy; a call during a spin replaces that spin and drops its pending reward
// time. For a win the lights start when the reels' animation ends and the reveal follows
// kRevealDelay later. A loss leaves both times at 0, so Update does nothing for it.
void CasinoSlotMachine::Spin(int symbol, bool win) {
    const float now = engine::Time::CurrentTime();
    m_BusyTime = now;
    m_RewardTime = 0.f;
    if (win) {
        m_BusyTime = now + SoundLength(m_SpinWin);
        m_WinAnimTime = now + ReelsLength();
        m_RewardTime = now + ReelsLength() + kRevealDelay;
    } else {
        m_WinAnimTime = 0.f;
        m_BusyTime = now + SoundLength(m_SpinLost);
    }
    // The camera moves on the first spin only; Reset leaves this flag set.
    if (!m_CameraAnimationRun) {
        m_CameraAnimationRun = true;
        if (engine::Animation* camera = m_CameraAnim.Get()) camera->Play();
    }
    if (engine::Animation* lights = m_WinAnim.Get()) lights->Stop();
    if (engine::Animation* reels = m_SlotMachineAnim.Get()) {
        reels->Rewind();
        reels->Play();
    }
    if (engine::AudioSource* audio = m_Audio.Get()) {
        const std::shared_ptr<engine::AudioClip>& sound = win ? m_SpinWin : m_SpinLost;
        if (sound) audio->PlayOneShot(sound);
    }
    // An earlier routine still waiting would otherwise write its own symbols over the new spin's.
    StopRoutine("SpinRoutine");
    StartRoutine(SpinRoutine(symbol, win), "SpinRoutine");
}

// The symbols change kBlurDelay + kFinalLineDelay after the start, with the blur strips already
// switched on. This is timed apart from the reward, which Update handles.
Routine CasinoSlotMachine::SpinRoutine(int symbol, bool win) {
    co_await WaitSeconds(kBlurDelay);
    ShowBlur(true);
    co_await WaitSeconds(kFinalLineDelay);
    SetMachineState(symbol, win);
}

void CasinoSlotMachine::SpinRandomSymbol(bool win) {
    Spin(RandomSymbol(), win);
}

// Busy until the later of the two ends: with a sound of 2 seconds and a reveal at 3, the machine
// is free at 3.
bool CasinoSlotMachine::IsBusy() const {
    const float now = engine::Time::CurrentTime();
    return now < m_BusyTime || (m_RewardTime > kTimeEpsilon && now < m_RewardTime);
}

// The routine is stopped first, or it could later replace the symbols set here. Clearing
// m_RewardTime cancels a pending reveal without calling the callback.
void CasinoSlotMachine::Reset() {
    StopRoutine("SpinRoutine");
    if (engine::Animation* reels = m_SlotMachineAnim.Get()) reels->Stop();
    if (engine::Animation* lights = m_WinAnim.Get()) lights->Stop();
    if (engine::AudioSource* audio = m_Audio.Get()) audio->Stop();
    m_BusyTime = 0.f;
    m_RewardTime = 0.f;
    m_WinAnimTime = 0.f;
    SetMachineState(RandomSymbol(), false);
    ShowBlur(false);
}

void CasinoSlotMachine::SetMachineState(int symbol, bool win) {
    int left = symbol, centre = symbol, right = symbol;
    if (!win) {
        // On a loss `symbol` is ignored. Only three equal centre symbols are rejected, 9 of the
        // 729 combinations, so a pair such as 4, 4, 7 may stand.
        do {
            left = RandomSymbol();
            centre = RandomSymbol();
            right = RandomSymbol();
        } while (left == centre && centre == right);
    }
    const Line line = LineFor(left, centre, right);
    for (int reel = 0; reel < kReels; ++reel)
        for (int index = 0; index < kCellsPerReel; ++index) Reel(reel)[index].SetSymbol(line[reel][index]);
}

void CasinoSlotMachine::SetRandomMachineState() {
    SetMachineState(RandomSymbol(), false);
}

void CasinoSlotMachine::ShowBlur(bool shown) {
    m_BlurShown = shown;
    for (const Ref<SceneObject>& strip : m_BlurSlots)
        if (SceneObject* object = strip.Get()) object->SetActive(shown);
}

}  // namespace game
