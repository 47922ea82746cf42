#pragma once
// Paces the enemy waves of a level. Only the intensity the level script chooses is kept so far.

namespace game {

class SpawnDirector {
public:
    enum class E_Intensity { Normal, Intensive };

    void SetIntensity(E_Intensity intensity) { m_Intensity = intensity; }
    E_Intensity Intensity() const { return m_Intensity; }

private:
    E_Intensity m_Intensity = E_Intensity::Normal;
};

}  // namespace game
