#pragma once
// The game's sound effects, each by its path under data/Resources/Sounds.

#include <string>
#include <vector>

#include "tools/soundgen/Synth.h"

namespace soundgen {

struct Sound {
    std::string path;   // "Zombies/Groan1.wav"
    Buffer samples;     // mono, kRate Hz, within -1..1
    bool loop = false;  // made to repeat without a seam
};

void AddZombieSounds(std::vector<Sound>& out);
void AddPlayerSounds(std::vector<Sound>& out);
void AddWeaponSounds(std::vector<Sound>& out);
void AddImpactSounds(std::vector<Sound>& out);
void AddMusicSounds(std::vector<Sound>& out);
void AddCitySounds(std::vector<Sound>& out);
void AddIngameBuySounds(std::vector<Sound>& out);
void AddCasinoSounds(std::vector<Sound>& out);  // the slot machine's win and lose, "City/..."
void AddItemSounds(std::vector<Sound>& out);
void AddCutterSounds(std::vector<Sound>& out);  // the placed cutters' motors, "Items/Cutter..."
void AddTurretSounds(std::vector<Sound>& out);  // the sentry gun, "Items/Turret..."
void AddLevelSounds(std::vector<Sound>& out);  // the level props' sounds, "Level/..."
void AddMineSounds(std::vector<Sound>& out);   // the mine's and the mini mortar's, "Items/..."

// Every sound, in a fixed order.
std::vector<Sound> AllSounds();

// Weapons with a report, in identifier order: Colt1911 .. AlienGun without the zombies' vomit.
const std::vector<std::string>& WeaponNames();
// The surfaces an impact can strike, in identifier order.
const std::vector<std::string>& SurfaceNames();

}  // namespace soundgen
