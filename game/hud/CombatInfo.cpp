/*
 * Switches the HUD's body-part icons and hit counter on and off and writes the hit count as digit
 * sprites. The show methods and SetNumber all go through Activate, which leaves an object alone
 * when it is already in the wanted state, so repeating a call with the same values changes
 * nothing.
 */
#include "game/hud/CombatInfo.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

#include "engine/ui/Image.h"
#include "game/gui/EUISpriteManager.h"

namespace game {
namespace {

const auto s_type = ComponentType<CombatInfo>("CombatInfo")
                        .Field("Arm", &CombatInfo::Arm)
                        .Field("Leg", &CombatInfo::Leg)
                        .Field("Head", &CombatInfo::Head)
                        .Field("Body", &CombatInfo::Body)
                        .Field("Hits", &CombatInfo::Hits)
                        .Field("HitsNumber", &CombatInfo::HitsNumber)
                        .Field("num", &CombatInfo::num);

// The sheet's names of the digit sprites.
constexpr std::array<std::string_view, 10> kDigitSprites{"Digit0", "Digit1", "Digit2", "Digit3", "Digit4",
                                                         "Digit5", "Digit6", "Digit7", "Digit8", "Digit9"};

void Activate(SceneObject* object, bool show) {
    if (object != nullptr && object->ActiveSelf() != show) object->SetActive(show);
}

}  // namespace

void CombatInfo::ShowCombatInfo(engine::Image* image, bool show) {
    if (image != nullptr) Activate(&image->Owner(), show);
}

void CombatInfo::ShowHitsNumber(bool show) {
    Activate(HitsNumber.Get(), show);
}

void CombatInfo::ShowHits(bool show) {
    if (engine::Image* image = Hits.Get()) Activate(&image->Owner(), show);
}

void CombatInfo::FadeAlpha(engine::Image* image, float alpha) {
    if (image == nullptr) return;
    Color c = image->GetColor();
    const float a = std::clamp(alpha, 0.f, 1.f);
    // Compared after clamping, so an alpha of 1.3 on an opaque image counts as unchanged and the
    // colour is not set again.
    if (c.a == a) return;
    c.a = a;
    image->SetColor(c);
}

void CombatInfo::SetNumber(int count, int max) {
    // Widened before the absolute value is taken, because the smallest int has no positive
    // counterpart in int. max must not be negative, or the digit arithmetic below leaves the range
    // 0 to 9.
    const long long value = std::min<long long>(std::llabs(static_cast<long long>(count)), max);
    std::array<char, 24> digits{};
    int n = 0;
    long long rest = value;
    // Runs at least once, so a count of 0 still yields the digit 0.
    do {
        digits[static_cast<size_t>(n++)] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest > 0 && n < static_cast<int>(digits.size()));
    const EUISpriteManager* sprites = EUISpriteManager::Instance();
    for (size_t i = 0; i < num.size(); ++i) {
        engine::Image* image = num[i].Get();
        if (image == nullptr) continue;
        const bool used = static_cast<int>(i) < n;
        if (used) {
            // The digits were stored lowest first, so they are read backwards. For 137 the buffer
            // holds 7, 3, 1 with n at 3, and image 0 takes index 2, the 1. Choose max so that its
            // digits fit in num; with three images, 1234 would show as 123.
            const char c = digits[static_cast<size_t>(n - 1) - i];
            if (sprites != nullptr) {
                auto sprite = sprites->GetHudSprite(kDigitSprites[static_cast<size_t>(c - '0')]);
                if (sprite != image->GetSprite()) image->SetSprite(std::move(sprite));
            }
        }
        Activate(&image->Owner(), used);
    }
}

// Counts the active digit images: with three set, SetNumber(137, 99) leaves 2.
int CombatInfo::ShownDigits() const {
    int shown = 0;
    for (const Ref<engine::Image>& image : num)
        if (const engine::Image* live = image.Get(); live != nullptr && live->Owner().ActiveSelf()) ++shown;
    return shown;
}

}  // namespace game
