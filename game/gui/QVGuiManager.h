#pragma once
// The singleton of the own GUI in every scene that shows it. It makes the orthographic UI camera,
// keeps the registries of platforms, pivots, layouts and batched renderers, holds back show and
// hide requests until its after-frame pass, runs the full-screen fade, and performs the per-frame
// GUI step in which every layout takes its input and lays out its widgets.
//
// The after-frame pass (LateUpdate), once per frame after the platforms sampled their animations:
//   1. debug keys (keypad 7, 8, 9: reload the texts and switch every label's language)
//   2. the fade step
//   3. the queued visibility changes, in request order (requests made meanwhile apply too)
//   4. every registered layout's GUIUpdate, in registration order; holes of destroyed layouts go
//   5. each renderer object active exactly when it has a shown quad, and its mesh brought up to
//      date, so a change made in this pass reaches the screen in the same frame.
//
// Renderers are keyed by (render queue index, layout id, material): one mesh and one draw batch per
// material copy, queue index and layout. Fades run on real time, so they go on while game time is
// paused.

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "game/foundation/Engine.h"

namespace game {

class GUIBase_Layout;
class GUIBase_Pivot;
class GUIBase_Platform;
class GUIBase_Widget;
class QVGuiRenderer;
class QVGuiSprite;

class QVGuiManager final : public Component {
public:
    enum class E_Fading : int {
        None = 0,             // no fade runs and the level is 0.95 or below
        IntoTransparent = 1,  // a fade runs and the level is at or above its target
        OutToBlack = 2,       // a fade runs and the level is below its target
        Black = 3,            // no fade runs and the level is above 0.95
    };

    struct S_ObjectToChangeVisibility {
        Ref<SceneObject> m_GObj;
        bool m_Visible = false;
        bool m_Recursive = false;
    };

    // Which renderer a widget draws with.
    struct S_RendererKey {
        int m_QueueIdx = 0;
        int m_LayoutId = 0;
        const Material* m_Material = nullptr;
        friend bool operator<(const S_RendererKey& a, const S_RendererKey& b) {
            return std::tie(a.m_QueueIdx, a.m_LayoutId, a.m_Material) <
                   std::tie(b.m_QueueIdx, b.m_LayoutId, b.m_Material);
        }
        friend bool operator==(const S_RendererKey& a, const S_RendererKey& b) = default;
    };

    static constexpr int DEF_ALLOC_SIZE = 16;
    // At or below this fade level the fade quad is hidden.
    static constexpr float s_ALPHA_LIMIT_TO_HIDE_FADE_SPRITE = 0.01f;

    QVGuiManager();
    ~QVGuiManager() override;

    // ----- Fields set in the scene -----
    // Layers the UI camera draws; renderer objects go on the lowest layer of the mask.
    unsigned UILayer = 0;
    // The UI camera's depth among cameras.
    int DrawDepth = 10;
    // Depth (z) of the fade quad.
    float m_FadeDepth = 10.f;
    // The fade starts opaque.
    bool m_FadeOnStart = false;
    // Default fade duration, real seconds.
    float m_FadeDuration = 1.f;

    // The manager of the loaded GUI scene; null when there is none (or it was cleared).
    static QVGuiManager* Instance();
    // Drops the instance (the run-wide game object does it at every scene change, after stopping
    // the manager's routines and delayed calls).
    static void ClearInstance();

    // ----- Entry points -----
    // A second manager destroys its object. Otherwise: the instance, the UI camera, the fade quad.
    // The visibility queue exists from construction, so requests made before the first frame wait
    // for the first pass.
    void Awake() override;
    // The after-frame pass (see above).
    void LateUpdate() override;
    void OnDestroy() override;

    // ----- Registries -----
    // Scales the platform to the screen and maps its active layouts and pivots to it.
    void RegisterPlatform(GUIBase_Platform& platform);
    void RegisterLayout(GUIBase_Layout& l);
    // The renderer for this material, queue index and the widget's layout (made on first use with
    // its own copy of the material at render queue renderQueueIdx); null without material.
    QVGuiRenderer* RegisterWidget(GUIBase_Widget& w, const std::shared_ptr<Material>& material,
                                  int renderQueueIdx);
    // One widget fewer on the renderer; a renderer left without widgets is destroyed. False for null.
    bool UnRegisterWidget(GUIBase_Widget* inWidget, QVGuiRenderer* inGuiRenderer);
    // Asserts (throws) unless layoutId < 65536 and queueIdx < 65535.
    static S_RendererKey CalcRendererKey(int queueIdx, int layoutId, const Material* material);

    // ----- Deferred visibility -----
    // Queues a recursive show or hide of the layout's object; null is ignored.
    void ShowLayout(GUIBase_Layout* layout, bool show);
    void ShowWidget(GUIBase_Widget* widget, bool show, bool recursive);
    // GUIBase_Pivot::Show at once; null is ignored.
    void ShowPivot(GUIBase_Pivot* pivot, bool show);
    void HideAllLayouts();

