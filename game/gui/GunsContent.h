#pragma once
// The guns tab's panel of the engine-UI shop: the selected weapon's name, picture, rank lock,
// upgrade level, price and the buttons that apply, and four stat bars (damage, accuracy, clip,
// range) that fill in one second to the figure's share of the same figure at the next level.

#include <array>
#include <vector>

#include "game/gui/Content.h"
#include "game/playerdata/ShopItemInfo.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class EUIScroller;

class GunsContent : public Content {
public:
    static constexpr float kBarFillTime = 1.f;  // seconds

    // ----- Data (set in the scene) -----
    Ref<engine::Text> ItemName;
    Ref<engine::Image> ItemImage;
    Ref<engine::Image> OwnedIcon;
    Ref<engine::Text> RequestRank;  // its parent object is the rank badge
    Ref<engine::Image> RequestFlag;
    Ref<engine::Text> PriceVal;  // its parent object is the price group
    Ref<engine::Image> GoldIcon;
    Ref<engine::Image> MoneyIcon;
    Ref<engine::Text> ItemInfo;  // the description
    Ref<engine::Button> EquipBtn, CloseBtn, BuyBtn, UpgradeBtn, LockedBtn, MaxedBtn;
    Ref<engine::Text> GunName;
    Ref<SceneObject> UpgradeLevel;  // its text child shows the level
    Ref<engine::Text> DamageVal, AccurayVal, ClipVal, RangeVal;
    std::vector<Ref<engine::Slider>> slidercanshu;  // damage, accuracy, clip, range
    Ref<EUIScroller> weaponScroller;

    // ----- State -----
    ShopItemId currentShopItemId = ShopItemId::EmptyId();

    // Binds the buttons to the shop and takes the picture's animation.
    void Start() override;
    // Moves the filling bars on by the frame's time.
    void Update() override;
    // A hidden panel's bars stop where they are (its next selection starts them again).
    void OnDisable() override;

    void ShowCurrentInfo(const ShopItemId& id) override;
    // The panel for `id` from its information record.
    void ShowInfo(const ShopItemId& id, const ShopItemInfo& info);
    // Refills the strip's selected tile from fresh data and deselects it: the next frame selects it
    // again and refills this panel.
    void UpdateItemInfo();

    // What a bar fills to: `value` / `next` in single precision, rounded to 2 decimals (a tie to the
    // even digit); 0 when `next` is 0, where the quotient has no meaning.
    static float BarFill(int value, int next);
    // Starts moving `slider` from `min` to `max` over kBarFillTime: this frame and each later one
    // adds the frame time to the bar's timer and sets the value at that point (clamped at `max`);
    // the fill ends in the first frame after the timer has passed kBarFillTime. A bar that is
    // filling starts again. Kept in the panel, not in a routine, so selecting an article while the
    // strip is dragged allocates nothing.
    void DynamicIncrease(size_t bar, float min, float max);
    // True while bar `bar` (0..3) is filling.
    bool BarFilling(size_t bar) const { return bar < m_Bars.size() && m_Bars[bar].running; }

private:
    static constexpr size_t kBars = 4;
    struct BarFillState {
        float min = 0.f, max = 0.f;
        float timer = 0.f;  // seconds since the fill began
        int startFrame = 0;  // the frame the fill began, which took its first step
        bool running = false;
    };
    // One step of bar `bar`: the timer advances by `dt` and the slider takes its value.
    void StepBar(size_t bar, float dt);

    std::array<BarFillState, kBars> m_Bars;
    ShopItemInfo m_Info;  // the record ShowCurrentInfo refills, keeping the room of its texts
};

}  // namespace game
