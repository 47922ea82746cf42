#pragma once
// A view into the world. The camera looks along its object's forward axis (+Z), up along its up
// axis. Its image covers Rect() (normalised, (0, 0) lower left) of its target: TargetTexture() when
// set, else the screen (Screen::Width() x Screen::Height()).
//
// Coordinates: screen points are pixels of the target, (0, 0) at the lower left; viewport points
// run from (0, 0) to (1, 1) across the camera's rect; in both, z is the distance in world units in
// front of the camera, measured along its forward axis.
//
// Matrices are OpenGL-style: WorldToCameraMatrix() is a right-handed view looking down -Z (the
// object's pose without scale, z flipped) and ProjectionMatrix() maps it to clip space with z in
// [-w, w].
//
// Image effects: callbacks run after the camera has drawn, in the order added, each reading the
// image so far (source) and writing the next one (destination; the last one writes the camera's
// target, null being the screen). Each is expected to Graphics::Blit something into its destination.
// The render pass walks the camera's own list (no copy per frame): an effect may add or remove
// effects while the walk is under way; one removed is not run again, one added runs from the next
// frame.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/Frustum.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

using ImageEffect = std::function<void(RenderTexture* source, RenderTexture* destination)>;

class Camera final : public Component {
public:
    Camera();
    ~Camera() override;

    // The first enabled camera on an active object tagged "MainCamera" (in creation order); null
    // when there is none.
    static Camera* Main();
    // Enabled cameras on active objects, by Depth() (lower first; equal depths in creation order).
    static std::vector<Camera*> AllCameras();
    // The same into `out` (replacing its contents), reusing its storage: the render pass's form.
    static void AllCameras(std::vector<Camera*>& out);
    static int AllCamerasCount();

    // ----- Projection -----
    // Vertical, degrees, clamped to 0.00001..179.
    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees);
    // World units in front of the camera; near > 0 and far > near are kept.
    float NearClipPlane() const { return m_near; }
    void SetNearClipPlane(float distance);
    float FarClipPlane() const { return m_far; }
    void SetFarClipPlane(float distance);
    bool Orthographic() const { return m_orthographic; }
    void SetOrthographic(bool on) { m_orthographic = on; }
    // Half the view height in world units (orthographic).
    float OrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) { m_orthographicSize = size; }
    // Width / height; from the pixel rectangle unless set.
    float Aspect() const;
    void SetAspect(float aspect);
    void ResetAspect() { m_aspectSet = false; }
    // The projection above unless one was set.
    Matrix4x4 ProjectionMatrix() const;
    void SetProjectionMatrix(const Matrix4x4& projection);
    void ResetProjectionMatrix() { m_projectionSet = false; }
    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 CameraToWorldMatrix() const { return WorldToCameraMatrix().Inverse(); }
    // The culling volume in world space.
    Frustum WorldFrustum() const;

    // ----- Drawing order and target -----
    float Depth() const { return m_depth; }
    void SetDepth(float depth) { m_depth = depth; }
    CameraClearFlags ClearFlags() const { return m_clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { m_clearFlags = flags; }
    Color BackgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(Color color) { m_backgroundColor = color; }
    // Bit i: objects on layer i are drawn.
    uint32_t CullingMask() const { return m_cullingMask; }
    void SetCullingMask(uint32_t mask) { m_cullingMask = mask; }
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return m_targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { m_targetTexture = std::move(texture); }
    // Normalised part of the target; (0, 0, 1, 1) is all of it.
    Rect GetRect() const { return m_rect; }
    void SetRect(const Rect& rect) { m_rect = rect; }
    // Pixels of the target, the rect clipped to it.
    Rect PixelRect() const;
    void SetPixelRect(const Rect& pixels);
    int PixelWidth() const;
    int PixelHeight() const;
    // Size of the target in pixels.
    Vector2 TargetSize() const;

    // ----- Conversions -----
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    // From the near plane through the point (z ignored).
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

    // ----- Image effects -----
    // `owner` (optional) is the component the effect belongs to: a running effect can see which one
    // comes next (RenderSystem::NextImageEffectOwner) and leave its work to it.
    EventToken AddImageEffect(ImageEffect effect, Component* owner = nullptr);
    bool RemoveImageEffect(EventToken token);
    // Those added and not removed, in order.
    std::vector<ImageEffect> ImageEffects() const;
    bool HasImageEffects() const { return m_liveEffects > 0; }
    int ImageEffectCount() const { return m_liveEffects; }

    // The render pass's walk over the list: while one is alive, removals leave a gap (compacted when
    // the last walk ends) and entries keep their places, so ImageEffectAt(i) stays valid for every
    // i below the ImageEffectSlots() taken at its start.
    class ImageEffectWalk {
    public:
        explicit ImageEffectWalk(Camera& camera);
        ~ImageEffectWalk();
        ImageEffectWalk(const ImageEffectWalk&) = delete;
        ImageEffectWalk& operator=(const ImageEffectWalk&) = delete;

    private:
        Camera& m_camera;
    };
    // Entries, removed ones included while a walk is under way.
    size_t ImageEffectSlots() const { return m_effects.size(); }
    // Null for an entry removed during the walk.
    const ImageEffect* ImageEffectAt(size_t slot) const;
    // The owner given with the entry's effect; null for none or a removed entry.
    Component* ImageEffectOwnerAt(size_t slot) const;
    // An effect that draws over the image where it lies (off when added): when it is the camera's
    // last, the image before it (the scene's, or the effect before it) goes straight into the
    // camera's target instead of a temporary, and the effect is handed that target as both source
    // and destination; it then reads a copy of what it reads. False when the token is not listed.
    bool SetImageEffectDrawsOver(EventToken token, bool on);
    bool ImageEffectDrawsOverAt(size_t slot) const;

    // Draws this camera now through the running RenderSystem (also when the camera is disabled),
    // e.g. into its target texture. Nothing happens without a render system.
    void Render();

private:
    // The class's data fields and methods by name (ComponentType), registered in the .cpp.
    static const bool s_registered;

    float m_fieldOfView = 60.f;
    float m_near = 0.3f;
    float m_far = 1000.f;
    bool m_orthographic = false;
    float m_orthographicSize = 5.f;
    bool m_aspectSet = false;
    float m_aspect = 1.f;
    bool m_projectionSet = false;
    Matrix4x4 m_projection;
    float m_depth = 0.f;
    CameraClearFlags m_clearFlags = CameraClearFlags::Skybox;
    Color m_backgroundColor{0.192157f, 0.301961f, 0.47451f, 0.f};
    uint32_t m_cullingMask = 0xffffffffu;
    std::shared_ptr<RenderTexture> m_targetTexture;
    Rect m_rect{0.f, 0.f, 1.f, 1.f};
    struct Effect {
        uint64_t id;
        ImageEffect effect;
        Component* owner = nullptr;
        bool drawsOver = false;
    };
    // A deque: an effect added during a walk does not move the one running.
    std::deque<Effect> m_effects;
    uint64_t m_lastEffectId = 0;
    int m_liveEffects = 0;
    int m_effectWalks = 0;
};

}  // namespace engine
