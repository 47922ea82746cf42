#pragma once
// The zombie templates the enemy pool instantiates (data/Resources/Zombies/<Kind>_<n>.json) and
// their ragdoll versions (<Kind>_<n>_R.json): the agent and its components, and on the model's
// bones the hit zones with the analytic shapes that decide which bone a shot struck, sized from the
// variant's own body; the ragdoll versions add a rigid body, a collider and a joint per body part.

#include <string>
#include <vector>

#include "tools/contentgen/ZombieModels.h"

namespace contentgen {

struct TemplateFile {
    std::string path;  // under data/Resources: "Zombies/Walker1_1.json"
    std::string text;
};

// One part of the body that a shot can strike: the bone carrying its hit zone and shape, and the
// bones whose body boxes it covers.
struct HitPart {
    const char* bone;
    std::vector<const char*> covers;
    bool sphere;           // the head: a sphere; every other part a box
    float damageModifier;  // of its hit zone
    // When the part comes off (the enemy component's rule): only with a killing blow, once the
    // damage summed in the zone reaches this share of the maximum health, or with one blow of that
    // share.
    bool mustDieToDestroy;
    float destroyCumulative;
    float destroyBash;
};
const std::vector<HitPart>& HitParts();

// One rigid body of a ragdoll: its bone, the bones whose body boxes it covers, its mass and the
// limits of the joint to the nearest body above it (none for the root body).
struct RagdollPart {
    const char* bone;
    std::vector<const char*> covers;
    enum class Shape { Box, Sphere, Capsule } shape;
    float mass;         // kg
    float lowTwist;     // degrees
    float highTwist;    // degrees
    float swing1;       // degrees
    float swing2;       // degrees
};
const std::vector<RagdollPart>& RagdollParts();

// Both templates of every variant, in variant order.
std::vector<TemplateFile> ZombieTemplates();

}  // namespace contentgen
