/*
 * Turns a camera's settings and its object's pose into matrices, pixel rectangles, point
 * conversions and rays, and keeps two lists: the cameras in existence and each camera's image
 * effects. Conversions run world to view to clip to viewport to screen, and back through inverted
 * matrices; they are computed anew on each call, so changes to the transform, target or rect show
 * at once. Both lists defer removal: a destroyed camera leaves a null slot until the next lookup,
 * and an effect removed during a walk keeps its slot until the last walk ends.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/EnumType.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

const EnumType<CameraClearFlags> s_clearFlags("CameraClearFlags", {{"Skybox", CameraClearFlags::Skybox},
                                                                   {"SolidColor", CameraClearFlags::SolidColor},
                                                                   {"Depth", CameraClearFlags::Depth},
                                                                   {"Nothing", CameraClearFlags::Nothing}});

// Cameras are appended on construction, so slot order is creation order; Main() and the
// tie-breaking in AllCameras() depend on it.
struct CameraRegistry {
    std::vector<Camera*> cameras;  // null slots are holes
    size_t holes = 0;
};

// A function-local static is built on first use, so a camera constructed during static
// initialisation still finds it ready.
CameraRegistry& Registry() {
    static CameraRegistry registry;
    return registry;
}

// Compacts the holes before handing out the list, so callers need no null check. The result is the
// live vector: a loop over it must not create cameras, since push_back may reallocate it.
const std::vector<Camera*>& Cameras() {
    CameraRegistry& r = Registry();
    if (r.holes > 0) {
        std::erase(r.cameras, nullptr);
        r.holes = 0;
    }
    return r.cameras;
}

// Divides by w to undo the perspective. With w close to zero the undivided coordinates are
// returned, avoiding infinities.
Vector3 Unproject(const Matrix4x4& inverseProjection, float x, float y, float z) {
    const Vector4 p = inverseProjection * Vector4(x, y, z, 1.f);
    return Mathf::Abs(p.w) > 1e-20f ? Vector3(p.x / p.w, p.y / p.w, p.z / p.w) : Vector3(p.x, p.y, p.z);
}

}  // namespace

// Initialising this constant runs the registration. s_clearFlags is defined above it, so the
// enum's names exist by the time the lambda runs.
const bool Camera::s_registered = [] {
    ComponentType<Camera>("Camera")
        .Field("m_FieldOfView", &Camera::m_fieldOfView)
        .Field("m_NearClipPlane", &Camera::m_near)
        .Field("m_FarClipPlane", &Camera::m_far)
        .Field("m_Orthographic", &Camera::m_orthographic)
        .Field("m_OrthographicSize", &Camera::m_orthographicSize)
        .Field("m_Depth", &Camera::m_depth)
        .Field("m_ClearFlags", &Camera::m_clearFlags)
        .Field("m_BackgroundColor", &Camera::m_backgroundColor)
        .Field("m_CullingMask", &Camera::m_cullingMask)
        .Field("m_Rect", &Camera::m_rect)
        .Method("Render", &Camera::Render);
    return true;
}();

Camera::Camera() {
    CameraRegistry& r = Registry();
    r.cameras.push_back(this);
}

// Nulls the slot rather than erasing it, which keeps the other cameras' positions; Cameras()
// closes the gap later.
Camera::~Camera() {
    CameraRegistry& r = Registry();
    auto it = std::find(r.cameras.begin(), r.cameras.end(), this);
    if (it != r.cameras.end()) {
        *it = nullptr;
        ++r.holes;
    }
}

Camera* Camera::Main() {
    for (Camera* c : Cameras())
        if (c->IsActiveAndEnabled() && c->Owner().CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> out;
    AllCameras(out);
    return out;
}

void Camera::AllCameras(std::vector<Camera*>& out) {
    out.clear();
    for (Camera* c : Cameras())
        if (c->IsActiveAndEnabled()) out.push_back(c);
    // An insertion sort: stable without a buffer, and a level has a handful of cameras.
    for (size_t i = 1; i < out.size(); ++i) {
        Camera* const c = out[i];
        size_t j = i;
        // The strict < stops at equal depths, which keeps them in creation order. Depths 1, 0, 1,
        // -1 become 0, 1, 1, -1 and then -1, 0, 1, 1, the two 1s never swapping.
        for (; j > 0 && c->m_depth < out[j - 1]->m_depth; --j) out[j] = out[j - 1];
        out[j] = c;
    }
}

int Camera::AllCamerasCount() {
    int count = 0;
    for (const Camera* c : Cameras()) count += c->IsActiveAndEnabled() ? 1 : 0;
    return count;
}

void Camera::SetFieldOfView(float degrees) { m_fieldOfView = Mathf::Clamp(degrees, 0.00001f, 179.f); }

void Camera::SetNearClipPlane(float distance) { m_near = std::max(distance, 1e-5f); }

// Stored unchecked, so near and far can be set in either order; ProjectionMatrix() enforces far
// beyond near when it builds the matrix.
void Camera::SetFarClipPlane(float distance) { m_far = distance; }

float Camera::Aspect() const {
    if (m_aspectSet) return m_aspect;
    const Rect pixels = PixelRect();
    // An empty pixel rectangle gives 1 instead of dividing by zero.
    return pixels.height > 0.f && pixels.width > 0.f ? pixels.width / pixels.height : 1.f;
}

void Camera::SetAspect(float aspect) {
    // Written as a negation so that NaN is rejected along with zero and negative values; the
    // previous aspect then stays.
    if (!(aspect > 0.f)) return;
    m_aspect = aspect;
    m_aspectSet = true;
}

// A matrix that was set wins over all the other projection settings, the aspect included, until it
// is reset.
Matrix4x4 Camera::ProjectionMatrix() const {
    if (m_projectionSet) return m_projection;
    const float zNear = m_near;
    // With near 0.3 and far 0.1 this yields 0.3001, so the depth range does not collapse or
    // invert.
    const float zFar = std::max(m_far, m_near + 1e-4f);
    const float aspect = Aspect();
    if (m_orthographic) {
        // The size is half the height: size 5 with aspect 2 spans -10..10 across and -5..5 up.
        const float h = m_orthographicSize;
        return Matrix4x4::Ortho(-h * aspect, h * aspect, -h, h, zNear, zFar);
    }
    return Matrix4x4::Perspective(m_fieldOfView, aspect, zNear, zFar);
}

void Camera::SetProjectionMatrix(const Matrix4x4& projection) {
    m_projection = projection;
    m_projectionSet = true;
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Transform& t = GetTransform();
    // Unit scale keeps the object's own scale out of the view. The flip is applied after the
    // inverse, so a point 10 units ahead ends at z = -10.
    return Matrix4x4::Scale({1.f, 1.f, -1.f}) * Matrix4x4::TRS(t.Position(), t.Rotation(), Vector3::One()).Inverse();
}

Frustum Camera::WorldFrustum() const { return Frustum::FromMatrix(ProjectionMatrix() * WorldToCameraMatrix()); }

Vector2 Camera::TargetSize() const {
    if (m_targetTexture) return {static_cast<float>(m_targetTexture->Width()), static_cast<float>(m_targetTexture->Height())};
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

// Clamps the corners, not the width: x -0.25 with width 0.75 on an 800 pixel target covers 0 to
// 400. The max turns a negative width or height into an empty rectangle.
Rect Camera::PixelRect() const {
    const Vector2 size = TargetSize();
    const float x0 = Mathf::Clamp01(m_rect.x), y0 = Mathf::Clamp01(m_rect.y);
    const float x1 = Mathf::Clamp01(m_rect.x + m_rect.width), y1 = Mathf::Clamp01(m_rect.y + m_rect.height);
    return Rect::MinMaxRect(x0 * size.x, y0 * size.y, std::max(x0, x1) * size.x, std::max(y0, y1) * size.y);
}

// Stored as fractions of the current target size, so the rectangle scales if the target is later
// resized. Clipping is left to PixelRect().
void Camera::SetPixelRect(const Rect& pixels) {
    const Vector2 size = TargetSize();
    m_rect = Rect(pixels.x / size.x, pixels.y / size.y, pixels.width / size.x, pixels.height / size.y);
}

int Camera::PixelWidth() const { return Mathf::RoundToInt(PixelRect().width); }
int Camera::PixelHeight() const { return Mathf::RoundToInt(PixelRect().height); }

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 view = WorldToCameraMatrix().MultiplyPoint3x4(world);
    const Vector4 clip = ProjectionMatrix() * Vector4(view, 1.f);
    const float w = Mathf::Abs(clip.w) > 1e-20f ? clip.w : 1e-20f;
    // Maps -1..1 to 0..1. The returned z is negative for points behind the camera.
    return {(clip.x / w + 1.f) * 0.5f, (clip.y / w + 1.f) * 0.5f, -view.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Matrix4x4 inverse = ProjectionMatrix().Inverse();
    const float x = viewport.x * 2.f - 1.f, y = viewport.y * 2.f - 1.f;
    const Vector3 nearPoint = Unproject(inverse, x, y, -1.f);
    const Vector3 farPoint = Unproject(inverse, x, y, 1.f);
    // Along the line through both, the point at view depth viewport.z (depth = -z in view space).
    const float span = farPoint.z - nearPoint.z;
    // With the near point at z = -1, the far point at -101 and a requested depth of 51, t is (-51
    // + 1) / -100 = 0.5. Depths outside the clip planes give t outside 0..1, hence the unclamped
    // lerp.
    const float t = Mathf::Abs(span) > 1e-20f ? (-viewport.z - nearPoint.z) / span : 0.f;
    const Vector3 view = Vector3::LerpUnclamped(nearPoint, farPoint, t);
    return CameraToWorldMatrix().MultiplyPoint3x4(view);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect r = PixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect r = PixelRect();
    // An axis on which the rectangle is empty yields 0 instead of a division by zero.
    return {r.width > 0.f ? (screen.x - r.x) / r.width : 0.f, r.height > 0.f ? (screen.y - r.y) / r.height : 0.f, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

// Unprojecting both ends of the depth range serves perspective, orthographic and custom matrices
// alike.
Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    const Matrix4x4 inverse = ProjectionMatrix().Inverse();
    const Matrix4x4 toWorld = CameraToWorldMatrix();
    const float x = viewport.x * 2.f - 1.f, y = viewport.y * 2.f - 1.f;
    const Vector3 nearPoint = toWorld.MultiplyPoint3x4(Unproject(inverse, x, y, -1.f));
    const Vector3 farPoint = toWorld.MultiplyPoint3x4(Unproject(inverse, x, y, 1.f));
    return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

EventToken Camera::AddImageEffect(ImageEffect effect, Component* owner) {
    if (!effect) return {};
    // Ids start at 1 because the counter is incremented first; 0 is kept to mark removed entries.
    m_effects.push_back({++m_lastEffectId, std::move(effect), owner});
    ++m_liveEffects;
    return EventToken{m_lastEffectId};
}

// The live count drops at once, even when the entry itself has to stay until the walk ends.
bool Camera::RemoveImageEffect(EventToken token) {
    if (token.id == 0) return false;
    auto it = std::find_if(m_effects.begin(), m_effects.end(), [&](const Effect& e) { return e.id == token.id; });
    if (it == m_effects.end()) return false;
    --m_liveEffects;
    if (m_effectWalks > 0) {
        // The callable may be the one running: it is dropped when the walk ends.
        it->id = 0;
    } else {
        m_effects.erase(it);
    }
    return true;
}

// Returns copies of the callables, so later additions and removals do not affect the result.
std::vector<ImageEffect> Camera::ImageEffects() const {
    std::vector<ImageEffect> out;
    out.reserve(static_cast<size_t>(m_liveEffects));
    for (const Effect& e : m_effects)
        if (e.id != 0) out.push_back(e.effect);
    return out;
}

// The pointer refers into the camera's own list, so hold an ImageEffectWalk while using it;
// otherwise a removal may erase the entry.
const ImageEffect* Camera::ImageEffectAt(size_t slot) const {
    if (slot >= m_effects.size() || m_effects[slot].id == 0) return nullptr;
    return &m_effects[slot].effect;
}

Component* Camera::ImageEffectOwnerAt(size_t slot) const {
    if (slot >= m_effects.size() || m_effects[slot].id == 0) return nullptr;
    return m_effects[slot].owner;
}

bool Camera::SetImageEffectDrawsOver(EventToken token, bool on) {
    if (token.id == 0) return false;
    auto it = std::find_if(m_effects.begin(), m_effects.end(), [&](const Effect& e) { return e.id == token.id; });
    if (it == m_effects.end()) return false;
    it->drawsOver = on;
    return true;
}

bool Camera::ImageEffectDrawsOverAt(size_t slot) const {
    return slot < m_effects.size() && m_effects[slot].id != 0 && m_effects[slot].drawsOver;
}

// A count rather than a flag, so walks may nest on one camera.
Camera::ImageEffectWalk::ImageEffectWalk(Camera& camera) : m_camera(camera) { ++m_camera.m_effectWalks; }

Camera::ImageEffectWalk::~ImageEffectWalk() {
    // Outside walks the live count equals the list size, so a difference means gaps: three entries
    // with one removed give 2 against 3, and the marked entry is erased here.
    if (--m_camera.m_effectWalks == 0 && static_cast<size_t>(m_camera.m_liveEffects) != m_camera.m_effects.size())
        std::erase_if(m_camera.m_effects, [](const Effect& e) { return e.id == 0; });
}

void Camera::Render() {
    if (RenderSystem* system = RenderSystem::Current()) system->RenderCamera(*this);
}

}  // namespace engine
