#pragma once
// What a person sees of LocalAdNetwork (`--ads local`): while one of its ads shows, a full-screen
// engine-UI panel names it and counts down kShowSeconds of real time, then the ad is watched to
// the end; its "Close" button ends it early (no reward). Loads are answered at once.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class LocalAdNetwork;
class SceneObject;
class Text;

class LocalAdPanel final : public Component {
public:
    static constexpr float kShowSeconds = 5.f;  // seconds of real time an ad shows

    // Installs a LocalAdNetwork as both networks and an object carrying this panel for the run.
    static LocalAdPanel& Install();

    void Update() override;

    std::shared_ptr<LocalAdNetwork> network;

private:
    void Build();

    Ref<SceneObject> m_panel;
    Ref<Text> m_caption;
    float m_endsAt = -1.f;  // real time the showing ad completes; < 0: none shows
};

}  // namespace engine
