#pragma once
// A crawling zombie closes in on its dangerous enemy: a crawl along the navigation mesh, leaning
// to the side of its remaining arm, sent again whenever the enemy moved 0.5 m; done within three
// quarters of weapon range.

#include "game/ai/GOAPAction.h"
#include "game/characters/AgentAction.h"

namespace game {

class AgentActionCrawlTo;

class GOAPActionCrawlToWeaponRange : public GOAPAction {
public:
    explicit GOAPActionCrawlToWeaponRange(AgentHuman* owner) : GOAPAction(E_GOAPAction::CrawlToWeaponRange, owner) {}
    std::string ToString() const override { return "GOAPActionCrawlToWeaponRange"; }

    void InitAction() override;
    void Activate() override;
    void Deactivate() override;
    bool IsActionComplete() override;
    void Update() override;
    bool ValidateAction() override;

    void CreateAgentActionCrawlTo(const Vector3& position);

    AgentActionRef<AgentActionCrawlTo> Action;
    Vector3 Position;

private:
    bool m_NoEnemyLogged = false, m_NoEnemyComponentLogged = false;
    bool m_Refused = false;  // the last crawl could not be sent (no side to lean to)
};

}  // namespace game
