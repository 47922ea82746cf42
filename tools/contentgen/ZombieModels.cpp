/*
 * Holds the table of zombie variants and turns a variant into the boxes of its low-poly body.
 * ZombieVariants fills one object per kind, copies it into the list, then alters the same object
 * for the next number, so a second variant keeps whatever is not set again. ZombieBody hangs boxes
 * on named bones, sized by the proportions and by the look's build and belly; later boxes lie just
 * proud of earlier ones as wounds, clothing details and armour. The two functions share no state
 * beyond the colour constants, and a variant's motion settings and eye colour do not affect its
 * boxes.
 */
#include "tools/contentgen/ZombieModels.h"

#include <algorithm>

namespace contentgen {

namespace {

constexpr Colour kBlood{0.42f, 0.04f, 0.04f};
constexpr Colour kDarkBlood{0.25f, 0.02f, 0.02f};
constexpr Colour kSocket{0.08f, 0.06f, 0.06f};
constexpr Colour kBone{0.85f, 0.82f, 0.72f};
constexpr Colour kVomit{0.45f, 0.55f, 0.12f};
constexpr Colour kArmour{0.20f, 0.24f, 0.30f};
constexpr Colour kGlowRed{1.f, 0.12f, 0.05f};
constexpr Colour kGlowOrange{1.f, 0.55f, 0.05f};
constexpr Colour kGlowGreen{0.35f, 1.f, 0.2f};

// Scales the channels without clamping, so a factor above 1 lightens: the belt uses 1.6 on
// kArmour, whose blue goes from 0.30 to 0.48. Keep factor times channel within 1.
Colour Darker(const Colour& c, float f) {
    return {c.r * f, c.g * f, c.b * f};
}

// Leaves proportions, motion and look at their defaults for the caller to override. The eyes
// pointer is stored as it is, so pass a literal or another string that outlives the variant.
ZombieVariant Make(const std::string& kind, int number, const char* eyes) {
    ZombieVariant v;
    v.kind = kind;
    v.number = number;
    v.eyes = eyes;
    return v;
}

}  // namespace

std::vector<ZombieVariant> ZombieVariants() {
    std::vector<ZombieVariant> out;
    // Slow: the ordinary shambler in a worn coat; the second in a vest, bald, torn sleeve.
    {
        ZombieVariant v = Make("ZombieSlow1", 1, "green");
        v.motion.hunch = 8.f;
        v.look.shirt = {0.42f, 0.36f, 0.28f};
        out.push_back(v);
        // Everything set so far carries over: this second shambler still has the hunch of 8
        // degrees. A field that must differ has to be set again after the first push_back, which
        // has already stored its own copy.
        v.number = 2;
        v.look.skin = {0.60f, 0.63f, 0.66f};
        v.look.shirt = {0.70f, 0.68f, 0.60f};
        v.look.trousers = {0.30f, 0.25f, 0.20f};
        v.look.bald = true;
        v.look.sleeves = false;
        v.proportions.spineUpper = 0.26f;
        v.look.belly = 1.15f;
        out.push_back(v);
    }
    // Fast: lean and long-limbed, tank top; the second in a hoodie.
    {
        ZombieVariant v = Make("ZombieFast1", 1, "orange");
        v.motion.twitch = 0.8f;
        v.motion.hunch = 4.f;
        v.look.build = 0.82f;
        v.look.sleeves = false;
        v.look.shirt = {0.85f, 0.85f, 0.80f};
        v.look.trousers = {0.20f, 0.30f, 0.45f};
        v.proportions.thigh = 0.47f;
        v.proportions.calf = 0.45f;
        v.proportions.upperArm = 0.31f;
        v.proportions.forearm = 0.29f;
        out.push_back(v);
        v.number = 2;
        // Sleeves must be switched back on, since the first variant turned them off. The left arm
        // still ends up bare, because ZombieBody drops that sleeve for an unarmoured number 2.
        v.look.sleeves = true;
        v.look.shirt = {0.25f, 0.40f, 0.25f};
        v.look.trousers = {0.18f, 0.18f, 0.20f};
        v.look.skin = {0.62f, 0.58f, 0.46f};
        out.push_back(v);
    }
    // Berserker: bare-chested and broad, the skin flushed; the second with a swollen arm.
    {
        ZombieVariant v = Make("Berserker1", 1, "red");
        v.motion.hunch = 10.f;
        v.motion.twitch = 0.5f;
        // ZombieBody then paints torso and arms in the skin colour, adds exposed ribs and leaves
        // out the rips in the shirt; the shirt colour goes unused.
        v.look.shirtless = true;
        v.look.build = 1.3f;
        v.look.skin = {0.68f, 0.42f, 0.38f};
        v.look.trousers = {0.30f, 0.22f, 0.15f};
        v.look.bald = true;
        v.proportions.shoulderWidth = 0.50f;
        v.proportions.hipWidth = 0.22f;
        out.push_back(v);
        v.number = 2;
        v.look.bigArm = true;
        v.look.skin = {0.60f, 0.40f, 0.42f};
        v.look.trousers = {0.15f, 0.15f, 0.15f};
        // Undoes the inherited baldness, which brings back both the hair box and the standing
        // tuft.
        v.look.bald = false;
        out.push_back(v);
    }
    // Walker: office clothes with a tie; the second in a hospital gown.
    {
        ZombieVariant v = Make("Walker1", 1, "green");
        v.look.shirt = {0.78f, 0.80f, 0.85f};
        v.look.trousers = {0.15f, 0.16f, 0.22f};
        v.look.tie = true;
        v.look.accent = {0.55f, 0.08f, 0.10f};
        out.push_back(v);
        v.number = 2;
        v.look.tie = false;
        // Shirt and trousers share one colour so that the boxes read as a single gown, and shorts
        // bares the calves below it. Without jersey no socks are added.
        v.look.shirt = {0.55f, 0.70f, 0.72f};
        v.look.trousers = {0.55f, 0.70f, 0.72f};
        v.look.shorts = true;
        v.look.shoes = {0.62f, 0.63f, 0.66f};
        v.look.skin = {0.66f, 0.66f, 0.60f};
        v.proportions.spineLower = 0.24f;
        out.push_back(v);
    }
    // Vomiter: bloated belly and yellowish skin, vomit down the front.
    {
        ZombieVariant v = Make("Vomitter1", 1, "orange");
        v.motion.hunch = 6.f;
        v.look.skin = {0.66f, 0.66f, 0.42f};
        v.look.shirt = {0.62f, 0.55f, 0.35f};
        // Above 1.3 the belly also brings vomit down its front and on the chin. Width grows by
        // belly * 0.85 and depth by belly itself: at 1.6 the box is 0.28 * 1.36 = 0.38 m wide and
        // 0.18 * 1.6 = 0.29 m deep.
        v.look.belly = 1.6f;
        v.look.sleeves = false;
        v.look.bald = true;
        v.proportions.hipWidth = 0.24f;
        out.push_back(v);
        v.number = 2;
        v.look.shirtless = true;
        v.look.skin = {0.58f, 0.64f, 0.40f};
        v.look.trousers = {0.35f, 0.30f, 0.25f};
        v.look.belly = 1.8f;
        out.push_back(v);
    }
    // Boss: a hulk half as tall again, with bone spikes and one huge arm.
    {
        ZombieVariant v = Make("Boss1", 1, "red");
        // Scale multiplies every box on top of build, which only thickens. The right upper arm
        // comes to 0.09 * 1.5 (build) * 1.6 (swollen) * 1.5 (scale) = 0.32 m wide, the left to
        // 0.20 m.
        v.proportions.scale = 1.5f;
        v.proportions.shoulderWidth = 0.56f;
        v.proportions.hipWidth = 0.24f;
        v.motion.hunch = 18.f;
        v.motion.heaviness = 1.f;
        v.look.shirtless = true;
        v.look.build = 1.5f;
        // Exactly 1.3 passes the test for a belly that tapers upwards (above 1.2) but not the one
        // for vomit (above 1.3).
        v.look.belly = 1.3f;
        v.look.skin = {0.50f, 0.45f, 0.42f};
        v.look.trousers = {0.22f, 0.18f, 0.16f};
        v.look.bald = true;
        v.look.spikes = true;
        v.look.bigArm = true;
        out.push_back(v);
    }
    // Swat: riot armour, helmet and pads over a dark uniform; the second in grey urban camouflage.
    {
        ZombieVariant v = Make("Swat", 1, "red");
        // Armour also replaces the hair with a helmet, suppresses the rips in shirt and trousers,
        // and keeps both sleeves on for number 2.
        v.look.armour = true;
        v.look.build = 1.1f;
        v.look.shirt = {0.10f, 0.11f, 0.14f};
        v.look.trousers = {0.10f, 0.11f, 0.14f};
        v.look.shoes = {0.05f, 0.05f, 0.05f};
        v.look.accent = {0.85f, 0.85f, 0.80f};
        out.push_back(v);
        v.number = 2;
        v.look.shirt = {0.32f, 0.34f, 0.33f};
        v.look.trousers = {0.30f, 0.32f, 0.30f};
        v.look.accent = {0.80f, 0.70f, 0.10f};
        v.look.skin = {0.60f, 0.60f, 0.55f};
        out.push_back(v);
    }
    // Small boss: a smaller hulk with a different hide.
    {
        ZombieVariant v = Make("Boss1_small", 1, "red");
        v.proportions.scale = 1.22f;
        v.proportions.shoulderWidth = 0.52f;
        v.motion.hunch = 14.f;
        v.motion.heaviness = 0.6f;
        v.look.shirtless = true;
        v.look.build = 1.35f;
        v.look.belly = 1.2f;
        v.look.skin = {0.45f, 0.52f, 0.40f};
        v.look.trousers = {0.28f, 0.20f, 0.12f};
        v.look.spikes = true;
        v.look.bald = true;
        out.push_back(v);
    }
    // Athlete: tall, in a jersey with shorts and sneakers; the second in other team colours.
    {
        ZombieVariant v = Make("Athlete", 1, "red");
        v.motion.twitch = 0.3f;
        v.proportions.scale = 1.06f;
        v.look.build = 0.9f;
        v.look.jersey = true;
        v.look.sleeves = false;
        // Shorts together with jersey gives socks in the accent colour. The trousers colour is
        // what the shorts are drawn in.
        v.look.shorts = true;
        v.look.shirt = {0.80f, 0.12f, 0.10f};
        v.look.trousers = {0.92f, 0.92f, 0.92f};
        v.look.accent = {0.95f, 0.95f, 0.95f};
        v.look.shoes = {0.9f, 0.9f, 0.9f};
        out.push_back(v);
        v.number = 2;
        v.look.shirt = {0.10f, 0.25f, 0.70f};
        v.look.trousers = {0.10f, 0.12f, 0.25f};
        v.look.accent = {0.95f, 0.80f, 0.10f};
        v.look.skin = {0.52f, 0.56f, 0.54f};
        out.push_back(v);
    }
    return out;
}

std::vector<Box> ZombieBody(const ZombieVariant& variant) {
    const Proportions& p = variant.proportions;
    const ZombieLook& look = variant.look;
    const float s = p.scale;
    const float b = look.build;
    std::vector<Box> boxes;
    // Centres are offsets from the bone's joint and sizes are full extents, both in metres at
    // scale 1. The model's scale is applied here and nowhere else in this function, so callers
    // must not multiply by it again.
    auto add = [&](const char* bone, Vec3 centre, Vec3 size, Colour colour, float top = 1.f,
                   float front = 1.f) {
        boxes.push_back({bone, centre * s, size * s, colour, top, front});
    };
    const Colour torso = look.shirtless ? look.skin : look.shirt;

    // Hips, belly and chest; the chest widens to the shoulders.
    add("pelvis", {0.f, -0.03f, 0.f}, {p.hipWidth + 0.14f * b, 0.17f, 0.20f * b}, look.trousers);
    // A swollen belly bulges forward and sideways below the chest.
    add("Spine01", {0.f, p.spineLower * 0.5f, 0.05f * (look.belly - 1.f)},
        {0.28f * b * std::max(1.f, look.belly * 0.85f), p.spineLower * std::max(1.f, look.belly * 0.75f),
         0.18f * b * look.belly},
        torso, look.belly > 1.2f ? 0.8f : 1.05f);
    // The chest is 0.21 * b deep, so its front lies at z = 0.105 * b. The chest details below sit
    // at 0.106 to 0.11 * b to show in front of it; change this depth and they must move too.
    add("Spine02", {0.f, p.spineUpper * 0.5f, 0.f},
        {p.shoulderWidth * 0.9f + 0.04f * b, p.spineUpper, 0.21f * b}, torso, 1.1f);
    // The extra 0.02 m makes the neck overlap its neighbours, so that no gap opens when the joints
    // bend. Upper arms and thighs have the same allowance.
    add("Neck", {0.f, p.neck * 0.5f, 0.f}, {0.09f * b, p.neck + 0.02f, 0.09f * b}, look.skin);

    // Head: skull, slack jaw, hair, dark eye sockets and the mouth's blood.
    add("Head", {0.f, p.head * 0.55f, 0.f}, {0.18f, p.head * 0.8f, 0.21f}, look.skin, 0.9f);
    add("Head", {0.f, p.head * 0.12f, 0.04f}, {0.14f, 0.07f, 0.12f}, Darker(look.skin, 0.85f), 1.f, 0.9f);
    add("Head", {0.f, p.head * 0.12f, 0.105f}, {0.08f, 0.025f, 0.01f}, kDarkBlood);
    add("Head", {0.f, p.head * 0.42f, 0.11f}, {0.03f, 0.05f, 0.03f}, Darker(look.skin, 0.9f));  // nose
    if (!look.bald && !look.armour)
        add("Head", {0.f, p.head * 0.92f, -0.01f}, {0.19f, 0.05f, 0.22f}, look.hair);
    for (float x : {0.045f, -0.045f})
        add("Eyes", {x, 0.f, 0.102f - p.head * 0.42f}, {0.045f, 0.03f, 0.008f}, kSocket);
    // Paired with kEyeGlows by index, so the two orders must match. All three pairs are built for
    // every variant; the eye clips scale the joints to show one pair and shrink the others to
    // nothing.
    const Colour glows[3] = {kGlowRed, kGlowOrange, kGlowGreen};
    for (int i = 0; i < 3; ++i)
        for (float x : {0.045f, -0.045f})
            add(kEyeGlows[i].joint, {x, 0.f, 0.018f}, {0.03f, 0.018f, 0.006f}, glows[i]);

    // Shoulders, hunched up round the neck.
    for (const char* clavicle : {"Lclavicle", "Rclavicle"}) {
        // Left is +X throughout, read here from the first letter of the bone's name.
        const float x = clavicle[0] == 'L' ? 1.f : -1.f;
        add(clavicle, {x * p.shoulderWidth * 0.22f, 0.03f, 0.f},
            {p.shoulderWidth * 0.4f, 0.07f * b, 0.16f * b}, torso, 0.8f);
    }
    // Arms: sleeves or bare skin, forearms, clawed hands.
    for (int side = 0; side < 2; ++side) {
        const bool left = side == 0;
        const char* arm = left ? "Larm" : "Rarm";
        const char* forearm = left ? "Lforearm" : "Rforearm";
        const char* hand = left ? "Lhand" : "Rhand";
        // Only the right arm can swell, to 1.6 times the thickness, and its hand to 1.6 * 0.8 =
        // 1.28. For a normal arm that product is 0.8, and std::max keeps the hand at full size.
        const float swell = look.bigArm && !left ? 1.6f : 1.f;
        const bool sleeve = look.sleeves && !look.shirtless && !(left && variant.number == 2 && !look.armour);
        // Limb boxes hang down from their joint, hence a centre at minus half the length.
        add(arm, {0.f, -p.upperArm * 0.5f, 0.f}, {0.09f * b * swell, p.upperArm + 0.02f, 0.095f * b * swell},
            sleeve ? look.shirt : look.skin, 1.1f);
        add(forearm, {0.f, -p.forearm * 0.5f, 0.f}, {0.075f * b * swell, p.forearm, 0.08f * b * swell},
            look.skin, 1.15f);
        add(hand, {0.f, -p.hand * 0.45f, 0.01f}, {0.075f * std::max(1.f, swell * 0.8f), p.hand * 0.9f, 0.04f},
            look.skin, 1.f, 0.9f);
        add(hand, {0.f, -p.hand * 0.95f, 0.02f}, {0.07f, 0.02f, 0.03f}, Darker(look.skin, 0.6f));  // claws
    }
    // Legs: trousers or shorts over bare calves, shoes.
    for (int side = 0; side < 2; ++side) {
        const bool left = side == 0;
        add(left ? "Lthigh" : "Rthigh", {0.f, -p.thigh * 0.5f, 0.f}, {0.14f * b, p.thigh + 0.02f, 0.15f * b},
            look.trousers, 1.15f);
        add(left ? "Lcalf" : "Rcalf", {0.f, -p.calf * 0.5f, 0.f}, {0.11f * b, p.calf, 0.12f * b},
            look.shorts ? look.skin : look.trousers, 1.2f);
        // The socks are 0.115 * b wide over a calf of 0.11 * b; the small excess keeps the two
        // surfaces from coinciding and flickering.
        if (look.shorts && look.jersey)
            add(left ? "Lcalf" : "Rcalf", {0.f, -p.calf * 0.8f, 0.f}, {0.115f * b, p.calf * 0.3f, 0.125f * b},
                look.accent);  // socks
        add(left ? "Lfoot" : "Rfoot", {0.f, -p.ankle * 0.5f, 0.05f}, {0.11f, p.ankle, 0.25f}, look.shoes, 1.f,
            0.9f);
    }

    // Wounds and rot: a bloody bite on the chest, torn flesh on a forearm, a gash on a thigh.
    add("Spine02", {0.05f, p.spineUpper * 0.45f, 0.11f * b}, {0.09f, 0.08f, 0.02f}, kBlood);
    add("Lforearm", {0.f, -p.forearm * 0.4f, 0.04f * b}, {0.06f, 0.08f, 0.015f}, kBlood);
    add("Rthigh", {0.02f, -p.thigh * 0.3f, 0.075f * b}, {0.07f, 0.06f, 0.015f}, kDarkBlood);
    if (look.shirtless)
        for (int rib = 0; rib < 3; ++rib)  // exposed ribs
            add("Spine02", {-0.06f, 0.06f + 0.04f * static_cast<float>(rib), 0.106f * b},
                {0.08f, 0.012f, 0.01f}, kBone);

    // Torn clothes: rotting skin through a rip in the shirt and a torn trouser knee.
    const Colour rot = Darker(look.skin, 0.8f);
    if (!look.shirtless && !look.armour) {
        // Number 1 is torn on the right of the belly and the left of the back, the others the
        // opposite way, so a kind's two variants do not match.
        const float side = variant.number == 1 ? -1.f : 1.f;
        // The z is the belly box's front face at build 1: half its depth, 0.09 * belly, plus its
        // forward shift, 0.05 * (belly - 1). At belly 1 that is 0.09 m, at 1.6 it is 0.144 + 0.03
        // = 0.174 m. The vomit patch uses the same sum plus 0.01, so all three must change
        // together.
        add("Spine01",
            {side * 0.07f * b, p.spineLower * 0.45f, (0.09f * look.belly + 0.05f * (look.belly - 1.f)) * b},
            {0.08f, 0.07f, 0.012f}, rot);
        add("Spine02", {-side * 0.08f * b, p.spineUpper * 0.3f, -0.106f * b}, {0.1f, 0.08f, 0.01f}, rot);
    }
    // The z of 0.061 * b just clears the calf's half depth of 0.06 * b.
    if (!look.shorts && !look.armour)
        add(variant.number == 1 ? "Lcalf" : "Rcalf", {0.f, -0.05f, 0.061f * b}, {0.07f, 0.06f, 0.01f}, rot);
    if (!look.bald && !look.armour)  // a tuft of the hair left standing
        add("Head", {0.04f, p.head * 0.98f, -0.04f}, {0.07f, 0.05f, 0.09f}, look.hair, 0.6f);

    if (look.tie) {
        add("Spine02", {0.f, p.spineUpper * 0.55f, 0.108f * b}, {0.04f, p.spineUpper * 0.8f, 0.01f},
            look.accent, 0.7f);
        // The tie's lower part hangs on Spine01, so it bends with the belly while the upper part
        // follows the chest.
        add("Spine01", {0.f, p.spineLower * 0.7f, 0.1f * b * look.belly}, {0.05f, p.spineLower * 0.6f, 0.01f},
            look.accent, 1.2f);
    }
    if (look.jersey) {
        add("Spine02", {0.f, p.spineUpper * 0.5f, 0.108f * b}, {0.09f, 0.11f, 0.01f}, look.accent);  // number
        for (float x : {0.13f, -0.13f})
            add("Spine01", {x * b, p.spineLower * 0.5f, 0.f}, {0.02f, p.spineLower, 0.185f * b}, look.accent);
    }
    if (look.belly > 1.3f)  // vomit down the front of the swollen belly
        add("Spine01",
            {0.f, p.spineLower * 0.6f, (0.09f * look.belly + 0.05f * (look.belly - 1.f) + 0.01f) * b},
            {0.12f, 0.16f, 0.012f}, kVomit);
    if (look.belly > 1.3f) add("Head", {0.f, p.head * 0.05f, 0.08f}, {0.1f, 0.05f, 0.06f}, kVomit);
    if (look.armour) {
        // The vest's front lies at 0.01 + 0.135 * b. With the build of 1.1 that is 0.1585 m, which
        // buries the bite on the chest, and the badge centred at 0.146 * b = 0.1606 m just shows.
        add("Spine02", {0.f, p.spineUpper * 0.45f, 0.01f},
            {p.shoulderWidth * 0.85f, p.spineUpper * 0.95f, 0.27f * b}, kArmour, 1.05f);
        add("Spine01", {0.f, p.spineLower * 0.6f, 0.01f}, {0.33f * b, p.spineLower * 0.8f, 0.24f * b},
            kArmour);
        add("Spine02", {0.f, p.spineUpper * 0.55f, 0.146f * b}, {0.14f, 0.05f, 0.01f}, look.accent);  // badge
        add("pelvis", {0.f, 0.04f, 0.f}, {p.hipWidth + 0.17f * b, 0.05f, 0.23f * b},
            Darker(kArmour, 1.6f));                                                                  // belt
        add("Head", {0.f, p.head * 0.85f, -0.005f}, {0.22f, p.head * 0.4f, 0.25f}, kArmour, 0.85f);  // helmet
        add("Head", {0.f, p.head * 0.66f, 0.12f}, {0.2f, 0.04f, 0.02f}, Colour{0.2f, 0.25f, 0.3f});  // visor
        for (const char* knee : {"Lcalf", "Rcalf"})
            add(knee, {0.f, -0.04f, 0.07f * b}, {0.12f * b, 0.1f, 0.04f}, kArmour);
        for (const char* elbow : {"Lforearm", "Rforearm"})
            add(elbow, {0.f, -0.02f, -0.045f * b}, {0.09f * b, 0.08f, 0.03f}, kArmour);
        for (const char* shoulder : {"Larm", "Rarm"})
            add(shoulder, {0.f, -0.04f, 0.f}, {0.12f * b, 0.1f, 0.12f * b}, kArmour, 0.8f);
    }
    if (look.spikes) {
        for (int i = 0; i < 4; ++i) {
            // The row is split over two bones so that it bends with the back, each with its own
            // correction: i = 0 and 1 land at 0.08 and 0.14 m on Spine01, i = 2 and 3 at 0.11 and
            // 0.17 m on Spine02. The last argument, 0.15, draws each spike almost to a point.
            const float y = 0.04f + 0.06f * static_cast<float>(i);
            add(i < 2 ? "Spine01" : "Spine02", {0.f, i < 2 ? y + 0.04f : y - 0.05f, -0.11f * b - 0.03f},
                {0.05f, 0.09f, 0.06f}, kBone, 0.15f);
        }
        add("Spine02", {0.f, p.spineUpper * 0.5f, 0.108f * b}, {0.18f, 0.12f, 0.012f}, kBlood);  // raw flesh
    }
    return boxes;
}

}  // namespace contentgen
