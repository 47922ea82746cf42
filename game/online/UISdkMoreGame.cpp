/*
 * Shows the games held by MoreGames and turns clicks back into game indexes. Start fills
 * allIconObj[i] with the data of game i, but a click hands over only the entry's object name, from
 * which IndexInName reads the number. Position and name therefore have to agree: allIconObj[2]
 * must be named "Icon2" to open the game it shows. MoreGames is looked up again at each click, so
 * a click without it does nothing.
 */
#include "game/online/UISdkMoreGame.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/online/MoreGames.h"

namespace game {
namespace {

const auto s_type = ComponentType<UISdkMoreGame>("UISdkMoreGame")
                        .Field("allIconObj", &UISdkMoreGame::allIconObj)
                        .Field("banners", &UISdkMoreGame::banners)
                        .Field("dots", &UISdkMoreGame::dots)
                        .Field("secondGame", &UISdkMoreGame::secondGame)
                        .Field("thisGame", &UISdkMoreGame::thisGame)
                        .Field("closeButton", &UISdkMoreGame::closeButton)
                        .Method("OnBtnCloseClick", &UISdkMoreGame::OnBtnCloseClick);

constexpr size_t kIconPrefix = 4;    // "Icon"
constexpr size_t kBannerPrefix = 6;  // "Banner"
constexpr int kMaxIndex = 1000;      // more games than any list holds

// Searches direct children only. The first child with the name decides the result, even if a later
// one of the same name has the component.
template <class T>
T* ChildComponent(SceneObject& entry, std::string_view name) {
    for (engine::Transform* child : entry.GetTransform().Children()) {
        if (child->Owner().Name() == name) return child->Owner().GetComponent<T>();
    }
    return nullptr;
}

}  // namespace

std::optional<int> UISdkMoreGame::IndexInName(std::string_view name, size_t prefixLength) {
    // Refuses a name with no digits after the prefix, and keeps substr from throwing on a shorter
    // one. The prefix's text is not compared, only its length: "Icon12" with 4 gives 1, then 12.
    if (name.size() <= prefixLength) return std::nullopt;
    int index = 0;
    for (const char c : name.substr(prefixLength)) {
        if (c < '0' || c > '9') return std::nullopt;
        index = index * 10 + (c - '0');
        // Checked after each digit, so a long run of digits stops here before index can overflow:
        // "Icon1000" gives 1000, "Icon1001" gives nothing.
        if (index > kMaxIndex) return std::nullopt;
    }
    return index;
}

void UISdkMoreGame::Start() {
    const MoreGames* games = MoreGames::Instance();
    for (size_t i = 0; i < allIconObj.size(); ++i) {
        SceneObject* entry = allIconObj[i].Get();
        if (entry == nullptr) continue;
        const int index = static_cast<int>(i);
        // Without MoreGames every entry is hidden, the same as one past the end of the list.
        if (games == nullptr || index >= MoreGames::count()) {
            entry->SetActive(false);
            continue;
        }
        if (auto* icon = ChildComponent<engine::Image>(*entry, "Icon")) icon->SetSprite(games->GetIcon(index));
        if (auto* title = ChildComponent<engine::Text>(*entry, "Title")) title->SetText(games->GetTitle(index));
        if (auto* des = ChildComponent<engine::Text>(*entry, "Des")) des->SetText(games->GetDes(index));
        if (auto* button = entry->GetComponent<engine::Button>()) {
            // The listener holds a Ref and asks it for the page at click time, because the button
            // may outlive the page.
            const Ref<UISdkMoreGame> self = this;
            button->onClick.AddListener([self, name = entry->Name()] {
                if (UISdkMoreGame* page = self.Get()) page->ClickIconURL(name);
            });
        }
    }
    if (SceneObject* close = closeButton.Get()) {
        if (auto* button = close->GetComponent<engine::Button>()) {
            // The panel to hide is picked once, here: thisGame if set, otherwise the object this
            // component sits on.
            const Ref<SceneObject> root = thisGame.IsNull() ? Ref<SceneObject>(&Owner()) : thisGame;
            button->onClick.AddListener([root] {
                if (SceneObject* panel = root.Get()) panel->SetActive(false);
            });
        }
    }
}

void UISdkMoreGame::ClickIconURL(std::string_view entryName) {
    const std::optional<int> index = IndexInName(entryName, kIconPrefix);
    MoreGames* games = MoreGames::Instance();
    // IndexInName accepts digits only, so the index cannot be negative and the upper bound is
    // enough.
    if (!index || games == nullptr || *index >= MoreGames::count()) return;
    games->ClickUrl(*index);
}

void UISdkMoreGame::ClickBannerURL(std::string_view bannerName) {
    const std::optional<int> index = IndexInName(bannerName, kBannerPrefix);
    MoreGames* games = MoreGames::Instance();
    if (!index || games == nullptr || *index >= MoreGames::count()) return;
    games->ClickSpecialUrl(*index);
}

void UISdkMoreGame::OnBtnCloseClick() {
    if (MoreGames* games = MoreGames::Instance()) games->CloseMoreGames();
}

}  // namespace game
