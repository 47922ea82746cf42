/*
 * Holds what drawable UI components share: building and comparing quads, making sure of a
 * rectangle, finding the root canvas and choosing a material. Graphics with the same texture and
 * shader get the same material from one static table, which lets the canvas batch them. Entries
 * stay in that table until ReleaseUnusedMaterials drops them.
 */
#include "engine/ui/Graphic.h"

#include <cstring>
#include <map>
#include <string>
#include <utility>

#include "engine/core/ComponentType.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

const auto s_type = ComponentType<Graphic>("Graphic")
                        .Field("color", &Graphic::color)
                        .Field("raycastTarget", &Graphic::raycastTarget);

// A map keeps its values in place as others are added, so the references MaterialFor returns last
// until their entry is erased.
std::map<std::pair<const Texture*, std::string>, std::shared_ptr<Material>>& SharedMaterials() {
    static std::map<std::pair<const Texture*, std::string>, std::shared_ptr<Material>> materials;
    return materials;
}

}  // namespace

void UiQuadList::AddQuad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, Color32 color) {
    m_vertices.push_back({{min.x, min.y}, {uvMin.x, uvMin.y}, color});
    m_vertices.push_back({{min.x, max.y}, {uvMin.x, uvMax.y}, color});
    m_vertices.push_back({{max.x, max.y}, {uvMax.x, uvMax.y}, color});
    m_vertices.push_back({{max.x, min.y}, {uvMax.x, uvMin.y}, color});
}

void UiQuadList::AddQuad(const Vector2 corners[4], const Vector2 uvs[4], Color32 color) {
    for (int i = 0; i < 4; ++i) m_vertices.push_back({corners[i], uvs[i], color});
}

// Two vectors of 8 bytes and a 4-byte colour make 20. Comparing bits means 0 and -0 count as
// different. The empty case is kept from memcmp because data() may then be null.
bool UiQuadList::SameAs(const UiQuadList& other) const {
    static_assert(sizeof(UiVertex) == 20, "UiVertex compared bytewise: no padding");
    return m_vertices.size() == other.m_vertices.size() &&
           (m_vertices.empty() ||
            std::memcmp(m_vertices.data(), other.m_vertices.data(), m_vertices.size() * sizeof(UiVertex)) == 0);
}

Graphic::~Graphic() = default;

void Graphic::Awake() {
    if (!GetComponent<RectTransform>()) Owner().AddComponent<RectTransform>();
}

// Adds the rectangle itself when it is missing, so it does not depend on Awake having run.
RectTransform& Graphic::GetRectTransform() {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) rect = &Owner().AddComponent<RectTransform>();
    return *rect;
}

Canvas* Graphic::GetCanvas() const {
    Canvas* found = nullptr;
    // Walks on to the top of the hierarchy instead of stopping at the first hit, so the outermost
    // of nested canvases wins.
    for (Transform* t = &GetTransform(); t != nullptr; t = t->Parent())
        if (Canvas* canvas = t->Owner().GetComponent<Canvas>()) found = canvas;
    return found;
}

const std::shared_ptr<Material>& Graphic::GetMaterial() const { return m_material ? m_material : DefaultMaterial(); }

const std::shared_ptr<Material>& Graphic::MaterialFor(const std::shared_ptr<Texture>& texture, const char* shaderName) {
    static const std::shared_ptr<Texture> white = Texture2D::WhiteTexture();
    // Replacing null before the key is made lets untextured graphics share one material with those
    // that use the white texture.
    const std::shared_ptr<Texture>& shown = texture ? texture : white;
    auto key = std::make_pair(static_cast<const Texture*>(shown.get()), std::string(shaderName));
    auto& materials = SharedMaterials();
    auto it = materials.find(key);
    if (it == materials.end()) {
        auto material = Material::Create(shaderName);
        material->SetMainTexture(shown);
        material->SetName(std::string("UI ") + (shown->TextureName().empty() ? "texture" : shown->TextureName()));
        it = materials.emplace(std::move(key), std::move(material)).first;
    }
    return it->second;
}

void Graphic::ReleaseUnusedMaterials() {
    // A count of 1 is the table's own hold. A reference obtained from MaterialFor does not count;
    // only a copied pointer keeps the entry.
    std::erase_if(SharedMaterials(), [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
