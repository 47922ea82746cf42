#pragma once
// The zombie kinds' models: each kind's variants with their proportions, clothes and colours.

#include <string>
#include <vector>

#include "tools/contentgen/MeshBuilder.h"
#include "tools/contentgen/Skeleton.h"
#include "tools/contentgen/ZombieMotions.h"

namespace contentgen {

// Clothes and colours of one variant.
struct ZombieLook {
    Colour skin{0.55f, 0.62f, 0.50f};
    Colour shirt{0.45f, 0.42f, 0.38f};
    Colour trousers{0.25f, 0.27f, 0.32f};
    Colour shoes{0.15f, 0.12f, 0.10f};
    Colour hair{0.18f, 0.15f, 0.12f};
    Colour accent{0.60f, 0.10f, 0.10f};  // tie, jersey stripe, armour markings
    float build = 1.f;                   // limb and torso thickness
    float belly = 1.f;                   // belly width and depth
    bool shirtless = false;
    bool sleeves = true;  // false: bare arms (tank top, torn sleeves)
    bool shorts = false;
    bool bald = false;
    bool tie = false;
    bool armour = false;  // vest, helmet, pads
    bool spikes = false;  // bone spikes along the back
    bool bigArm = false;  // one swollen right arm
    bool jersey = false;  // sports stripe and number patch
};

struct ZombieVariant {
    std::string kind;  // the agent type's name, "ZombieSlow1"
    int number = 1;    // variant number, from 1
    Proportions proportions;
    KindMotion motion;
    ZombieLook look;
    const char* eyes = "green";  // the glow shown at rest, one of kEyeGlows' colours

    std::string ModelName() const { return kind + "_" + std::to_string(number); }
};

// Every variant of every zombie kind, kinds in agent-type order.
std::vector<ZombieVariant> ZombieVariants();

// The low-poly body of a variant, bound to the bones of BuildHumanoid(variant.proportions).
std::vector<Box> ZombieBody(const ZombieVariant& variant);

}  // namespace contentgen
