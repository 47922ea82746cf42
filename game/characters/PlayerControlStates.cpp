/*
 * Collects each frame's player input in one object that the touch, gamepad and Xperia schemes
 * write to. Start builds the schemes and a helper transform, and has to run before Update can read
 * any device. Update clears the frame's values first, then lets the schemes fill them in while the
 * game is in play. DisableInput and EnableInput switch the move and action flags around that.
 */
#include "game/characters/PlayerControlStates.h"

#include "engine/input/BackKey.h"
#include "game/characters/PlayerControlsGamepad.h"
#include "game/characters/PlayerControlsTouch.h"
#include "game/characters/PlayerControlsXperia.h"
#include "game/core/Game.h"
#include "game/foundation/GuiOptions.h"

namespace game {
namespace {

constexpr float kBackKeyTouchWait = 0.25f;  // seconds of level time after the last touch

}  // namespace

void PlayerControlStates::ViewState::ZeroInput(bool clearSmooth) {
    YawAdd = PitchAdd = 0.f;
    if (clearSmooth) Values.clear();
}

void PlayerControlStates::ViewState::SetNewRotation(float yaw, float pitch, bool smooth) {
    if (!smooth) {
        YawAdd = yaw;
    } else {
        // The history holds at most MaxSmooth entries, the oldest leaving first.
        if (Values.size() == MaxSmooth) Values.pop_front();
        // Stored with pitch as x and yaw as y, the order in which the result is read back below.
        Values.emplace_back(pitch, yaw);
        Vector2 sum;
        float weights = 0.f;
        for (size_t i = 0; i < Values.size(); ++i) {
            sum = sum + Values[i] * static_cast<float>(i);
            weights += static_cast<float>(i + 1);
        }
        const Vector2 result = sum / weights;
        YawAdd = result.y;
        pitch = result.x;
    }
    // Inverted after smoothing, so the history keeps the raw sign and a change of the option does
    // not mix signs in it.
    PitchAdd = GuiOptions::invertYAxis ? -pitch : pitch;
}

PlayerControlStates::~PlayerControlStates() {
    // The helper is a scene object of its own that Start created, so it has to be destroyed here.
    if (Transform* temp = _Temp.Get()) Destroy(temp->Owner());
}

void PlayerControlStates::Start() {
    // Each part is built only if absent, so a repeated Start keeps the existing ones.
    if (_Temp.IsNull()) _Temp = &SceneObject::Create("_Temp").GetTransform();
    if (TouchControls == nullptr) {
        auto touch = std::make_unique<PlayerControlsTouch>(*this);
        touch->Start();
        TouchControls = std::move(touch);
    }
    const Game* game = Game::Instance();
    // A device gets either the Xperia scheme or the gamepad scheme; without a Game object it is
    // the gamepad.
    if (game != nullptr && game->IsXperiaPlay()) {
        if (XperiaControls == nullptr) XperiaControls = std::make_unique<PlayerControlsXperia>(*this);
    } else if (GamepadControls == nullptr) {
        GamepadControls = std::make_unique<PlayerControlsGamepad>(*this);
    }
}

void PlayerControlStates::Update() {
    Move.ZeroInput();
    // The fields are zeroed directly and Values is kept, so smoothing carries on from frame to
    // frame. This happens before the state test, so no old movement lingers outside play.
    View.YawAdd = View.PitchAdd = 0.f;
    Use = false;
    const Game* game = Game::Instance();
    if (game != nullptr && game->GameState() != E_GameState::Game) return;
    if (XperiaControls != nullptr) XperiaControls->Update(*this);
    if (Input::GetKeyDown(KeyCode::Escape)) {
        const float lastTouch = TouchControls != nullptr ? TouchControls->LastTouchControlTime()
                                                         : PlayerControlScheme::kNoTouchTime;
        // With the last touch at 10.0 s, Escape at 10.2 s is ignored and at 10.3 s opens the menu.
        if (Time::TimeSinceLevelLoad() - lastTouch > kBackKeyTouchWait) {
            engine::BackKey::Take();
            PlayerControlScheme::OpenIngameMenu(false);
        }
    }
    if (GamepadControls != nullptr) GamepadControls->Update(*this);
    if (TouchControls != nullptr) TouchControls->Update(*this);
}

void PlayerControlStates::Reset() {
    Fire = false;
    Move.ZeroInput();
    if (TouchControls != nullptr) TouchControls->Reset();
}

void PlayerControlStates::DisableInput() {
    // Reset drops a held fire and the current move, which would otherwise stay set while input is
    // off.
    Reset();
    Move.Enabled = false;
    ActionsEnabled = false;
}

void PlayerControlStates::EnableInput() {
    Move.Enabled = true;
    ActionsEnabled = true;
}

}  // namespace game
