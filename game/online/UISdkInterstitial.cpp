/*
 * Runs a panel that pages through other games, sliding a picture strip and changing the icon,
 * title, review count and dots with it. Enabling resets the page clock, draws the review counts
 * and starts a delayed routine that sets the pictures. From then on Update works out the page from
 * the clock and ShowPage applies it. ShowPage also records the page in s_index, from which
 * OpenBigURL takes the game to open.
 */
#include "game/online/UISdkInterstitial.h"

#include <algorithm>
#include <cstdio>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/online/MoreGames.h"

namespace game {
namespace {

const auto s_type = ComponentType<UISdkInterstitial>("UISdkInterstitial")
                        .Field("thisGame", &UISdkInterstitial::thisGame)
                        .Field("content", &UISdkInterstitial::content)
                        .Field("dot1", &UISdkInterstitial::dot1)
                        .Field("dot2", &UISdkInterstitial::dot2)
                        .Field("dot3", &UISdkInterstitial::dot3)
                        .Field("pop_image", &UISdkInterstitial::pop_image)
                        .Field("pop_icon", &UISdkInterstitial::pop_icon)
                        .Field("pop_name", &UISdkInterstitial::pop_name)
                        .Field("pop_pinglun", &UISdkInterstitial::pop_pinglun)
                        .Field("downloadButton", &UISdkInterstitial::downloadButton)
                        .Field("closeButton", &UISdkInterstitial::closeButton)
                        .Field("moreGamesButton", &UISdkInterstitial::moreGamesButton)
                        .Method("OpenBigURL", &UISdkInterstitial::OpenBigURL)
                        .Method("QuitGame_BtnNo", &UISdkInterstitial::QuitGame_BtnNo)
                        .Method("QuitGame_BtnYes", &UISdkInterstitial::QuitGame_BtnYes)
                        .Method("QuitGame_BtnMoreGame", &UISdkInterstitial::QuitGame_BtnMoreGame)
                        .Method("OnDownloadClick", &UISdkInterstitial::OnDownloadClick);

const Color kDotCurrent{0.55f, 0.55f, 0.55f, 1.f};
const Color kDotOther{1.f, 1.f, 1.f, 1.f};

}  // namespace

// The remainder is padded to three digits: 12345 gives "(12,345)", 5007 gives "(5,007)", and 7
// gives "(0,007)".
std::string UISdkInterstitial::FormatReviews(int reviews) {
    char text[32];
    std::snprintf(text, sizeof text, "(%d,%03d)", reviews / 1000, reviews % 1000);
    return text;
}

void UISdkInterstitial::Awake() { s_instance = this; }

void UISdkInterstitial::Start() {
    const Ref<UISdkInterstitial> self = this;
    // An unset button is skipped. The listener copies `self` and `action`, because it runs long
    // after Start's locals are gone.
    auto wire = [&](const Ref<engine::Button>& button, void (UISdkInterstitial::*action)()) {
        if (engine::Button* b = button.Get())
            b->onClick.AddListener([self, action] {
                if (UISdkInterstitial* ad = self.Get()) (ad->*action)();
            });
    };
    wire(downloadButton, &UISdkInterstitial::OpenBigURL);
    wire(closeButton, &UISdkInterstitial::QuitGame_BtnNo);
    wire(moreGamesButton, &UISdkInterstitial::QuitGame_BtnMoreGame);
}

void UISdkInterstitial::OnDestroy() {
    // Cleared only if it still points here, so destroying an old panel does not drop a newer one
    // that has taken its place.
    if (s_instance.Get() == this) s_instance = nullptr;
}

// Limits the number of games to the pages the panel can show; 0 makes Update do nothing.
int UISdkInterstitial::Pages() const { return std::clamp(MoreGames::count(), 0, kMaxPages); }

void UISdkInterstitial::OnEnable() {
    time = 0.f;
    // Emptied first, or each enabling would add to the list. The counts are drawn once per
    // enabling, one for each possible page, so a page shows the same count each time it comes
    // round.
    m_pinglunNum.clear();
    for (int i = 0; i < kMaxPages; ++i) m_pinglunNum.push_back(FormatReviews(Random::Range(kReviewMin, kReviewMax + 1)));
    StartRoutine(PlacePictures(), "PlacePictures");
}

Routine UISdkInterstitial::PlacePictures() {
    co_await engine::WaitSeconds(kPicturesDelay);
    if (const MoreGames* games = MoreGames::Instance()) {
        for (size_t i = 0; i < pop_image.size(); ++i) {
            if (engine::Image* picture = pop_image[i].Get()) picture->SetSprite(games->GetBanner(static_cast<int>(i)));
        }
    }
    // Page 0 rests at +kPageWidth. The clock is not reset here, so the wait counts towards the
    // first page's time.
    distance = kPageWidth;
    ShowPage(0);
}

void UISdkInterstitial::OnDisable() {
    s_index = 0;
    time = 0.f;
}

void UISdkInterstitial::ShowPage(int page) {
    s_index = page;
    // Three entries, so kMaxPages must not go above 3.
    engine::Image* dots[] = {dot1.Get(), dot2.Get(), dot3.Get()};
    for (int i = 0; i < kMaxPages; ++i)
        if (dots[i] != nullptr) dots[i]->color = i == page ? kDotCurrent : kDotOther;
    if (engine::RectTransform* strip = content.Get()) {
        Vector2 position = strip->anchoredPosition;
        position.x = distance;
        strip->SetAnchoredPosition(position);
    }
    const MoreGames* games = MoreGames::Instance();
    // Without MoreGames the dots and the strip are still set, while the icon and texts keep what
    // they had.
    if (games == nullptr) return;
    if (engine::Image* icon = pop_icon.Get()) icon->SetSprite(games->GetIcon(page));
    if (engine::Text* name = pop_name.Get()) name->SetText(games->GetTitle(page));
    if (engine::Text* reviews = pop_pinglun.Get())
        reviews->SetText(page < static_cast<int>(m_pinglunNum.size()) ? m_pinglunNum[page] : std::string());
}

void UISdkInterstitial::Update() {
    const int pages = Pages();
    // Also keeps pages - 1 below from becoming -1.
    if (pages == 0) return;
    time += Time::DeltaTime();
    if (time > kPageTime * static_cast<float>(pages)) {
        // The wrap jumps straight back to page 0: the slide below only ever lowers `distance`, so
        // it could not return there.
        distance = kPageWidth;
        time = 0.f;
        ShowPage(0);
        return;
    }
    // When `time` equals the full cycle exactly, the test above does not fire and the quotient
    // equals `pages`; with three pages, min turns that 3 into the last page, 2.
    const int page = std::min(static_cast<int>(time / kPageTime), pages - 1);
    // Pages 0, 1 and 2 rest at +kPageWidth, 0 and -kPageWidth.
    const float target = kPageWidth - kPageWidth * static_cast<float>(page);
    // Moves left by kBounceFri per second, and max stops it at the target. The slide uses unscaled
    // time, the page clock scaled time, so slowing the game holds a page longer without slowing
    // the slide.
    distance = std::max(target, distance - kBounceFri * Time::UnscaledDeltaTime());
    ShowPage(page);
}

void UISdkInterstitial::OpenBigURL() {
    if (MoreGames* games = MoreGames::Instance()) games->ClickSpecialUrl(s_index);
}

// Deactivates the panel's root, or its own object if no root is set. Nothing is destroyed, so it
// can be enabled again and starts over from OnEnable.
void UISdkInterstitial::QuitGame_BtnNo() {
    if (SceneObject* root = thisGame.Get()) root->SetActive(false);
    else Owner().SetActive(false);
}

void UISdkInterstitial::QuitGame_BtnYes() { Application::Quit(); }

void UISdkInterstitial::QuitGame_BtnMoreGame() {
    if (MoreGames* games = MoreGames::Instance()) games->OpenMoreGames();
}

}  // namespace game
