#pragma once
// The house advertisement: a strip of pages, one per promoted game (three at most), that moves on a
// page every 3 s of game time (the move itself runs at 3000 units per second of real time) and
// starts over after the last; the dots, the icon, the name and the review count follow the page.

#include <string>
#include <vector>

#include "game/foundation/Engine.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class UISdkInterstitial : public Component {
public:
    static constexpr float kPageWidth = 892.f;     // units of the strip between two pages
    static constexpr float kPageTime = 3.f;        // seconds of game time a page shows
    static constexpr float kBounceFri = 3000.f;    // units per second of real time
    static constexpr float kPicturesDelay = 0.1f;  // seconds after opening
    static constexpr int kMaxPages = 3;
    static constexpr int kReviewMin = 1000, kReviewMax = 4999;

    // "(1,005)" for 1005.
    static std::string FormatReviews(int reviews);
    static UISdkInterstitial* Instance() { return s_instance.Get(); }
    static int _index() { return s_index; }

    void Awake() override;
    void Start() override;  // wires the buttons
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    void OpenBigURL();
    void QuitGame_BtnNo();
    void QuitGame_BtnYes();
    void QuitGame_BtnMoreGame();
    void OnDownloadClick() {}

    float Distance() const { return distance; }
    float CycleTime() const { return time; }
    const std::vector<std::string>& pinglunNum() const { return m_pinglunNum; }

    // ----- Set on the component -----
    Ref<SceneObject> thisGame;
    Ref<engine::RectTransform> content;
    Ref<engine::Image> dot1, dot2, dot3;
    std::vector<Ref<engine::Image>> pop_image;
    Ref<engine::Image> pop_icon;
    Ref<engine::Text> pop_name, pop_pinglun;
    Ref<engine::Button> downloadButton, closeButton, moreGamesButton;

private:
    Routine PlacePictures();
    int Pages() const;
    void ShowPage(int page);

    float distance = kPageWidth;
    float time = 0.f;
    std::vector<std::string> m_pinglunNum;
    static inline Ref<UISdkInterstitial> s_instance;
    static inline int s_index = 0;
};

}  // namespace game
