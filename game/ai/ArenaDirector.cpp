#include "game/ai/ArenaDirector.h"

#include <cmath>

#include "game/core/Game.h"

namespace game {
namespace {

const auto s_type = ComponentType<ArenaDirector>("ArenaDirector");

}  // namespace

ArenaDirector* ArenaDirector::Instance() {
    return s_Instance.Get();
}

void ArenaDirector::ClearInstance() {
    s_Instance = nullptr;
}

void ArenaDirector::Awake() {
    s_Instance = this;
}

void ArenaDirector::Start() {
    m_Wave = 0;
}

void ArenaDirector::OnDestroy() {
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

int ArenaDirector::GetScore() const {
    return static_cast<int>(std::ceil(m_Score));
}

void ArenaDirector::OnAgentHit(AgentHuman* /*agent*/, E_BodyPart bodyPart, bool bodyPartRemoved) {
    if (!bodyPartRemoved) return;
    switch (bodyPart) {
        case E_BodyPart::Body:
            AddScore(ScoreModifier() * ENEMY_BODY_DESTROYED_BONUS);
            break;
        case E_BodyPart::Head:
            AddScore(ScoreModifier() * ENEMY_HEAD_DESTROYED_BONUS);
            break;
        case E_BodyPart::LeftArm:
        case E_BodyPart::RightArm:
            AddScore(ScoreModifier() * ENEMY_ARM_DESTROYED_BONUS);
            break;
        case E_BodyPart::LeftLeg:
        case E_BodyPart::RightLeg:
            AddScore(ScoreModifier() * ENEMY_LEG_DESTROYED_BONUS);
            break;
    }
}

void ArenaDirector::AddScore(float addValue) {
    m_Score += addValue;
    if (Game* game = Game::Instance()) game->MissionResultData.ArenaScore = GetScore();
}

void ArenaDirector::ResetScore() {
    m_Score = 0.f;
}

}  // namespace game
