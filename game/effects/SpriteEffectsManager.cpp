/*
 * Places blood sprites flat in the scene and limits how many finished ones remain. Each sprite
 * hangs on an anchor object of its own, and the pair is kept in Sprites, oldest first. Splashes
 * enter the list at once, while splatters first grow in a routine and enter it at their final
 * size. FixedUpdate trims the list from the front, and ReleaseBloodSprites empties it. Awake must
 * have found a SpriteManager on the same object, or the create calls do nothing.
 */
#include "game/effects/SpriteEffectsManager.h"

#include <algorithm>

#include "game/foundation/Log.h"

namespace game {
namespace {

constexpr float kSplashMinSize = 0.5f;      // metres
constexpr float kSplashMaxSize = 0.8f;      // metres
constexpr float kSplashLift = 0.01f;        // metres above the point, against z-fighting with the floor
constexpr float kSplatterFirstSize = 0.2f;  // metres, until the growth starts
constexpr float kSplatterStartSize = 0.5f;  // metres: the growth's first step starts here
constexpr float kSplatterGrowth = 0.8f;     // metres per second
constexpr int kTurnSteps = 360;             // whole degrees
constexpr int kSplashPicks = 10;            // odd picks take the first splash picture
// Rectangles of the blood sprite atlas, in pixels from its lower left.
constexpr Rect kSplashA{0.f, 256.f, 128.f, 128.f};
constexpr Rect kSplashB{128.f, 128.f, 128.f, 128.f};
constexpr Rect kSplatter{0.f, 128.f, 128.f, 128.f};

Ref<SpriteEffectsManager> s_Instance;

const auto s_type = ComponentType<SpriteEffectsManager>("SpriteEffectsManager")
                        .Field("MaxSprites", &SpriteEffectsManager::MaxSprites)
                        .Method("ReleaseBloodSprites", &SpriteEffectsManager::ReleaseBloodSprites);

}  // namespace

SpriteEffectsManager* SpriteEffectsManager::Instance() { return s_Instance.Get(); }

void SpriteEffectsManager::Awake() {
    // The manager that wakes last takes over the registration, which is why OnDestroy clears it
    // only if it still names this one.
    s_Instance = this;
    m_Manager = GetComponent<SpriteManager>();
    if (m_Manager.IsNull())
        Log::Error(E_LogGroup::Quill, "SpriteEffectsManager::Awake(): no SpriteManager on '" + Owner().Name() +
                                          "'; no blood sprites are drawn");
}

void SpriteEffectsManager::OnDestroy() {
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

SceneObject& SpriteEffectsManager::MakeAnchor(const char* name, Vector3 position) {
    SceneObject& anchor = SceneObject::Create(name);
    anchor.GetTransform().SetPosition(position);
    // A random turn about the vertical axis keeps repeated pictures from looking alike.
    const float yaw = static_cast<float>(Random::Range(0, kTurnSteps));
    anchor.GetTransform().SetRotation(Quaternion::Euler(0.f, yaw, 0.f));
    return anchor;
}

void SpriteEffectsManager::CreateBlood(Vector3 pos) {
    SpriteManager* manager = m_Manager.Get();
    if (manager == nullptr) return;
    const float size = Random::Range(kSplashMinSize, kSplashMaxSize);
    SceneObject& anchor = MakeAnchor("splash", pos + Vector3::Up() * kSplashLift);
    // Picks run from 0 to 9, so both pictures are equally likely.
    const int pick = Random::Range(0, kSplashPicks);
    const Rect pixels = (pick % 2 == 1) ? kSplashA : kSplashB;
    Sprites.push_back({manager->AddSprite(anchor, size, size, pixels, SpriteFacing::Flat), Ref<SceneObject>(anchor)});
}

void SpriteEffectsManager::CreateBloodSlatter(const Transform& t, float minLen, float maxLen) {
    SpriteManager* manager = m_Manager.Get();
    if (manager == nullptr) return;
    const float finalSize = Random::Range(minLen, maxLen);
    SceneObject& anchor = MakeAnchor("splatter", t.Position());
    const SpriteHandle sprite =
        manager->AddSprite(anchor, kSplatterFirstSize, kSplatterFirstSize, kSplatter, SpriteFacing::Flat);
    // The routine outlives this call, so it gets the anchor as a Ref rather than a plain
    // reference.
    StartRoutine(GrowSplatter(sprite, Ref<SceneObject>(anchor), finalSize));
}

Routine SpriteEffectsManager::GrowSplatter(SpriteHandle sprite, Ref<SceneObject> anchor, float finalSize) {
    // The first step jumps from 0.2 m to just above 0.5 m. With frames of 0.02 s a step adds 0.016
    // m, so a final size of 0.9 m takes about 25 frames. A final size of 0.5 m or less skips the
    // loop and the sprite stays at 0.2 m.
    float size = kSplatterStartSize;
    while (size < finalSize) {
        size = std::min(size + kSplatterGrowth * Time::DeltaTime(), finalSize);
        if (SpriteManager* manager = m_Manager.Get()) manager->SetSpriteSize(sprite, size, size);
        co_await EndOfFrame();
    }
    // Until this point the sprite is not counted against MaxSprites and is not touched by
    // ReleaseBloodSprites, so no sprite is removed while it is still being resized.
    Sprites.push_back({sprite, anchor});
}

void SpriteEffectsManager::Release(const BloodSprite& sprite) {
    if (SpriteManager* manager = m_Manager.Get()) manager->RemoveSprite(sprite.m_Sprite);
    // The anchor exists only for its sprite; it goes with it, so a mission does not gather them.
    if (!sprite.m_Anchor.IsNull()) Destroy(sprite.m_Anchor);
}

void SpriteEffectsManager::FixedUpdate() {
    // One sprite goes per physics step, so an excess of three takes three steps to clear. The
    // empty test matters for a negative MaxSprites, where the size comparison alone would let
    // front() run on an empty list.
    if (static_cast<int>(Sprites.size()) <= MaxSprites || Sprites.empty()) return;
    Release(Sprites.front());
    Sprites.erase(Sprites.begin());
}

void SpriteEffectsManager::ReleaseBloodSprites() {
    // Release leaves the list itself alone, so iterating is valid and the entries are dropped
    // together afterwards.
    for (const BloodSprite& sprite : Sprites) Release(sprite);
    Sprites.clear();
}

}  // namespace game
