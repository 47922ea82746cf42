#include "game/effects/QVRefractionEffects.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture2D.h"
#include "game/effects/ScreenDrops.h"
#include "game/effects/WaterDroplets.h"
#include "game/foundation/DebugUtils.h"
#include "game/foundation/Log.h"

namespace game {
namespace {

Ref<QVRefractionEffects> s_Instance;
bool s_cutsDropsToCover = true;
// Texels of margin around a tile's cover: a filtered read touches the texels either side of it.
constexpr float kCoverMarginTexels = 1.f;
// Pixels of margin around what the drops can read: a filtered read touches the pixels either side.
constexpr int kReachMarginPixels = 2;

const auto s_type =
    FullScreenPass::WithShaderField(ComponentType<QVRefractionEffects>("QVRefractionEffects"))
        .Field("m_WaterScreenRefractionMat", &QVRefractionEffects::m_WaterScreenRefractionMat)
        .Field("m_WaterDropSizeMin", &QVRefractionEffects::m_WaterDropSizeMin)
        .Field("m_WaterDropSizeMax", &QVRefractionEffects::m_WaterDropSizeMax)
        .Field("m_ScreenGridXRes", &QVRefractionEffects::m_ScreenGridXRes)
        .Field("m_ScreenGridYRes", &QVRefractionEffects::m_ScreenGridYRes)
        .Field("m_ScreenDropsSimMeshFilter", &QVRefractionEffects::m_ScreenDropsSimMeshFilter);

}  // namespace

QVRefractionEffects* QVRefractionEffects::Instance() { return s_Instance.Get(); }

void QVRefractionEffects::Awake() {
    DebugUtils::Assert(s_Instance.IsNull());
    s_Instance = this;
    BuildScreenGrid(m_ScreenGridXRes, m_ScreenGridYRes);
    if (SceneObject* grid = m_GameObj.Get()) grid->SetActive(false);
    // The material is this pass's own: the drops' colour changes with gobs.
    if (m_WaterScreenRefractionMat) m_WaterScreenRefractionMat = Material::CreateCopy(*m_WaterScreenRefractionMat);
    if (MeshFilter* own = GetComponent<MeshFilter>()) m_ScreenDropsSimMeshFilter = own;
    m_WaterDroplets = GetComponent<WaterDroplets>();
    SetDrawsOverImage(true);
    m_InitOK = true;
}

void QVRefractionEffects::OnDestroy() {
    FullScreenPass::OnDestroy();
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

void QVRefractionEffects::AddWaterDropsToScreen(int num) {
    if (WaterDroplets* sim = m_WaterDroplets.Get()) {
        for (int i = 0; i < num; ++i) {
            const Vector2 at(Random::Range(0.f, 1.f), Random::Range(0.f, 1.f));
            sim->AddDroplet(at, Random::Range(m_WaterDropSizeMin, m_WaterDropSizeMax));
        }
    }
    // The simulation holds nothing, so the drops a player sees are the screen's own.
    if (ScreenDrops* drops = ScreenDrops::Instance(); drops != nullptr && num > 0)
        drops->SpawnDrops(static_cast<uint32_t>(num));
}

void QVRefractionEffects::SetDropletsColor(Color col) {
    if (m_WaterScreenRefractionMat) m_WaterScreenRefractionMat->SetColor("_Color", col);
}

void QVRefractionEffects::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
    Material* material = m_WaterScreenRefractionMat.get();
    // Drawn over in place, the image is in the destination already; otherwise it goes first, and
    // the drops (which cover part of the screen only) over it.
    const bool inPlace = source == destination;
    if (!inPlace) Graphics::Blit(source, destination);
    if (!m_InitOK || material == nullptr) return;
    const Mesh* mesh = DrawnDrops();
    RenderTexture* read = source;
    RenderTexture* copy = nullptr;
    if (inPlace && mesh != nullptr) {
        // The drops read a copy of the part of the image they can reach.
        const int width = destination != nullptr ? destination->Width() : engine::Screen::Width();
        const int height = destination != nullptr ? destination->Height() : engine::Screen::Height();
        int x = 0, y = 0, w = 0, h = 0;
        if (!ReachOf(*mesh, width, height, x, y, w, h)) return;  // no drop shows
        copy = RenderTexture::GetTemporary(width, height, 0);
        Graphics::CopyPart(destination, copy, x, y, w, h);
        read = copy;
    }
    RenderTexture* const previous = RenderTexture::Active();
    Graphics::SetRenderTarget(destination);
    material->SetMainTexture(Borrowed(read));
    material->SetFloat("_UsrTime", Time::CurrentTime());
    if (mesh != nullptr && material->SetPass(0)) {
        Graphics::DrawMeshNow(*mesh, Matrix4x4::Identity(), *material, 0);
    } else {
        Log::Error(E_LogGroup::Quill, "Unable to set material pass");
    }
    material->SetMainTexture(nullptr);
    Graphics::SetRenderTarget(previous);
    RenderTexture::ReleaseTemporary(copy);
}

bool QVRefractionEffects::ReachOf(const Mesh& drops, int width, int height, int& x, int& y, int& w, int& h) const {
    const Material& material = *m_WaterScreenRefractionMat;
    const std::vector<Vector3>& vertices = drops.Vertices();
    const std::vector<Vector2>& uv2 = drops.Uv2();
    float left = 1.f, right = 0.f, bottom = 1.f, top = 0.f;  // viewport units
    if (uv2.size() != vertices.size() || vertices.size() < 2 || (vertices.size() - 2) % 4 != 0) {
        left = bottom = 0.f;  // not laid out as drop quads: it may reach anywhere
        right = top = 1.f;
    } else {
        // As the drop shader has it: a drop shows once its age (the clock plus its z) is above 0;
        // its lower edge runs down by up to its marker times the run; it reads up to the refraction
        // away from where it is drawn, and a filtered read a texel further.
        const float now = Time::CurrentTime();
        const float run = std::abs(material.GetFloat("_DropRun"));
        const float reach = std::abs(material.GetFloat("_Refraction"));
        for (size_t v = 0; v + 2 < vertices.size(); v += 4) {
            if (!(now + vertices[v].z > 0.f)) continue;
            for (size_t c = v; c < v + 4; ++c) {
                const float down = std::abs(uv2[c].y) * run;
                left = std::min(left, vertices[c].x * 0.5f + 0.5f - reach);
                right = std::max(right, vertices[c].x * 0.5f + 0.5f + reach);
                bottom = std::min(bottom, (vertices[c].y - down) * 0.5f + 0.5f - reach);
                top = std::max(top, (vertices[c].y + down) * 0.5f + 0.5f + reach);
            }
        }
    }
    x = std::max(0, static_cast<int>(std::floor(left * static_cast<float>(width))) - kReachMarginPixels);
    y = std::max(0, static_cast<int>(std::floor(bottom * static_cast<float>(height))) - kReachMarginPixels);
    const int x1 = std::min(width, static_cast<int>(std::ceil(right * static_cast<float>(width))) + kReachMarginPixels);
    const int y1 = std::min(height, static_cast<int>(std::ceil(top * static_cast<float>(height))) + kReachMarginPixels);
    w = x1 - x;
    h = y1 - y;
    return w > 0 && h > 0;
}

void QVRefractionEffects::SetCutsDropsToCover(bool on) { s_cutsDropsToCover = on; }

const Mesh* QVRefractionEffects::DrawnDrops() {
    const MeshFilter* holder = m_ScreenDropsSimMeshFilter.Get();
    const std::shared_ptr<Mesh> held = holder != nullptr ? holder->GetSharedMesh() : nullptr;
    const Mesh* drops = held.get();
    if (drops == nullptr || !s_cutsDropsToCover) return drops;
    if (m_DrawnFrom.lock().get() != drops || drops->Version() != m_DrawnVersion) {
        m_DrawnFrom = held;
        m_DrawnVersion = drops->Version();
        m_DrawnCut = CutDrops(*drops);
    }
    return m_DrawnCut ? m_DrawnDrops.get() : drops;
}

const QVRefractionEffects::TileCover* QVRefractionEffects::CoverOf(Vector2 uvMin, Vector2 uvMax) {
    for (const TileCover& tile : m_Covers)
        if (tile.uvMin == uvMin && tile.uvMax == uvMax) return &tile;
    const auto* texture = dynamic_cast<const engine::Texture2D*>(m_WaterScreenRefractionMat->GetTexture("_DropsTex").get());
    const int width = texture->Width(), height = texture->Height();
    // The tile's texels: those whose centres lie inside its rectangle.
    const int x0 = std::max(0, static_cast<int>(std::ceil(uvMin.x * static_cast<float>(width) - 0.5f)));
    const int x1 = std::min(width - 1, static_cast<int>(std::floor(uvMax.x * static_cast<float>(width) - 0.5f)));
    const int y0 = std::max(0, static_cast<int>(std::ceil(uvMin.y * static_cast<float>(height) - 0.5f)));
    const int y1 = std::min(height - 1, static_cast<int>(std::floor(uvMax.y * static_cast<float>(height) - 0.5f)));
    int left = x1 + 1, right = x0 - 1, bottom = y1 + 1, top = y0 - 1;
    const std::vector<engine::Color32>& pixels = texture->Pixels32();
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            if (pixels[static_cast<size_t>(y * width + x)].a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            bottom = std::min(bottom, y);
            top = std::max(top, y);
        }
    TileCover tile;
    tile.uvMin = uvMin;
    tile.uvMax = uvMax;
    tile.empty = left > right;
    if (!tile.empty) {
        // A texel's cover reaches half a texel past its centre, and a filtered read one texel
        // further; cover at the tile's edge keeps that edge (a read there may wrap round).
        auto edge = [](int texel, int first, float margin, float size, float at) {
            return texel == first ? at : (static_cast<float>(texel) + 0.5f + margin) / size;
        };
        const float w = static_cast<float>(width), h = static_cast<float>(height);
        tile.coverMin = {std::max(uvMin.x, edge(left, x0, -0.5f - kCoverMarginTexels, w, uvMin.x)),
                         std::max(uvMin.y, edge(bottom, y0, -0.5f - kCoverMarginTexels, h, uvMin.y))};
        tile.coverMax = {std::min(uvMax.x, edge(right, x1, 0.5f + kCoverMarginTexels, w, uvMax.x)),
                         std::min(uvMax.y, edge(top, y1, 0.5f + kCoverMarginTexels, h, uvMax.y))};
    }
    m_Covers.push_back(tile);
    return &m_Covers.back();
}

bool QVRefractionEffects::CutDrops(const Mesh& drops) {
    // Only the screen drops' layout: four corners a quad (the tile's corners from uv[v] to uv[v + 2],
    // corner 1 along u from corner 0, corner 3 along v), triangles (v+3, v+1, v) and (v+3, v+2, v+1),
    // and the two corners of the bounds after the quads; and a drop texture whose pixels are at hand,
    // read unfiltered or bilinear (mipmaps would read wider).
    const Material* material = m_WaterScreenRefractionMat.get();
    const std::shared_ptr<Texture> held = material != nullptr ? material->GetTexture("_DropsTex") : nullptr;
    const auto* texture = dynamic_cast<const engine::Texture2D*>(held.get());
    if (texture == nullptr || !texture->HasPixels() || texture->MipMap() ||
        texture->GetFilterMode() == engine::FilterMode::Trilinear)
        return false;
    if (m_CoverOf.lock().get() != texture) {
        m_Covers.clear();
        m_CoverOf = held;
    }
    const std::vector<Vector3>& vertices = drops.Vertices();
    const std::vector<Vector2>& uv = drops.Uv();
    const std::vector<Vector2>& uv2 = drops.Uv2();
    if (drops.SubMeshCount() != 1 || vertices.size() < 2 || (vertices.size() - 2) % 4 != 0 || uv.size() != vertices.size() ||
        uv2.size() != vertices.size())
        return false;
    const std::vector<int>& triangles = drops.GetIndices(0);
    const size_t quads = (vertices.size() - 2) / 4;
    if (triangles.size() != 6 * quads) return false;
    for (size_t k = 0; k < quads; ++k) {
        const int v = static_cast<int>(4 * k);
        const int expected[6] = {v + 3, v + 1, v, v + 3, v + 2, v + 1};
        if (!std::equal(expected, expected + 6, triangles.begin() + static_cast<std::ptrdiff_t>(6 * k))) return false;
    }

    std::vector<Vector3> cutVertices;
    std::vector<Vector2> cutUv, cutUv2;
    std::vector<int> cutTriangles;
    cutVertices.reserve(vertices.size());
    cutUv.reserve(vertices.size());
    cutUv2.reserve(vertices.size());
    cutTriangles.reserve(triangles.size());
    for (size_t k = 0; k < quads; ++k) {
        const size_t v = 4 * k;
        const Vector2 uvMin = uv[v], uvMax = uv[v + 2];
        if (!(uvMax.x > uvMin.x && uvMax.y > uvMin.y) || uv[v + 1] != Vector2(uvMax.x, uvMin.y) ||
            uv[v + 3] != Vector2(uvMin.x, uvMax.y))
            return false;
        const TileCover* tile = CoverOf(uvMin, uvMax);
        if (tile->empty) continue;  // a drop without cover draws nothing
        // The quad's values are affine over it: at (fu, fv) of the way along its sides they are
        // corner 0's plus fu of the way to corner 1 and fv of the way to corner 3.
        const Vector2 size = uvMax - uvMin;
        const float fu[2] = {(tile->coverMin.x - uvMin.x) / size.x, (tile->coverMax.x - uvMin.x) / size.x};
        const float fv[2] = {(tile->coverMin.y - uvMin.y) / size.y, (tile->coverMax.y - uvMin.y) / size.y};
        const int corner[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        const int first = static_cast<int>(cutVertices.size());
        for (const auto& c : corner) {
            const float a = fu[c[0]], b = fv[c[1]];
            cutVertices.push_back(vertices[v] + (vertices[v + 1] - vertices[v]) * a + (vertices[v + 3] - vertices[v]) * b);
            cutUv.push_back(uv[v] + (uv[v + 1] - uv[v]) * a + (uv[v + 3] - uv[v]) * b);
            cutUv2.push_back(uv2[v] + (uv2[v + 1] - uv2[v]) * a + (uv2[v + 3] - uv2[v]) * b);
        }
        cutTriangles.insert(cutTriangles.end(), {first + 3, first + 1, first, first + 3, first + 2, first + 1});
    }
    for (size_t i = vertices.size() - 2; i < vertices.size(); ++i) {
        cutVertices.push_back(vertices[i]);
        cutUv.push_back(uv[i]);
        cutUv2.push_back(uv2[i]);
    }
    if (m_DrawnDrops == nullptr) {
        m_DrawnDrops = std::make_shared<Mesh>();
        m_DrawnDrops->SetName("screen drops' cover");
    }
    m_DrawnDrops->Clear();
    m_DrawnDrops->SetVertices(std::move(cutVertices));
    m_DrawnDrops->SetUv(std::move(cutUv));
    m_DrawnDrops->SetUv2(std::move(cutUv2));
    m_DrawnDrops->SetTriangles(std::move(cutTriangles));
    m_DrawnDrops->RecalculateBounds();
    return true;
}

}  // namespace game