    // ----- Look-ups -----
    // Registered, live layout by object name; null silently.
    GUIBase_Layout* GetLayout(const std::string& lName) const;
    // The pivot on the active object of that name; null with "Can't find PIVOT '" errors.
    GUIBase_Pivot* GetPivot(const std::string& name) const;
    // The platform on the active object of that name; null silently.
    GUIBase_Platform* FindPlatform(const std::string& platformName) const;
    // The platform the node was registered under; null (error logged) when it was not.
    GUIBase_Platform* GetPlatform(const GUIBase_Layout& layout) const;
    GUIBase_Platform* GetPlatform(const GUIBase_Pivot& pivot) const;

    // ----- Fades (levels 0 transparent .. 1 opaque; times in real seconds) -----
    // Towards transparent (or `to`), starting at the end of this frame; unused resources are freed
    // first.
    void FadeIn();
    void FadeIn(float duration);
    void FadeIn(float duration, float to);
    // To opaque, starting at once.
    void FadeOut();
    void FadeOut(float duration);
    // The routine behind FadeIn: waits for the end of the frame, then StartFadeEx.
    Routine StartFade(float time, float targetAlpha);
    void StartFadeEx(float time, float targetAlpha);
    // Sets the level at once (a fade in progress goes on).
    void SetFadeOut(float fadeOut);
    E_Fading FadeState() const;
    // Real seconds until the fade ends; negative once it has ended.
    float FadeRemainingTime() const;
    float CurrentFade() const { return m_CurrentFade; }
    bool FadeInProgress() const { return m_FadeInProgress; }
    QVGuiSprite* GetFadeSprite() const { return m_FadeSprite.get(); }
    QVGuiRenderer* GetFadeRenderer() const;

    // Plays the clip once on the sound source of the manager's object (added if missing).
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip);
    // Every active label, then every active text area, of the loaded scenes gets
    // OnLanguageChanged(inNewLanguage) (by name, with a std::string argument).
    static void OnLanguageChanged(const std::string& inNewLanguage);

    // ----- Inspection -----
    Camera* GetUiCamera() const;
    int LayoutCount() const { return m_LastLayoutIdx; }
    int LayoutsAllocated() const { return static_cast<int>(m_Layouts.size()); }
    int RendererCount() const { return static_cast<int>(m_GUIRenderers.size()); }
    std::vector<QVGuiRenderer*> Renderers() const;
    int PendingVisibilityChanges() const { return static_cast<int>(m_ObjectsToChangeVisibility.size()); }

private:
    struct S_RendererEntry {
        Ref<QVGuiRenderer> m_Renderer;
        // Keeps the material the key names alive, so its address cannot be reused by another one
        // while the entry exists.
        std::shared_ptr<Material> m_SourceMaterial;
    };

    void MakeCamera();
    void PrepareFadeSprite();
    void FadeStep();
    void ApplyVisibilityQueue();
    void UpdateLayouts();
    void UpdateRenderers();
    void DebugKeys();
    void PutOnUiLayer(SceneObject& object) const;
    int MaterialInstanceId(const std::shared_ptr<Material>& material);
    float Now() const;

    static inline Ref<QVGuiManager> s_Instance;

    Ref<Camera> m_UiCamera;
    Ref<SceneObject> m_UiCameraHolder;
    float m_TotalFadeTime = 0.f;
    float m_TimeToFade = 0.f;
    float m_TargetFade = 0.f;
    std::unordered_map<int, Ref<GUIBase_Platform>> m_PivotPlatformMapping;  // pivot instance id
    std::vector<S_ObjectToChangeVisibility> m_ObjectsToChangeVisibility;
    std::vector<Ref<GUIBase_Layout>> m_Layouts;
    int m_LastLayoutIdx = 0;
    std::map<S_RendererKey, S_RendererEntry> m_GUIRenderers;
    float m_FromFade = 0.f;
    std::shared_ptr<QVGuiSprite> m_FadeSprite;
    std::shared_ptr<Material> m_FadeMaterial;
    bool m_FadeInProgress = false;
    Ref<QVGuiRenderer> m_FadeGuiRenderer;
    float m_CurrentFade = 0.f;
    std::unordered_map<int, Ref<GUIBase_Platform>> m_LayoutPlatformMapping;  // layout instance id
    // Names of renderer objects: a small number per material.
    struct S_MaterialId {
        std::weak_ptr<Material> m_Material;
        int m_Id = 0;
    };
    std::unordered_map<const Material*, S_MaterialId> m_MaterialIds;
    int m_NextMaterialId = 1;
    bool m_IsDuplicate = false;
};

}  // namespace game
