/*
 * Turns drawing calls into RenderCall records in one list, which can then be counted, filtered or
 * read in order. BeginCamera() sets the current camera, Add() stamps it on the records that
 * follow, and EndCamera() resets it, so the camera fields depend on calls arriving in frame order.
 * Names pass through Intern(), which lets records share one string per distinct text.
 */
#include "engine/render/NullRenderBackend.h"

#include <ostream>

#include "engine/core/SceneObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace engine {

const char* RenderCallTypeName(RenderCallType type) {
    switch (type) {
        case RenderCallType::BeginFrame: return "BeginFrame";
        case RenderCallType::BeginCamera: return "BeginCamera";
        case RenderCallType::DrawMesh: return "DrawMesh";
        case RenderCallType::DrawParticles: return "DrawParticles";
        case RenderCallType::DrawLines: return "DrawLines";
        case RenderCallType::DrawDebugLines: return "DrawDebugLines";
        case RenderCallType::EndCamera: return "EndCamera";
        case RenderCallType::DrawMeshNow: return "DrawMeshNow";
        case RenderCallType::Blit: return "Blit";
        case RenderCallType::Present: return "Present";
    }
    // Reached only by a value outside the enumerators above.
    return "BeginFrame";
}

const std::string& RecordedName::Empty() {
    // Text() hands out a reference, so the empty name needs a string that outlives the call.
    static const std::string empty;
    return empty;
}

std::ostream& operator<<(std::ostream& out, const RecordedName& name) { return out << name.Text(); }

RecordedName NullRenderBackend::Intern(std::string_view name) {
    if (name.empty()) return {};
    auto found = m_names.find(name);
    if (found != m_names.end()) return RecordedName(found->second);
    // The text must sit in its shared string before the entry is made, because the key is a view
    // of those characters. The entry holds both, so the key stays valid as long as the entry
    // exists.
    auto text = std::make_shared<const std::string>(name);
    m_names.emplace(std::string_view(*text), text);
    return RecordedName(std::move(text));
}

void NullRenderBackend::Clear() {
    m_calls.clear();
    // A use count of 1 means that only the table holds the name. The calls have to be cleared
    // first, or their references would keep the names in use. The sweep starts at 4097 names; up
    // to 4096 all are kept for reuse.
    if (m_names.size() > kNameTableLimit)
        std::erase_if(m_names, [](const auto& entry) { return entry.second.use_count() == 1; });
}

int NullRenderBackend::Count(RenderCallType type) const {
    int n = 0;
    for (const RenderCall& c : m_calls) n += c.type == type ? 1 : 0;
    return n;
}

// The pointers lead into m_calls, so they hold only until the next recorded call, which may move
// the list, or until Clear().
std::vector<const RenderCall*> NullRenderBackend::Of(RenderCallType type) const {
    std::vector<const RenderCall*> out;
    for (const RenderCall& c : m_calls)
        if (c.type == type) out.push_back(&c);
    return out;
}

// Returns copies of the names, which stay usable after Clear(). An object drawn several times, for
// instance once per submesh, appears once for each call.
std::vector<std::string> NullRenderBackend::DrawnObjects(const Camera* camera) const {
    std::vector<std::string> out;
    for (const RenderCall& c : m_calls)
        if (c.type == RenderCallType::DrawMesh && (camera == nullptr || c.camera == camera)) out.push_back(c.objectName);
    return out;
}

// The reference is good only until the next Add(), since growing the list may move the records.
// Callers therefore finish one record before starting another.
RenderCall& NullRenderBackend::Add(RenderCallType type) {
    RenderCall& call = m_calls.emplace_back();
    call.type = type;
    call.camera = m_camera;
    call.cameraName = m_cameraName;
    return call;
}

void NullRenderBackend::Describe(RenderCall& call, const Material* material) {
    if (material == nullptr) return;
    call.materialName = Intern(material->MaterialName());
    call.shaderName = Intern(material->GetShader()->ShaderName());
}

void NullRenderBackend::BeginFrame() {
    // Clearing comes before Add(), so the BeginFrame record itself survives as the first of the
    // new frame. The camera is also reset before it, which leaves that record without one.
    if (m_clearEachFrame) Clear();
    ++m_frames;
    m_camera = nullptr;
    m_cameraName = {};
    Add(RenderCallType::BeginFrame);
}

