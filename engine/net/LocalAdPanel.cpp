/*
 * Shows the local test network's ads as a full-screen panel with a countdown. Install() registers
 * the network and creates a lasting object that shares ownership of it. From then on Update()
 * drives everything by polling NowShowing(): the first ad builds the canvas, later ones reuse it,
 * and a deadline in m_endsAt decides when Complete() is called. The button's Close() goes straight
 * to the network, so the panel itself disappears only when an Update() finds nothing showing.
 */
#include "engine/net/LocalAdPanel.h"

#include <cmath>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/net/AdNetworks.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

const auto s_type = ComponentType<LocalAdPanel>("LocalAdPanel");

constexpr int kPanelOrder = 200;  // over every canvas of the game, the publisher's panels included

SceneObject& UiChild(SceneObject& parent, const char* name, Vector2 position, Vector2 size) {
    SceneObject& child = SceneObject::Create(name);
    child.GetTransform().SetParent(&parent.GetTransform());
    RectTransform& rect = child.AddComponent<RectTransform>();
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return child;
}

// Gives an empty string for None; Update() returns before asking in that case.
const char* Kind(LocalAdNetwork::Showing showing) {
    switch (showing) {
        case LocalAdNetwork::Showing::Interstitial: return "Interstitial";
        case LocalAdNetwork::Showing::DisplayVideo: return "Rewarded video";
        case LocalAdNetwork::Showing::NetworkVideo: return "Video";
        case LocalAdNetwork::Showing::None: break;
    }
    return "";
}

}  // namespace

LocalAdPanel& LocalAdPanel::Install() {
    auto network = std::make_shared<LocalAdNetwork>();
    // Both switches are set before SetLocal(), so whoever gets the network from there finds it
    // already answering.
    network->SetAnswerLoads(true);
    network->SetVideoNetworkReady(true);
    AdNetworks::SetLocal(network);
    SceneObject& object = SceneObject::Create("LocalAdPanel");
    SceneManager::DontDestroyOnLoad(object);
    LocalAdPanel& panel = object.AddComponent<LocalAdPanel>();
    // Assigned after AddComponent(), which is why Update() has to accept a null network.
    panel.network = std::move(network);
    return panel;
}

void LocalAdPanel::Build() {
    SceneObject& root = SceneObject::Create("LocalAdCanvas");
    root.GetTransform().SetParent(&Owner().GetTransform());
    root.AddComponent<RectTransform>();
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.renderMode = RenderMode::ScreenSpaceOverlay;
    canvas.referenceResolution = {1280.f, 720.f};
    canvas.matchWidthOrHeight = 0.5f;
    canvas.sortingOrder = kPanelOrder;
    SceneObject& shade = UiChild(root, "Shade", {0.f, 0.f}, {1280.f, 720.f});
    Image& ground = shade.AddComponent<Image>();
    ground.color = Color(0.05f, 0.05f, 0.08f, 0.96f);
    SceneObject& caption = UiChild(root, "Caption", {0.f, 40.f}, {1000.f, 120.f});
    Text& text = caption.AddComponent<Text>();
    text.SetFontSize(44);
    text.alignment = TextAnchor::MiddleCenter;
    m_caption = &text;
    SceneObject& close = UiChild(root, "Close", {0.f, -140.f}, {220.f, 70.f});
    Image& plate = close.AddComponent<Image>();
    plate.color = Color(0.35f, 0.37f, 0.42f, 1.f);
    Button& button = close.AddComponent<Button>();
    button.targetGraphic = &plate;
    SceneObject& label = UiChild(close, "Label", {0.f, 0.f}, {220.f, 70.f});
    Text& labelText = label.AddComponent<Text>();
    labelText.SetText("Close");
    labelText.SetFontSize(30);
    labelText.alignment = TextAnchor::MiddleCenter;
    // The listener holds a weak pointer, so the button does not keep the network alive, and a
    // click after the network is gone does nothing.
    const std::weak_ptr<LocalAdNetwork> weak = network;
    button.onClick.AddListener([weak] {
        if (auto n = weak.lock()) n->Close();
    });
    m_panel = &root;
}

void LocalAdPanel::Update() {
    if (!network) return;
    const LocalAdNetwork::Showing showing = network->NowShowing();
    const float now = Time::RealtimeSinceStartup();
    if (showing == LocalAdNetwork::Showing::None) {
        // A negative value re-arms the countdown, giving the next ad its full time.
        m_endsAt = -1.f;
        if (SceneObject* panel = m_panel.Get()) panel->SetActive(false);
        return;
    }
    if (m_panel.IsNull()) Build();
    // Set once per countdown; setting it on each update would keep pushing the end away. An ad
    // first seen at 12.0 s ends at 17.0 s.
    if (m_endsAt < 0.f) m_endsAt = now + kShowSeconds;
    m_panel.Get()->SetActive(true);
    // Rounded up, so 2.7 s left reads 3 and 0 appears only once the time is over; a late update
    // gives a negative value, shown as 0.
    const int left = static_cast<int>(std::ceil(m_endsAt - now));
    if (Text* caption = m_caption.Get())
        caption->SetText(std::string(Kind(showing)) + " of the local test network\n" + std::to_string(left > 0 ? left : 0));
    if (now >= m_endsAt) network->Complete();
}

}  // namespace engine
