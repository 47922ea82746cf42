/*
 * Drives the GUI from one pass after each frame. Components register their platforms, layouts and
 * widgets here, and show or hide requests collect in a queue; LateUpdate then steps the fade,
 * applies the queue, updates the layouts and finally refreshes the renderers' meshes. Widgets
 * sharing a render queue, layout and source material share one renderer, which is made for its
 * first widget and destroyed with its last. The fade quad has a renderer of its own outside that
 * map. Awake has to run first, since it records the instance and makes the camera and the fade
 * quad.
 */
#include "game/gui/QVGuiManager.h"

#include <any>
#include <string_view>

#include "game/core/Game.h"
#include "game/foundation/DebugUtils.h"
#include "game/gui/GUIBase_Callback.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/GUIBase_Platform.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/QVGuiRenderer.h"
#include "game/gui/QVGuiSprite.h"
#include "game/gui/TextDatabase.h"

namespace game {

namespace {

// The casts pick the overloads without arguments; the plain names would be ambiguous.
const auto s_type = ComponentType<QVGuiManager>("QVGuiManager")
                        .Field("UILayer", &QVGuiManager::UILayer)
                        .Field("DrawDepth", &QVGuiManager::DrawDepth)
                        .Field("m_FadeDepth", &QVGuiManager::m_FadeDepth)
                        .Field("m_FadeOnStart", &QVGuiManager::m_FadeOnStart)
                        .Field("m_FadeDuration", &QVGuiManager::m_FadeDuration)
                        .Method("FadeIn", static_cast<void (QVGuiManager::*)()>(&QVGuiManager::FadeIn))
                        .Method("FadeOut", static_cast<void (QVGuiManager::*)()>(&QVGuiManager::FadeOut))
                        .Method("HideAllLayouts", &QVGuiManager::HideAllLayouts);

}  // namespace

QVGuiManager::QVGuiManager() = default;
QVGuiManager::~QVGuiManager() = default;

QVGuiManager* QVGuiManager::Instance() {
    return s_Instance.Get();
}

// Once cleared, the check in Awake finds no existing manager, so the next scene's manager is not
// taken for a duplicate of the old one.
void QVGuiManager::ClearInstance() {
    s_Instance = nullptr;
}

float QVGuiManager::Now() const {
    return Time::RealtimeSinceStartup();
}

// ----- Creation -----

void QVGuiManager::Awake() {
    if (QVGuiManager* existing = Instance(); existing != nullptr && existing != this) {
        // Remembered because this object can still get LateUpdate and OnDestroy calls; both return
        // at once on the flag, so a duplicate does not run a second GUI pass.
        m_IsDuplicate = true;
        Destroy(Owner());
        return;
    }
    s_Instance = this;
    MakeCamera();
    m_GUIRenderers.clear();
    PrepareFadeSprite();
}

// Takes the lowest set bit of the mask: 0x300 has bits 8 and 9 set and gives layer 8. With an
// empty mask the object keeps the layer it has.
void QVGuiManager::PutOnUiLayer(SceneObject& object) const {
    for (int layer = 0; layer < 32; ++layer) {
        if ((UILayer & (1u << layer)) != 0) {
            object.SetLayer(layer);
            return;
        }
    }
}

void QVGuiManager::MakeCamera() {
    SceneObject& holder = SceneObject::Create("UI Camera", &Owner().GetScene());
    Camera& camera = holder.AddComponent<Camera>();
    // Clears depth but keeps the colours already on screen, so the GUI lies over what cameras of
    // lower depth have drawn.
    camera.SetClearFlags(CameraClearFlags::Depth);
    camera.SetNearClipPlane(0.3f);
    camera.SetFarClipPlane(200.f);
    camera.SetDepth(static_cast<float>(DrawDepth));
    camera.SetRect(Rect(0.f, 0.f, 1.f, 1.f));
    camera.SetOrthographic(true);
    // The orthographic size is half the height of the view, so one unit covers one pixel: a screen
    // 768 high gives 384.
    camera.SetOrthographicSize(static_cast<float>(Screen::Height()) * 0.5f);
    camera.SetCullingMask(UILayer);
    // With the clip planes at 0.3 and 200, a camera at z -100 sees z from -99.7 to 100. Fade and
    // widget depths have to stay within that range.
    holder.GetTransform().SetPosition(Vector3(0.f, 0.f, -100.f));
    holder.GetTransform().SetRotation(Quaternion::Identity());
    m_UiCameraHolder = holder;
    m_UiCamera = camera;
}

// If the material or texture is missing, no quad is made and m_FadeSprite stays null. The fade
// methods test for that, so levels and times still advance without anything being drawn;
// m_FadeOnStart then has no effect, as SetFadeOut is not reached.
void QVGuiManager::PrepareFadeSprite() {
    std::shared_ptr<Material> material = Resources::Load<Material>("Gui/FadeMaterial");
    if (!material) {
        PlatformLog::Error("V Resourcech chybi material 'FadeMaterial'");
        return;
    }
    std::shared_ptr<Texture> texture = Resources::Load<Texture>("Gui/Fade");
    if (!texture) {
        PlatformLog::Error("V Resourcech chybi texture 'Gui/Fade'");
        return;
    }
    material->SetMainTexture(texture);

    SceneObject& object = SceneObject::Create("QV Gui Renderer - PrepareFadeSprite", &Owner().GetScene());
    PutOnUiLayer(object);
    QVGuiRenderer& renderer = object.AddComponent<QVGuiRenderer>();
    renderer.plane = QVGuiRenderer::SPRITE_PLANE::XY;
    renderer.UILayer = UILayer;
    renderer.ZeroLocation = QVGuiRenderer::ZeroLocationEnum::UpperLeft;
    // The material itself, not a copy: the fade draws in the material's own render queue.
    renderer.SetMaterial(material);
    m_FadeMaterial = material;
    m_FadeGuiRenderer = renderer;
    // The quad gets the screen size as it is now; nothing here resizes it later.
    m_FadeSprite = renderer.AddElement(Vector2::Zero(), static_cast<float>(Screen::Width()),
                                       static_cast<float>(Screen::Height()), 0.f, m_FadeDepth, 0, 0, 1, 1);
    SetFadeOut(m_FadeOnStart ? 1.f : 0.f);
}

void QVGuiManager::OnDestroy() {
    // A duplicate left Awake before filling anything, and the instance belongs to the other
    // manager.
    if (m_IsDuplicate) return;
    m_ObjectsToChangeVisibility.clear();
    m_PivotPlatformMapping.clear();
    m_LayoutPlatformMapping.clear();
    m_Layouts.clear();
    m_LastLayoutIdx = 0;
    // The renderer lets go of the shared fade material before the manager drops its own reference
    // to it.
    if (QVGuiRenderer* fade = m_FadeGuiRenderer.Get()) fade->SetMaterial(nullptr);
    m_FadeSprite.reset();
    m_FadeMaterial.reset();
    m_GUIRenderers.clear();
    // The instance may already have been cleared and taken by the next scene's manager, which must
    // stay registered.
    if (s_Instance.SameTarget(Ref<QVGuiManager>(this))) s_Instance = nullptr;
}

// ----- Registries -----

void QVGuiManager::RegisterPlatform(GUIBase_Platform& platform) {
    float sx = 1.f;
    float sy = 1.f;
    if (platform.m_Width > 0 && platform.m_Height > 0) {
        sx = static_cast<float>(Screen::Width()) / static_cast<float>(platform.m_Width);
        sy = static_cast<float>(Screen::Height()) / static_cast<float>(platform.m_Height);
    } else {
        PlatformLog::Error("GUI platform '" + platform.FullName() + "' has the design size " +
                           std::to_string(platform.m_Width) + " x " + std::to_string(platform.m_Height) +
                           "; give m_Width and m_Height positive values (the tree is not scaled)");
    }
    // On an iPhone the height follows the width's scale, which keeps proportions. A 1000 x 500
    // design on a 2000 x 1500 screen scales by 2 and 3 elsewhere, but by 2 and 2 there.
    if (DeviceProfile::Current().operatingSystem.find("iPhone") != std::string::npos) sy = sx;
    platform.GetTransform().SetLocalScale(Vector3(sx, sy, 1.f));

    for (GUIBase_Layout* layout : platform.Owner().GetComponentsInChildren<GUIBase_Layout>(false)) {
        m_LayoutPlatformMapping[layout->InstanceId()] = platform;
        // The layout receives the design size and the scale separately, so it gets the final
        // factors, after the iPhone adjustment.
        layout->SetPlatformSize(platform.m_Width, platform.m_Height, sx, sy);
    }
    for (GUIBase_Pivot* pivot : platform.Owner().GetComponentsInChildren<GUIBase_Pivot>(false))
        m_PivotPlatformMapping[pivot->InstanceId()] = platform;
}

// m_LastLayoutIdx counts the slots in use, and the slots from there on are empty. The array grows
// in steps of 16: the first layout allocates 16 slots, the 17th brings it to 32. Nothing checks
// for a layout registered before, so register each one once.
void QVGuiManager::RegisterLayout(GUIBase_Layout& l) {
    if (m_LastLayoutIdx >= static_cast<int>(m_Layouts.size()))
        m_Layouts.resize(m_Layouts.size() + DEF_ALLOC_SIZE);
    m_Layouts[static_cast<size_t>(m_LastLayoutIdx)] = l;
    ++m_LastLayoutIdx;
}

QVGuiManager::S_RendererKey QVGuiManager::CalcRendererKey(int queueIdx, int layoutId,
                                                          const Material* material) {
    DebugUtils::Assert(layoutId < 65536 && queueIdx < 65535);
    return S_RendererKey{queueIdx, layoutId, material};
}

// Gives a material a small number for use in object names. An address alone does not identify a
// material, since a new one can be allocated where a freed one lay; the weak pointer tells them
// apart, and on a mismatch the address gets a new number.
int QVGuiManager::MaterialInstanceId(const std::shared_ptr<Material>& material) {
    const auto found = m_MaterialIds.find(material.get());
    if (found != m_MaterialIds.end() && found->second.m_Material.lock() == material)
        return found->second.m_Id;
    const int id = m_NextMaterialId++;
    m_MaterialIds[material.get()] = S_MaterialId{material, id};
    return id;
}

QVGuiRenderer* QVGuiManager::RegisterWidget(GUIBase_Widget& w, const std::shared_ptr<Material>& material,
                                            int renderQueueIdx) {
    if (!material) return nullptr;
    // The key holds the address of the caller's material, not of the copy made below, so widgets
    // passing the same material find the same renderer.
    const S_RendererKey key = CalcRendererKey(renderQueueIdx, w.GetLayoutUniqueId(), material.get());
    QVGuiRenderer* renderer = nullptr;
    if (const auto found = m_GUIRenderers.find(key); found != m_GUIRenderers.end()) {
        renderer = found->second.m_Renderer.Get();
        // A renderer whose destruction has been requested can still be reached through its
        // reference. Joining it would lose the widget's quads when it goes, so the entry is
        // dropped and a new renderer made.
        if (renderer == nullptr || renderer->IsDestroyRequested()) {
            m_GUIRenderers.erase(found);
            renderer = nullptr;
        }
    }
    if (renderer == nullptr) {
        const std::string name = "QV Gui Rend-" + std::to_string(MaterialInstanceId(material)) + "-" +
                                 std::to_string(renderQueueIdx) + "-" + w.Name();
        SceneObject& object = SceneObject::Create(name, &Owner().GetScene());
        PutOnUiLayer(object);
        renderer = &object.AddComponent<QVGuiRenderer>();
        renderer->plane = QVGuiRenderer::SPRITE_PLANE::XY;
        renderer->UILayer = UILayer;
        renderer->ZeroLocation = QVGuiRenderer::ZeroLocationEnum::UpperLeft;
        // The render queue is set on a copy, because the same source material may be used at
        // several queue indices and by widgets elsewhere.
        std::shared_ptr<Material> copy = Material::CreateCopy(*material);
        copy->SetRenderQueue(renderQueueIdx);
        renderer->SetMaterial(std::move(copy));
        m_GUIRenderers[key] = S_RendererEntry{renderer, material};
    }
    // A widget asking again for the renderer it already has is not registered a second time, which
    // would upset the widget count that UnRegisterWidget relies on.
    if (renderer != w.GetGuiRenderer()) renderer->RegisterWidget(&w);
    return renderer;
}

bool QVGuiManager::UnRegisterWidget(GUIBase_Widget* inWidget, QVGuiRenderer* inGuiRenderer) {
    if (inWidget == nullptr || inGuiRenderer == nullptr) return false;
    const int before = inGuiRenderer->m_RegisterdWidgetsCount;
    inGuiRenderer->UnRegisterWidget(inWidget);
    // A count of 1 before the removal means the last widget is leaving. The map entry goes along
    // with the renderer, which also releases the hold on the source material.
    if (before == 1) {
        for (auto it = m_GUIRenderers.begin(); it != m_GUIRenderers.end(); ++it) {
            if (it->second.m_Renderer.Get() == inGuiRenderer) {
                m_GUIRenderers.erase(it);
                // Erasing invalidates the iterator, so the loop has to end here.
                break;
            }
        }
        Destroy(inGuiRenderer->Owner());
    }
    return true;
}

// Entries whose renderer is gone are left out, so the list can be shorter than RendererCount.
std::vector<QVGuiRenderer*> QVGuiManager::Renderers() const {
    std::vector<QVGuiRenderer*> out;
    for (const auto& [key, entry] : m_GUIRenderers)
        if (QVGuiRenderer* renderer = entry.m_Renderer.Get()) out.push_back(renderer);
    return out;
}

// ----- Deferred visibility -----

void QVGuiManager::ShowLayout(GUIBase_Layout* layout, bool show) {
    if (layout == nullptr) return;
    // The object is stored, not the layout, so a layout destroyed before the pass is noticed there
    // as a null reference.
    m_ObjectsToChangeVisibility.push_back({layout->Owner(), show, true});
}

void QVGuiManager::ShowWidget(GUIBase_Widget* widget, bool show, bool recursive) {
    if (widget == nullptr) return;
    m_ObjectsToChangeVisibility.push_back({widget->Owner(), show, recursive});
}

void QVGuiManager::ShowPivot(GUIBase_Pivot* pivot, bool show) {
    if (pivot != nullptr) pivot->Show(show);
}

void QVGuiManager::HideAllLayouts() {
    // Slots of destroyed layouts pass null, which ShowLayout ignores. The hiding itself happens in
    // the next run of the queue.
    for (int i = 0; i < m_LastLayoutIdx; ++i) ShowLayout(m_Layouts[static_cast<size_t>(i)].Get(), false);
}

void QVGuiManager::ApplyVisibilityQueue() {
    // Requests made while the queue is applied (by callbacks) are applied in this pass too.
    for (size_t i = 0; i < m_ObjectsToChangeVisibility.size(); ++i) {
        // Copied, and the loop goes by index, because a callback that queues another request can
        // make the vector reallocate and leave references and iterators dangling.
        const S_ObjectToChangeVisibility request = m_ObjectsToChangeVisibility[i];
        SceneObject* object = request.m_GObj.Get();
        if (object == nullptr) continue;
        // The layout is looked for first, so on an object carrying both a layout and a widget the
        // request goes to the layout.
        if (GUIBase_Layout* layout = object->GetComponent<GUIBase_Layout>()) {
            layout->ShowImmediate(request.m_Visible, true);
        } else if (GUIBase_Widget* widget = object->GetComponent<GUIBase_Widget>()) {
            widget->ShowImmediate(request.m_Visible, request.m_Recursive);
        }
    }
    m_ObjectsToChangeVisibility.clear();
}

// ----- The after-frame pass -----

void QVGuiManager::LateUpdate() {
    if (m_IsDuplicate) return;
    DebugKeys();
    FadeStep();
    // Runs before the layouts, so what game code showed or hid during the frame is in force when
    // they update. A request made inside a GUIUpdate comes too late for this step and waits for
    // the next frame.
    ApplyVisibilityQueue();
    UpdateLayouts();
    UpdateRenderers();
}

void QVGuiManager::DebugKeys() {
    // The texts are reloaded before the widgets are told, so those that look their text up again
    // find the new language. Keypad 7 and 8 load the same English texts and differ in the name
    // handed to the widgets.
    const auto reload = [](SystemLanguage language, const char* newLanguage) {
        if (TextDatabase* texts = TextDatabase::GetInstance()) texts->Reload(language);
        OnLanguageChanged(newLanguage);
    };
    if (Input::GetKeyDown(KeyCode::Keypad7)) {
        PlatformLog::Info("Keypad 7 pressed: texts reloaded in English, language 'English.Old'");
        reload(SystemLanguage::English, "English.Old");
    } else if (Input::GetKeyDown(KeyCode::Keypad8)) {
        PlatformLog::Info("Keypad 8 pressed: texts reloaded in English, language 'English'");
        reload(SystemLanguage::English, "English");
    } else if (Input::GetKeyDown(KeyCode::Keypad9)) {
        PlatformLog::Info("Keypad 9 pressed: texts reloaded in Korean, language 'Korean'");
        reload(SystemLanguage::Korean, "Korean");
    }
}

void QVGuiManager::UpdateLayouts() {
    bool holes = false;
    for (int i = 0; i < m_LastLayoutIdx; ++i) {
        GUIBase_Layout* layout = m_Layouts[static_cast<size_t>(i)].Get();
        if (layout == nullptr) {
            holes = true;
            continue;
        }
        // The parent's fade alpha is fetched anew in each pass, so a change of it reaches the
        // layout in the same frame.
        layout->GUIUpdate(layout->GetParentFadeAlpha());
    }
    // Holes are closed after the loop above, so no layout is moved past the index and missed in
    // this frame.
    if (!holes) return;
    // Each hole takes the last entry; the moved entry is examined in a later pass.
    for (int i = 0; i < m_LastLayoutIdx; ++i) {
        if (m_Layouts[static_cast<size_t>(i)]) continue;
        const size_t last = static_cast<size_t>(m_LastLayoutIdx - 1);
        // With layouts A, hole, C, D, the result is A, D, C: D moves ahead of C in the update
        // order. If the hole is itself the last entry, it is copied onto itself and the count just
        // drops by one.
        m_Layouts[static_cast<size_t>(i)] = m_Layouts[last];
        m_Layouts[last] = nullptr;
        --m_LastLayoutIdx;
    }
}

void QVGuiManager::UpdateRenderers() {
    for (const auto& [key, entry] : m_GUIRenderers) {
        QVGuiRenderer* renderer = entry.m_Renderer.Get();
        if (renderer == nullptr) continue;
        // Asked of inactive renderers as well, since this is how one comes back once a sprite on
        // it is shown. The object is activated before its mesh is updated; an inactive one keeps
        // its old mesh until then.
        const bool active = renderer->IsAnySpriteActive();
        if (renderer->Owner().ActiveSelf() != active) renderer->Owner().SetActive(active);
        if (active) renderer->UpdateMeshIfNeeded();
    }
    // The fade renderer is not in the map, so its object is not switched on or off here; its
    // sprite is hidden instead.
    if (QVGuiRenderer* fade = m_FadeGuiRenderer.Get()) fade->UpdateMeshIfNeeded();
}

// ----- Look-ups -----

GUIBase_Layout* QVGuiManager::GetLayout(const std::string& lName) const {
    for (int i = 0; i < m_LastLayoutIdx; ++i) {
        GUIBase_Layout* layout = m_Layouts[static_cast<size_t>(i)].Get();
        if (layout != nullptr && layout->Name() == lName) return layout;
    }
    return nullptr;
}

// Searches the scene, not the registries, so it can return a pivot for which GetPlatform finds no
// platform.
GUIBase_Pivot* QVGuiManager::GetPivot(const std::string& name) const {
    SceneObject* object = SceneObject::Find(name);
    if (object == nullptr) {
        PlatformLog::Error("Can't find PIVOT '" + name + "'");
        return nullptr;
    }
    GUIBase_Pivot* pivot = object->GetComponent<GUIBase_Pivot>();
    if (pivot == nullptr)
        PlatformLog::Error("Can't find PIVOT '" + name +
                           "'. There is object with that name in the scene, but it is not GUIBase_Pivot.");
    return pivot;
}

GUIBase_Platform* QVGuiManager::FindPlatform(const std::string& platformName) const {
    SceneObject* object = SceneObject::Find(platformName);
    return object != nullptr ? object->GetComponent<GUIBase_Platform>() : nullptr;
}

GUIBase_Platform* QVGuiManager::GetPlatform(const GUIBase_Layout& layout) const {
    const auto found = m_LayoutPlatformMapping.find(layout.InstanceId());
    // A platform destroyed since it was registered also gives null here, and so the same error as
    // a layout that was not mapped.
    GUIBase_Platform* platform = found != m_LayoutPlatformMapping.end() ? found->second.Get() : nullptr;
    if (platform == nullptr)
        PlatformLog::Error(
            "GUI layout '" + layout.FullName() +
            "' is not under a platform that was active when it started; it cannot play animations");
    return platform;
}

GUIBase_Platform* QVGuiManager::GetPlatform(const GUIBase_Pivot& pivot) const {
    const auto found = m_PivotPlatformMapping.find(pivot.InstanceId());
    GUIBase_Platform* platform = found != m_PivotPlatformMapping.end() ? found->second.Get() : nullptr;
    if (platform == nullptr)
        PlatformLog::Error(
            "GUI pivot '" + pivot.FullName() +
            "' is not under a platform that was active when it started; it cannot play animations");
    return platform;
}

// ----- Fades -----

void QVGuiManager::FadeIn() {
    FadeIn(m_FadeDuration, 0.f);
}

void QVGuiManager::FadeIn(float duration) {
    FadeIn(duration, 0.f);
}

void QVGuiManager::FadeIn(float duration, float to) {
    // Cleaning comes before the fade's clock is set. StartFade takes the time at the end of the
    // frame, so a long clean-up does not use up part of the fade.
    if (Game* game = Game::Instance()) game->TryToCleanSomeMemory();
    m_TargetFade = to;
    StartRoutine(StartFade(duration, to), "StartFade");
}

void QVGuiManager::FadeOut() {
    StartFadeEx(m_FadeDuration, 1.f);
}

void QVGuiManager::FadeOut(float duration) {
    StartFadeEx(duration, 1.f);
}

Routine QVGuiManager::StartFade(float time, float targetAlpha) {
    co_await EndOfFrame();
    StartFadeEx(time, targetAlpha);
}

// Starts from the current level, so a fade begun in the middle of another continues without a
// jump. The full time is used whatever the distance: going from 0.5 to 1 takes as long as from 0
// to 1.
void QVGuiManager::StartFadeEx(float time, float targetAlpha) {
    m_FadeInProgress = true;
    m_TotalFadeTime = time;
    // Holds the moment at which the fade ends, not a duration.
    m_TimeToFade = Now() + time;
    m_FromFade = m_CurrentFade;
    m_TargetFade = targetAlpha;
    // An earlier fade may have hidden the sprite when it ended, so it is shown again before the
    // first step.
    if (QVGuiRenderer* renderer = m_FadeSprite ? m_FadeSprite->GuiRenderer() : nullptr)
        renderer->ShowSprite(m_FadeSprite.get());
}

void QVGuiManager::FadeStep() {
    if (!m_FadeInProgress) return;
    const float now = Now();
    // A fade of no length jumps to its target.
    float t = m_TotalFadeTime > 0.f ? (m_TotalFadeTime - (m_TimeToFade - now)) / m_TotalFadeTime : 1.f;
    // A 2 second fade from 1 to 0 begun at 10 ends at 12. At 10.5, t is (2 - 1.5) / 2 = 0.25 and
    // the level 0.75. A late frame at 12.3 would give 1.15; the clamp makes the last level exactly
    // the target.
    t = Mathf::Clamp01(t);
    m_CurrentFade = m_FromFade + (m_TargetFade - m_FromFade) * t;
    if (m_FadeSprite) m_FadeSprite->SetAlpha(m_CurrentFade);
    if (now >= m_TimeToFade) {
        m_FadeInProgress = false;
        // A fade that ends higher, say at 0.5, leaves the quad on screen as a lasting dim.
        if (m_CurrentFade <= s_ALPHA_LIMIT_TO_HIDE_FADE_SPRITE && m_FadeSprite) m_FadeSprite->SetHidden(true);
    }
}

void QVGuiManager::SetFadeOut(float fadeOut) {
    // All three levels become equal, so a fade still in progress holds this value until its time
    // runs out: after SetFadeOut(0.5) each step computes 0.5 + 0 * t.
    m_CurrentFade = m_FromFade = m_TargetFade = fadeOut;
    if (!m_FadeSprite) return;
    m_FadeSprite->SetAlpha(fadeOut);
    if (fadeOut <= s_ALPHA_LIMIT_TO_HIDE_FADE_SPRITE) {
        m_FadeSprite->SetHidden(true);
    } else if (QVGuiRenderer* renderer = m_FadeSprite->GuiRenderer()) {
        renderer->ShowSprite(m_FadeSprite.get());
    }
}

QVGuiManager::E_Fading QVGuiManager::FadeState() const {
    // Direction is judged by level against target: 0.4 on the way to 1 is OutToBlack, 0.4 on the
    // way to 0 is IntoTransparent. Equal values, as SetFadeOut leaves them, count as
    // IntoTransparent.
    if (m_FadeInProgress)
        return m_CurrentFade >= m_TargetFade ? E_Fading::IntoTransparent : E_Fading::OutToBlack;
    return m_CurrentFade > 0.95f ? E_Fading::Black : E_Fading::None;
}

float QVGuiManager::FadeRemainingTime() const {
    // Before the first fade the end time is 0, so the result is negative then too.
    return m_TimeToFade - Now();
}

QVGuiRenderer* QVGuiManager::GetFadeRenderer() const {
    return m_FadeGuiRenderer.Get();
}

Camera* QVGuiManager::GetUiCamera() const {
    return m_UiCamera.Get();
}

// ----- Sound and language -----

void QVGuiManager::PlayOneShot(const std::shared_ptr<AudioClip>& clip) {
    if (!clip) return;
    AudioSource* source = GetComponent<AudioSource>();
    // Added on the first clip and found by GetComponent from then on, so later clips share one
    // source.
    if (source == nullptr) source = &Owner().AddComponent<AudioSource>();
    source->PlayOneShot(clip);
}

void QVGuiManager::OnLanguageChanged(const std::string& inNewLanguage) {
    // By name, so that the text widgets need no link to this class: labels first, then text areas.
    for (const std::string_view typeName :
         {std::string_view("GUIBase_Label"), std::string_view("GUIBase_TextArea")}) {
        const ComponentTypeInfo* type = ComponentRegistry::FindByName(typeName);
        // A type that is not registered under this name is skipped, and the other one is still
        // served.
        if (type == nullptr) continue;
        for (GUIBase_Callback* behaviour : FindObjectsOfType<GUIBase_Callback>()) {
            // The search returns callbacks of many kinds, so each is tested against the named type
            // before the call.
            if (type->IsInstance(*behaviour))
                behaviour->CallMethod("OnLanguageChanged", std::any(inNewLanguage));
        }
    }
}

}  // namespace game