void NullRenderBackend::BeginCamera(const CameraDraw& camera) {
    // Set before Add() so that the BeginCamera record already carries its own camera.
    m_camera = camera.camera;
    m_cameraName = camera.camera ? Intern(camera.camera->Name()) : RecordedName();
    RenderCall& call = Add(RenderCallType::BeginCamera);
    call.destination = camera.target;
    call.matrix = camera.view;
}

void NullRenderBackend::DrawMesh(const MeshDraw& draw) {
    RenderCall& call = Add(RenderCallType::DrawMesh);
    call.object = draw.renderer;
    if (draw.renderer) call.objectName = Intern(draw.renderer->Name());
    call.mesh = draw.mesh;
    if (draw.mesh) {
        call.meshName = Intern(draw.mesh->MeshName());
        // The number is taken now, so a later change to the mesh does not alter what this record
        // says.
        call.meshVersion = draw.mesh->Version();
    }
    Describe(call, draw.material);
    call.queue = draw.queue;
    call.submesh = draw.submesh;
    call.layer = draw.layer;
    call.pass = draw.pass;
    call.matrix = draw.matrix;
    // For a mesh draw, count holds the number of skin matrices, and 0 when there are none.
    call.count = draw.skinMatrices ? static_cast<int>(draw.skinMatrices->size()) : 0;
}

void NullRenderBackend::DrawParticles(const ParticleDraw& draw) {
    RenderCall& call = Add(RenderCallType::DrawParticles);
    call.object = draw.system;
    if (draw.system) call.objectName = Intern(draw.system->Name());
    Describe(call, draw.material);
    call.queue = draw.queue;
    call.layer = draw.layer;
    call.matrix = draw.matrix;
    call.count = draw.particles ? static_cast<int>(draw.particles->size()) : 0;
}

void NullRenderBackend::DrawLines(const LineDraw& draw) {
    RenderCall& call = Add(RenderCallType::DrawLines);
    call.object = draw.renderer;
    if (draw.renderer) call.objectName = Intern(draw.renderer->Name());
    Describe(call, draw.material);
    call.queue = draw.queue;
    call.layer = draw.layer;
    call.count = draw.positions ? static_cast<int>(draw.positions->size()) : 0;
}

void NullRenderBackend::DrawDebugLines(const std::vector<DebugLineSegment>& segments) {
    Add(RenderCallType::DrawDebugLines).count = static_cast<int>(segments.size());
}

void NullRenderBackend::EndCamera(const CameraDraw& camera) {
    // Recorded before the reset below, so the record still names the camera that ends.
    RenderCall& call = Add(RenderCallType::EndCamera);
    call.destination = camera.target;
    m_camera = nullptr;
    m_cameraName = {};
}

void NullRenderBackend::DrawMeshNow(const MeshDraw& draw) {
    RenderCall& call = Add(RenderCallType::DrawMeshNow);
    call.mesh = draw.mesh;
    if (draw.mesh) {
        call.meshName = Intern(draw.mesh->MeshName());
        call.meshVersion = draw.mesh->Version();
    }
    Describe(call, draw.material);
    call.submesh = draw.submesh;
    call.pass = draw.pass;
    call.matrix = draw.matrix;
    // The destination is whatever render texture is active at the moment of this call.
    call.destination = RenderTexture::Active();
}

void NullRenderBackend::Blit(const BlitDraw& blit) {
    RenderCall& call = Add(RenderCallType::Blit);
    call.source = blit.source;
    call.destination = blit.destination;
    call.pass = blit.pass;
    call.part = blit.part;
    call.x = blit.x;
    call.y = blit.y;
    call.width = blit.width;
    call.height = blit.height;
    Describe(call, blit.material);
}

void NullRenderBackend::Present() { Add(RenderCallType::Present); }

bool NullRenderBackend::CanMakeRenderTexture(int width, int height, int, RenderTextureFormat) {
    // Both sides must fit: with a limit of 2048, 2048 x 1024 is accepted and 4096 x 16 is refused.
    // Depth and format play no part.
    return m_maxRenderTextureSize < 0 || (width <= m_maxRenderTextureSize && height <= m_maxRenderTextureSize);
}

}  // namespace engine
