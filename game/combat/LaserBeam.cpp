/*
 * Redraws a beam every frame from a single line cast, whose result sets the line's length, the
 * texture tiling and the place of the dot, and stays readable through HitInfo and HasContact.
 * Awake finds and prepares the two renderers; if either is missing, Update skips its part and
 * still casts.
 */
#include "game/combat/LaserBeam.h"

#include <algorithm>

#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "game/combat/HitDetection.h"
#include "game/foundation/Log.h"

namespace game {
namespace {

const auto s_type = ComponentType<LaserBeam>("LaserBeam")
                        .Field("m_BeamMinWidth", &LaserBeam::m_BeamMinWidth)
                        .Field("m_BeamMaxWidth", &LaserBeam::m_BeamMaxWidth)
                        .Field("m_BeamMaxLength", &LaserBeam::m_BeamMaxLength)
                        .Field("m_BeamPulseDuration", &LaserBeam::m_BeamPulseDuration);

}  // namespace

void LaserBeam::Awake() {
    m_BeamRenderer = Owner().GetComponent<engine::LineRenderer>();
    if (!m_BeamRenderer) {
        Log::Error(E_LogGroup::Quill,
                   "LaserBeam::Awake() ... Component line-renderer on '" + Owner().Name() + "' not found!");
    } else {
        m_BeamRenderer->SetUseWorldSpace(false);
        // Update writes the point at index 1, so the line needs at least two.
        if (m_BeamRenderer->PositionCount() < 2) m_BeamRenderer->SetPositionCount(2);
        m_BeamRenderer->SetCastShadows(false);
        m_BeamRenderer->SetReceiveShadows(false);
    }
    m_DotRenderer = Owner().GetComponentInChildren<MeshRenderer>(true);
    if (!m_DotRenderer) {
        Log::Warning(E_LogGroup::Quill,
                     "LaserBeam::Awake() ... Component mesh-renderer in child of '" + Owner().Name() + "' not found!");
    } else {
        m_DotRenderer->SetCastShadows(false);
        m_DotRenderer->SetReceiveShadows(false);
    }
}

void LaserBeam::Update() {
    const Transform& xform = GetTransform();
    const Vector3 origin = xform.Position();
    const Vector3 forward = xform.Forward();
    const auto mask = static_cast<std::uint32_t>(HitDetection::DefaultLayersMask);
    m_HasContact = engine::Physics::Linecast(origin, origin + forward * m_BeamMaxLength, m_HitInfo, mask);
    m_Length = m_HasContact ? m_HitInfo.distance : m_BeamMaxLength;

    const float now = Time::CurrentTime();
    const float span = m_BeamMaxWidth - m_BeamMinWidth;
    // At the default factor of 0.5 the pulse climbs from 0 to 1 in 2 seconds and falls back in 2
    // more; a larger factor pulses faster.
    const float pulse = Mathf::PingPong(now * m_BeamPulseDuration, 1.f);
    const float jitter = Random::Range(-kWidthJitter * span, kWidthJitter * span);
    // With widths 0.1 and 0.3 the span is 0.2 and the jitter at most 0.04 either way, so a full
    // pulse plus jitter reaches 0.24, is cut to 0.2 and draws 0.3. The inner max keeps the upper
    // bound from dropping below 0, which std::clamp requires, if the maximum width is set below
    // the minimum.
    const float width = m_BeamMinWidth + std::clamp(span * pulse + jitter, 0.f, std::max(span, 0.f));

    if (m_BeamRenderer) {
        m_BeamRenderer->SetPosition(1, {0.f, 0.f, m_Length});
        m_BeamRenderer->SetWidth(width, width);
        if (const std::shared_ptr<Material> material = m_BeamRenderer->GetMaterial()) {
            material->SetTextureScale("_MainTex", {m_Length * kMainTexTilePerMetre, 1.f});
            material->SetTextureOffset("_NoiseTex", {kNoiseScrollSpeed * now, 0.f});
        }
    }
    if (!m_DotRenderer) return;
    m_DotRenderer->SetEnabled(m_HasContact);
    if (!m_HasContact) return;
    Transform& dot = m_DotRenderer->GetTransform();
    // Pulled back along the beam so that the dot does not coincide with the surface it marks.
    dot.SetPosition(m_HitInfo.point - forward * kDotBackOff);
    dot.SetRotation(Quaternion::LookRotation(m_HitInfo.normal, xform.Up()));
}

}  // namespace game
