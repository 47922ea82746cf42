#pragma once
// The screen-space light pass on the main camera: it adds up to four glows of the level's light
// sources (ScreenSpaceGlowEmitter) and the flash of any live flash-bang on top of the rendered image,
// drawing the image through the screen grid with the shader "QUORVEL/PostFX/ScreenSpaceLightFX".
// ScreenSpaceLightFXMgr runs the glow selection each frame and keeps the pass on only while there is
// something to show. Nothing in the game spawns flash-bangs (DbgSpawnFlashbang is a debug aid).
//
// Shader values: "_Glow<N>Params" (N = 0..3) = rows (position, radius), (faded colour),
// (forward axis, 0), zeros; "_GlowsIntensityMask" = each slot's strength; "_UnprojectTM" = the
// inverse of projection x world-to-camera; "_GlobalColor" = the flash-bangs' summed colour, w = 1
// when the image is stored upside down (never with this renderer).

#include <array>
#include <vector>

#include "engine/render/Texture2D.h"
#include "game/effects/FullScreenPass.h"
#include "game/effects/ScreenSpaceGlowEmitter.h"
#include "game/foundation/LRUCache.h"

namespace game {

class QVScreenSpaceVertexGridFX : public FullScreenPass {
public:
    static constexpr int MAX_GLOWS = 4;
    static constexpr int kVisCacheRecords = 128;

    struct S_CacheRec {
        bool m_IsBlocked = false;
        float m_QueryTime = 0.f;  // seconds of game time
    };
    struct S_Flashbang {
        Color m_Color;
        float m_StartTime = 0.f;  // seconds of game time
        float m_Intensity = 0.f;
        float m_Duration = 0.f;   // seconds
    };

    QVScreenSpaceVertexGridFX();

    // The pass set up last; null when it is gone.
    static QVScreenSpaceVertexGridFX* Instance();

    // ----- Set on the component -----
    float m_DirFadeoutStrength = 80.f;     // exponent of the facing fade of a glow's colour
    float m_MaxVisQueryResultAge = 0.25f;  // seconds a cached visibility result is trusted
    float m_FlashbangPeakTime = 0.5f;      // seconds
    float m_FlashbangDuration = 6.f;       // seconds, of a flash-bang spawned without one
    int m_ScreenGridXRes = 30;             // >= 2
    int m_ScreenGridYRes = 25;             // >= 2
    bool m_InitOK = false;

    // Becomes the instance and sets up the shader and the grid.
    void Awake() override;
    void OnDestroy() override;

    // A flash-bang of `col` x `intensity` from now, lasting m_FlashbangDuration (or `duration`)
    // seconds.
    void SpawnFlashbang(Color col, float intensity);
    void SpawnFlashbang(Color col, float intensity, float duration);
    // The glow selection (SelectActiveGlows), and the flash-bangs past their duration dropped.
    void InternalUpdate();
    void SelectActiveGlows();
    bool AnyEffectActive() const { return m_NumActiveGlows > 0 || !m_Flashbangs.empty(); }
    int NumActiveGlows() const { return m_NumActiveGlows; }
    int NumActiveFlashbangs() const { return static_cast<int>(m_Flashbangs.size()); }
    const std::array<Ref<ScreenSpaceGlowEmitter>, MAX_GLOWS>& ActiveGlows() const { return m_ActiveGlows; }
    Vector4 GlowsIntensityMask() const { return m_GlowsIntensityMask; }
    const std::vector<S_Flashbang>& Flashbangs() const { return m_Flashbangs; }
    // The cached record of an emitter; null when none is held.
    const S_CacheRec* CachedVisibility(int instanceId);

    // Rise to 1 by tPeak, full until a quarter of tDuration, down to 0 at tDuration; in [0, 1].
    static float FlashBangFunc(float t, float tPeak, float tDuration);
    // p0 + (p1 - p0) x (clamp(v, a, b) - a) / (b - a); p1 when a == b (a bound with no width: a
    // value at or past it counts as all the way).
    static float RemapValue(float v, float a, float b, float p0, float p1);
    // clamp01(k x e^(1 - k x)).
    static float Impulse(float k, float x);
    // An emitter's strength seen from `cameraPos`: cone factor x (1 - distance factor squared).
    static float GlowStrength(const ScreenSpaceGlowEmitter& emitter, Vector3 cameraPos);

    // The light of the last frame whose light a wave pass added in its own draw, one texel per
    // grid vertex (bottom row first); null before the first such frame.
    const engine::Texture2D* LightGridTexture() const { return m_LightGridTex.get(); }

    // On the press edge of "Fire1": a white flash-bang of intensity 1. Nothing calls it.
    void DbgSpawnFlashbang();

protected:
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override;
    // Set up, with a main camera and a material: the grid draw grades what it reads.
    bool TakesHandedGrade() override;

private:
    bool IsBlocked(const ScreenSpaceGlowEmitter& emitter, Vector3 cameraPos, float now);
    // Drops each flash-bang whose age passed its own duration.
    void RemoveEndedFlashbangs(float now);
    // Works out the light at each grid vertex as the shader does (glow slots `glows`, clip space
    // back to world by `unproject`, `global` over all) into m_LightGridTex, made on first use, and
    // puts it on `material` as "_LightGridTex": the next pass reads it instead of working it out.
    void FillLightGrid(Material& material, const std::array<Matrix4x4, MAX_GLOWS>& glows, const Matrix4x4& unproject,
                       Vector3 global);

    int m_NumActiveGlows = 0;
    std::array<Ref<ScreenSpaceGlowEmitter>, MAX_GLOWS> m_ActiveGlows;
    LRUCache<int, S_CacheRec> m_GlowsVisCache{kVisCacheRecords};
    Vector4 m_GlowsIntensityMask;
    std::vector<S_Flashbang> m_Flashbangs;
    bool m_PrevDbgBtnState = false;
    std::shared_ptr<engine::Texture2D> m_LightGridTex;
};

}  // namespace game
