/*
 * Builds each weapon's model out of boxes and bakes its clips into the same GLB. The weapon list
 * carries timings and hand positions; the builder takes one entry, finds its geometry by name,
 * makes a node for each part under one root, then samples clips that move those nodes by name.
 * Names are the link between the steps: an entry the geometry lookup does not know turns into the
 * alien gun without an error. Weapon space has +Z forward and +X to the left, with the origin near
 * the top of the grip. An entry's grip, kick and pump do not affect the GLB.
 */
#include "tools/contentgen/WeaponModels.h"

#include <cmath>
#include <functional>
#include <map>

#include "tools/contentgen/Clip.h"
#include "tools/contentgen/GltfBuilder.h"
#include "tools/contentgen/MeshBuilder.h"

namespace contentgen {

namespace {

// The shared palette; a weapon that needs a one-off colour writes it in place.
constexpr Colour kGunMetal{0.16f, 0.16f, 0.18f};
constexpr Colour kSteel{0.38f, 0.39f, 0.42f};
constexpr Colour kPolymer{0.10f, 0.10f, 0.10f};
constexpr Colour kWood{0.45f, 0.27f, 0.13f};
constexpr Colour kBrass{0.70f, 0.55f, 0.20f};
constexpr Colour kOrange{0.90f, 0.45f, 0.05f};
constexpr Colour kAlienShell{0.25f, 0.32f, 0.28f};
constexpr Colour kAlienGlow{0.35f, 1.00f, 0.45f};

// A part of a weapon: a node at `position` (weapon space) with boxes in its own space.
struct Part {
    // Becomes the node's name and the key by which the clips move the part.
    std::string name;
    // Also the point the part turns and scales about, since the clips act on its node.
    Vec3 position;
    std::vector<Box> boxes;
};

// Parts of one weapon, by part name; every weapon has "Body", "Slide", "Magazine" and the anchor
// "Muzzle", some a "Rotor".
struct Shape {
    // Order matters for the long guns: Body comes first and Slide second, and some weapons replace
    // parts[1] outright.
    std::vector<Part> parts;
    // Gets a node directly under the root, so it stays put while the slide and rotor move.
    Vec3 muzzle;
    // How the moving parts move: the slide's travel when firing, the rotor's spin per shot.
    Vec3 slideTravel{0.f, 0.f, -0.05f};
    float rotorSpin = 0.f;     // degrees about +Z per Fire clip
    bool rotorPulses = false;  // the rotor glows up (scales) when firing
};

Box B(Vec3 centre, Vec3 size, Colour colour, float top = 1.f, float front = 1.f) {
    return {"", centre, size, colour, top, front};
}

// Finds a part, or adds an empty one at the origin when the name is new. Adding can reallocate the
// vector and leave earlier Part references dangling, so finish with one part before asking for the
// next, or look it up again as ShapeOf does for "Body".
Part& PartNamed(Shape& s, const std::string& name) {
    for (Part& p : s.parts)
        if (p.name == name) return p;
    s.parts.push_back({name, {}, {}});
    return s.parts.back();
}

// A long gun: receiver over the grip, barrel forward, stock behind, magazine below (or on top).
struct LongGun {
    float receiver = 0.22f;  // metres, length of the receiver
    float barrel = 0.35f;
    float bore = 0.025f;  // barrel thickness
    float stock = 0.25f;
    Colour furniture = kPolymer;  // stock and fore-end
    Colour metal = kGunMetal;
    // Width, height and length; the height decides how far the magazine stands out from its node.
    Vec3 mag{0.03f, 0.16f, 0.06f};
    float magZ = 0.08f;    // magazine position along the receiver
    // Moves the box forward by half this value without tilting it: the AK's 0.08 gives 0.04.
    float magCurve = 0.f;  // the magazine's lean forward (AK)
    bool magOnTop = false;
    bool foreEnd = true;  // a fore-end (pump on shotguns)
};

Shape MakeLongGun(const LongGun& g) {
    Shape s;
    Part& body = PartNamed(s, "Body");
    const float top = 0.06f;
    body.boxes.push_back(B({0.f, 0.04f, g.receiver * 0.5f - 0.06f}, {0.045f, 0.07f, g.receiver}, g.metal));
    body.boxes.push_back(
        B({0.f, top, g.receiver - 0.06f + g.barrel * 0.5f}, {g.bore, g.bore, g.barrel}, g.metal));
    body.boxes.push_back(B({0.f, -0.045f, -0.01f}, {0.03f, 0.09f, 0.04f}, kPolymer, 1.1f));  // pistol grip
    body.boxes.push_back(B({0.f, -0.012f, 0.035f}, {0.008f, 0.02f, 0.025f}, g.metal));       // trigger guard
    if (g.stock > 0.f)
        body.boxes.push_back(
            B({0.f, 0.02f, -0.06f - g.stock * 0.5f}, {0.04f, 0.08f, g.stock}, g.furniture, 1.f, 0.8f));
    // Placed from the receiver's length, so a longer barrel does not carry the front sight with
    // it.
    body.boxes.push_back(
        B({0.f, 0.085f, g.receiver - 0.08f}, {0.012f, 0.02f, 0.02f}, g.metal));   // front sight
    body.boxes.push_back(B({0.f, 0.085f, 0.f}, {0.03f, 0.02f, 0.03f}, g.metal));  // rear sight
    s.muzzle = {0.f, top, g.receiver - 0.06f + g.barrel};
    Part& slide = PartNamed(s, "Slide");
    // Position and length both follow the barrel. For the Remington870 (receiver 0.24, barrel
    // 0.45) the centre is at 0.24 - 0.02 + 0.135 = 0.355 and the length is 0.1575.
    if (g.foreEnd) {  // the fore-end, which pump guns work back and forth
        slide.position = {0.f, top - 0.03f, g.receiver - 0.02f + g.barrel * 0.3f};
        slide.boxes.push_back(B({0.f, 0.f, 0.f}, {0.05f, 0.045f, g.barrel * 0.35f}, g.furniture));
    } else {  // a bolt handle on the right side of the receiver
        slide.position = {-0.03f, 0.06f, 0.02f};
        slide.boxes.push_back(B({-0.01f, 0.f, 0.f}, {0.03f, 0.015f, 0.015f}, g.metal));
    }
    Part& mag = PartNamed(s, "Magazine");
    mag.position = {0.f, g.magOnTop ? 0.09f : -0.005f, g.magZ};
    const float sign = g.magOnTop ? 1.f : -1.f;
    // The box grows away from the node, down or up, so its inner face lies on the node. The M4's
    // magazine spans y = -0.005 to -0.175. When Reload scales the node, the box shrinks towards
    // that face.
    mag.boxes.push_back(
        B({0.f, sign * g.mag.y * 0.5f, g.magCurve * 0.5f}, g.mag, g.magOnTop ? kSteel : kPolymer, 1.f, 1.f));
    return s;
}

// Scales the frame and slide from one length, while the grip, trigger guard and magazine keep a
// fixed size. The slide runs from -0.15 to 0.85 of the length, so the muzzle sits at its front
// end: 0.21 gives 0.1785.
Shape MakePistol(Colour frame, Colour slideColour, float length) {
    Shape s;
    Part& body = PartNamed(s, "Body");
    body.boxes.push_back(B({0.f, 0.02f, length * 0.35f}, {0.03f, 0.03f, length * 0.8f}, frame));
    body.boxes.push_back(B({0.f, -0.05f, -0.005f}, {0.03f, 0.11f, 0.045f}, frame, 1.f, 0.95f));  // grip
    body.boxes.push_back(B({0.f, -0.005f, 0.04f}, {0.008f, 0.025f, 0.03f}, frame));  // trigger guard
    Part& slide = PartNamed(s, "Slide");
    slide.position = {0.f, 0.05f, length * 0.35f};
    slide.boxes.push_back(B({0.f, 0.f, 0.f}, {0.032f, 0.032f, length}, slideColour));
    // The front sight belongs to the slide and travels with it when firing.
    slide.boxes.push_back(B({0.f, 0.02f, length * 0.45f}, {0.006f, 0.01f, 0.008f}, slideColour));
    Part& mag = PartNamed(s, "Magazine");
    mag.position = {0.f, -0.05f, -0.005f};
    // Only the base plate is modelled, as the grip would hide the rest. It ends at y = -0.11,
    // 0.005 below the grip.
    mag.boxes.push_back(B({0.f, -0.05f, 0.f}, {0.024f, 0.02f, 0.036f}, kSteel));  // base plate
    s.muzzle = {0.f, 0.05f, length * 0.85f};
    s.slideTravel = {0.f, 0.f, -0.04f};
    return s;
}

// Each branch changes the defaults of a common layout or builds its parts by hand. There is no
// error for an unknown name: it falls through to the alien gun at the end, so a new weapon needs a
// branch here as well as an entry in WeaponModels.
Shape ShapeOf(const std::string& name) {
    if (name == "Colt1911") return MakePistol(kSteel, kSteel, 0.21f);
    if (name == "WaltherP99") return MakePistol(kPolymer, kGunMetal, 0.18f);
    if (name == "Uzi") {
        LongGun g;
        g.receiver = 0.26f;
        g.barrel = 0.06f;
        g.stock = 0.f;
        g.mag = {0.025f, 0.18f, 0.035f};
        // The same z as the pistol grip, so the magazine passes through it and shows below: the
        // grip ends at y = -0.09, the magazine at -0.185.
        g.magZ = -0.01f;
        g.foreEnd = false;
        Shape s = MakeLongGun(g);
        s.slideTravel = {0.f, 0.f, -0.03f};
        return s;
    }
    if (name == "Scorpion") {
        LongGun g;
        g.receiver = 0.2f;
        g.barrel = 0.08f;
        g.stock = 0.12f;
        g.mag = {0.02f, 0.16f, 0.035f};
        g.magZ = 0.07f;
        g.magCurve = 0.05f;
        g.foreEnd = false;
        return MakeLongGun(g);
    }
    if (name == "P90") {
        LongGun g;
        g.receiver = 0.42f;
        g.barrel = 0.05f;
        g.stock = 0.f;
        // Long and flat: it lies along the top of the receiver instead of standing up from it.
        g.mag = {0.05f, 0.03f, 0.3f};
        g.magZ = 0.06f;
        g.magOnTop = true;
        g.foreEnd = false;
        g.metal = {0.22f, 0.24f, 0.20f};
        Shape s = MakeLongGun(g);
        PartNamed(s, "Body").boxes.push_back(B({0.f, 0.f, 0.08f}, {0.055f, 0.1f, 0.36f}, g.metal));  // shell
        return s;
    }
    if (name == "M4") {
        LongGun g;
        g.receiver = 0.28f;
        g.barrel = 0.3f;
        g.stock = 0.22f;
        g.mag = {0.025f, 0.17f, 0.07f};
        Shape s = MakeLongGun(g);
        PartNamed(s, "Body").boxes.push_back(
            B({0.f, 0.1f, 0.05f}, {0.02f, 0.03f, 0.14f}, kPolymer));  // carry handle
        // Index 1 is the Slide. foreEnd was left on, so MakeLongGun made a fore-end there; this
        // swaps the whole part, position included, for a small bolt handle on the right.
        s.parts[1] = {
            "Slide", {-0.03f, 0.06f, 0.03f}, {B({-0.01f, 0.f, 0.f}, {0.02f, 0.015f, 0.02f}, kGunMetal)}};
        return s;
    }
    if (name == "AK47") {
        LongGun g;
        g.receiver = 0.3f;
        g.barrel = 0.3f;
        g.stock = 0.26f;
        g.furniture = kWood;
        g.mag = {0.028f, 0.2f, 0.07f};
        g.magCurve = 0.08f;
        Shape s = MakeLongGun(g);
        // Replaces the fore-end with a bolt handle, as for the M4. The hand guard below goes on
        // Body instead, so it stays still when the bolt moves.
        s.parts[1] = {
            "Slide", {-0.03f, 0.06f, 0.1f}, {B({-0.01f, 0.f, 0.f}, {0.02f, 0.015f, 0.02f}, kGunMetal)}};
        PartNamed(s, "Body").boxes.push_back(
            B({0.f, 0.03f, 0.34f}, {0.05f, 0.05f, 0.16f}, kWood));  // hand guard
        return s;
    }
    if (name == "Bren") {
        LongGun g;
        g.receiver = 0.34f;
        g.barrel = 0.45f;
        g.stock = 0.28f;
        g.furniture = kWood;
        g.metal = {0.28f, 0.30f, 0.22f};
        g.mag = {0.03f, 0.18f, 0.08f};
        g.magCurve = 0.1f;
        // Turns the magazine upwards and makes it steel; with magCurve at 0.1 it sits 0.05 further
        // forward.
        g.magOnTop = true;
        g.foreEnd = false;
        return MakeLongGun(g);
    }
    if (name == "LeeEnfield303" || name == "Winchester") {
        LongGun g;
        g.receiver = 0.25f;
        g.barrel = name == "Winchester" ? 0.4f : 0.5f;
        g.stock = 0.32f;
        g.furniture = kWood;
        // The Winchester shows no real magazine, but the Reload clip moves a part of that name, so
        // a tiny block stands in its place.
        g.mag = name == "Winchester" ? Vec3{0.02f, 0.02f, 0.02f} : Vec3{0.03f, 0.06f, 0.07f};
        g.foreEnd = false;
        Shape s = MakeLongGun(g);
        PartNamed(s, "Body").boxes.push_back(
            B({0.f, 0.03f, 0.38f}, {0.05f, 0.04f, 0.36f}, kWood));  // fore stock
        if (name == "Winchester") {                                 // the lever under the grip
            s.parts[1] = {
                "Slide", {0.f, -0.03f, 0.03f}, {B({0.f, -0.03f, -0.01f}, {0.012f, 0.06f, 0.07f}, kBrass)}};
            // The lever swings down and forward, unlike a bolt, which moves straight back.
            s.slideTravel = {0.f, -0.04f, 0.03f};
        } else {
            // A longer stroke than the default 0.05, for a bolt worked by hand.
            s.slideTravel = {0.f, 0.f, -0.08f};
        }
        return s;
    }
    if (name == "Remington870" || name == "RemingtonTactics" || name == "KSG") {
        LongGun g;
        g.receiver = name == "KSG" ? 0.36f : 0.24f;
        g.barrel = name == "KSG" ? 0.3f : 0.45f;
        g.bore = 0.03f;
        g.stock = name == "KSG" ? 0.f : 0.3f;
        g.furniture = name == "Remington870" ? kWood : kPolymer;
        g.mag = {0.02f, 0.02f, 0.02f};  // shells go in through the loading port
        g.magZ = 0.1f;
        // MakeLongGun keeps the fore-end as the Slide here, since these are pump guns. The tube
        // added next starts at g.receiver and covers 0.8 of the barrel's length: 0.24 to 0.60 on
        // the Remington870, whose muzzle is at 0.63, and 0.36 to 0.60 on the KSG, flush with its
        // muzzle.
        Shape s = MakeLongGun(g);
        // The tube magazine under the barrel.
        PartNamed(s, "Body").boxes.push_back(
            B({0.f, 0.03f, g.receiver + g.barrel * 0.4f}, {0.022f, 0.022f, g.barrel * 0.8f}, kGunMetal));
        // The KSG has no stock, so this block fills out its rear, from z = -0.12 to 0.08.
        if (name == "KSG")
            PartNamed(s, "Body").boxes.push_back(B({0.f, 0.f, -0.02f}, {0.05f, 0.1f, 0.2f}, kPolymer));
        // Twice the default. On the Remington870 it brings the fore-end's rear edge from 0.276
        // back to 0.176, about where the receiver ends (0.18).
        s.slideTravel = {0.f, 0.f, -0.1f};
        return s;
    }
    if (name == "Striker") {
        LongGun g;
        g.receiver = 0.24f;
        g.barrel = 0.35f;
        g.bore = 0.03f;
        g.stock = 0.2f;
        g.mag = {0.02f, 0.02f, 0.02f};
        g.foreEnd = false;
        Shape s = MakeLongGun(g);
        s.parts.push_back(
            {"Rotor", {0.f, 0.03f, 0.2f}, {B({0.f, 0.f, 0.f}, {0.15f, 0.15f, 0.09f}, kGunMetal)}});  // drum
        // A twelfth of a turn for each shot.
        s.rotorSpin = 30.f;
        return s;
    }
    if (name == "Lupara") {
        LongGun g;
        g.receiver = 0.12f;
        g.barrel = 0.3f;
        g.bore = 0.03f;
        g.stock = 0.1f;
        g.furniture = kWood;
        g.mag = {0.02f, 0.02f, 0.02f};
        g.foreEnd = false;
        Shape s = MakeLongGun(g);
        // Repeats the first barrel's place by hand: it starts at 0.12 - 0.06 = 0.06, is 0.3 long
        // and lies one bore (0.03) higher. Change these numbers along with g.receiver, g.barrel or
        // g.bore.
        PartNamed(s, "Body").boxes.push_back(
            B({0.f, 0.06f + 0.03f, 0.06f + 0.15f}, {0.03f, 0.03f, 0.3f}, kGunMetal));  // second barrel
        // Nothing slides on this gun; without this line the default travel would move the bolt
        // handle.
        s.slideTravel = {0.f, 0.f, 0.f};
        return s;
    }
    if (name == "Minigun") {
        Shape s;
        Part& body = PartNamed(s, "Body");
        body.boxes.push_back(B({0.f, 0.02f, 0.08f}, {0.14f, 0.14f, 0.22f}, kGunMetal));  // housing
        body.boxes.push_back(B({0.f, -0.04f, -0.02f}, {0.03f, 0.1f, 0.04f}, kPolymer));  // rear grip
        body.boxes.push_back(B({0.f, 0.12f, 0.1f}, {0.03f, 0.06f, 0.12f}, kPolymer));    // carry handle
        Part& rotor = PartNamed(s, "Rotor");
        rotor.position = {0.f, 0.02f, 0.2f};
        // Six barrels, 60 degrees apart on a circle of radius 0.04 round the rotor's axis. Each
        // box starts at the rotor's node and runs 0.5 forward, to z = 0.70 in weapon space.
        for (int i = 0; i < 6; ++i) {
            const float a = static_cast<float>(i) * kPi / 3.f;
            rotor.boxes.push_back(
                B({0.04f * std::cos(a), 0.04f * std::sin(a), 0.25f}, {0.022f, 0.022f, 0.5f}, kSteel));
        }
        rotor.boxes.push_back(B({0.f, 0.f, 0.45f}, {0.11f, 0.11f, 0.02f}, kGunMetal));  // barrel clamp
        // Creates an empty Slide. Fire, Reload and Arm write a slide offset for whichever weapon
        // they are built for, so the node has to exist even with nothing to show.
        PartNamed(s, "Slide").position = {0.f, 0.f, 0.f};
        Part& mag = PartNamed(s, "Magazine");  // the ammunition box at the side
        mag.position = {0.1f, -0.04f, 0.05f};
        mag.boxes.push_back(B({0.f, 0.f, 0.f}, {0.08f, 0.12f, 0.16f}, {0.25f, 0.28f, 0.18f}));
        s.muzzle = {0.f, 0.02f, 0.72f};
        s.slideTravel = {0.f, 0.f, 0.f};
        // Two barrel spacings, so the barrels look the same at the end of the clip as at its start
        // and repeated shots show no jump in them.
        s.rotorSpin = 120.f;
        return s;
    }
    if (name == "Lewis") {
        LongGun g;
        g.receiver = 0.3f;
        g.barrel = 0.5f;
        g.bore = 0.07f;  // the cooling shroud
        g.stock = 0.26f;
        g.furniture = kWood;
        g.foreEnd = false;
        // Wide and flat, so with magOnTop the pan lies on the receiver: y = 0.09 to 0.12.
        g.mag = {0.2f, 0.03f, 0.2f};  // the pan drum on top
        g.magOnTop = true;
        g.magZ = 0.06f;
        Shape s = MakeLongGun(g);
        PartNamed(s, "Body").boxes.push_back(
            B({0.f, 0.12f, 0.12f}, {0.02f, 0.05f, 0.06f}, kGunMetal));  // top handle
        return s;
    }
    if (name == "Chainsaw") {
        Shape s;
        Part& body = PartNamed(s, "Body");
        body.boxes.push_back(B({0.f, 0.05f, 0.06f}, {0.12f, 0.14f, 0.24f}, kOrange));     // motor
        body.boxes.push_back(B({0.f, -0.02f, -0.04f}, {0.03f, 0.05f, 0.09f}, kPolymer));  // rear handle
        body.boxes.push_back(B({0.f, 0.15f, 0.08f}, {0.16f, 0.025f, 0.03f}, kPolymer));   // top handle
        body.boxes.push_back(B({0.f, 0.03f, 0.42f}, {0.015f, 0.07f, 0.5f}, kSteel, 1.f, 0.7f));  // bar
        // The two strips lie along the bar's upper and lower edges. rotorSpin stays 0, because a
        // turn about +Z would roll them round the bar instead of running them along it.
        Part& rotor = PartNamed(s, "Rotor");                                                     // the chain
        rotor.position = {0.f, 0.03f, 0.42f};
        rotor.boxes.push_back(B({0.f, 0.04f, 0.f}, {0.02f, 0.012f, 0.5f}, kGunMetal));
        rotor.boxes.push_back(B({0.f, -0.04f, 0.f}, {0.02f, 0.012f, 0.5f}, kGunMetal));
        PartNamed(s, "Slide").position = {0.f, 0.f, 0.f};
        Part& mag = PartNamed(s, "Magazine");  // the fuel cap
        mag.position = {0.05f, 0.1f, -0.02f};
        mag.boxes.push_back(B({0.f, 0.f, 0.f}, {0.03f, 0.02f, 0.03f}, kPolymer));
        s.muzzle = {0.f, 0.03f, 0.68f};
        s.slideTravel = {0.f, 0.f, 0.f};
        s.rotorPulses = false;
        return s;
    }
    if (name == "Propeller") {
        Shape s;
        Part& body = PartNamed(s, "Body");
        body.boxes.push_back(B({0.f, 0.04f, 0.1f}, {0.1f, 0.1f, 0.22f}, {0.55f, 0.55f, 0.58f}));  // motor
        body.boxes.push_back(B({0.f, 0.1f, 0.21f}, {0.05f, 0.05f, 0.02f}, kOrange));              // hub
        body.boxes.push_back(B({0.f, -0.02f, -0.04f}, {0.03f, 0.05f, 0.09f}, kPolymer));  // rear handle
        body.boxes.push_back(B({0.f, 0.14f, 0.06f}, {0.14f, 0.025f, 0.03f}, kPolymer));   // top handle
        Part& rotor = PartNamed(s, "Rotor");                                              // the blades
        rotor.position = {0.f, 0.04f, 0.24f};
        // Two crossed blades, centred on the node so that they spin about their middle.
        rotor.boxes.push_back(B({0.f, 0.f, 0.f}, {0.5f, 0.04f, 0.01f}, kSteel));
        rotor.boxes.push_back(B({0.f, 0.f, 0.f}, {0.04f, 0.5f, 0.01f}, kSteel));
        PartNamed(s, "Slide").position = {0.f, 0.f, 0.f};
        Part& mag = PartNamed(s, "Magazine");
        mag.position = {0.05f, 0.09f, 0.f};
        mag.boxes.push_back(B({0.f, 0.f, 0.f}, {0.03f, 0.02f, 0.03f}, kPolymer));
        s.muzzle = {0.f, 0.04f, 0.26f};
        s.slideTravel = {0.f, 0.f, 0.f};
        // A quarter turn maps the cross onto itself, so one Fire clip runs into the next without a
        // visible jump.
        s.rotorSpin = 90.f;
        return s;
    }
    // AlienGun: a ribbed organic shell round a glowing core.
    Shape s;
    Part& body = PartNamed(s, "Body");
    body.boxes.push_back(B({0.f, 0.05f, 0.12f}, {0.08f, 0.09f, 0.34f}, kAlienShell, 0.7f, 0.5f));
    body.boxes.push_back(B({0.f, -0.045f, -0.01f}, {0.03f, 0.09f, 0.045f}, kAlienShell, 1.1f));
    // Four ribs across the top, 0.07 apart: z = 0.02, 0.09, 0.16 and 0.23.
    for (int i = 0; i < 4; ++i)
        body.boxes.push_back(
            B({0.f, 0.1f, 0.02f + 0.07f * static_cast<float>(i)}, {0.09f, 0.015f, 0.02f}, kAlienShell));
    // The snout ends at 0.36 + 0.07 = 0.43, which is the muzzle's z.
    body.boxes.push_back(B({0.f, 0.05f, 0.36f}, {0.03f, 0.03f, 0.14f}, kAlienShell, 1.f, 1.4f));
    Part& rotor = PartNamed(s, "Rotor");
    rotor.position = {0.f, 0.05f, 0.14f};
    rotor.boxes.push_back(B({0.f, 0.f, 0.f}, {0.05f, 0.05f, 0.16f}, kAlienGlow));
    PartNamed(s, "Slide").position = {0.f, 0.f, 0.f};
    Part& mag = PartNamed(s, "Magazine");
    mag.position = {0.f, -0.01f, 0.1f};
    mag.boxes.push_back(B({0.f, -0.03f, 0.f}, {0.04f, 0.06f, 0.05f}, kAlienGlow));
    s.muzzle = {0.f, 0.05f, 0.43f};
    s.slideTravel = {0.f, 0.f, 0.f};
    // The core swells instead of turning; rotorSpin keeps its 0.
    s.rotorPulses = true;
    return s;
}

// Fills one list entry. The support hand and magazine points come from the grip alone, not from
// the shape, so weapons with the same grip share them and moving a handle or magazine in ShapeOf
// does not move them.
WeaponModel W(const char* name, Grip grip, float fire, float reload, float kick, bool pump) {
    WeaponModel w;
    w.name = name;
    w.grip = grip;
    w.fireTime = fire;
    w.reloadTime = reload;
    w.kick = kick;
    w.pump = pump;
    switch (grip) {
        case Grip::Pistol:
            w.support = {0.035f, -0.05f, 0.01f};
            w.magazine = {0.f, -0.13f, 0.f};
            break;
        case Grip::Smg:
            w.support = {0.f, -0.04f, 0.14f};
            w.magazine = {0.f, -0.12f, 0.04f};
            break;
        case Grip::Shotgun:
            w.support = {0.f, -0.02f, 0.26f};
            w.magazine = {0.f, -0.03f, 0.1f};
            break;
        case Grip::Heavy:
            // On the handles above the gun: the Lewis has its top handle at exactly this point,
            // the Minigun its carry handle close by.
            w.support = {0.f, 0.12f, 0.12f};
            w.magazine = {0.1f, 0.02f, 0.05f};
            break;
        case Grip::Saw:
            w.support = {0.05f, 0.15f, 0.08f};
            // The same point as the chainsaw's fuel cap in ShapeOf.
            w.magazine = {0.05f, 0.1f, -0.02f};
            break;
        // Takes the rifles, which have no case of their own.
        default:
            w.support = {0.f, -0.01f, 0.22f};
            w.magazine = {0.f, -0.12f, 0.08f};
            break;
    }
    return w;
}

}  // namespace

// The names must match those in ShapeOf. The first number is the Fire clip's length in seconds, so
// 0.1 means ten shots a second; the second is the Reload clip's length, and the third the kick.
std::vector<WeaponModel> WeaponModels() {
    // Fire times follow each weapon's rate (one clip per shot); pump and bolt guns include the cycle.
    return {
        W("Colt1911", Grip::Pistol, 0.2f, 1.6f, 0.04f, false),
        W("Uzi", Grip::Smg, 0.08f, 1.8f, 0.012f, false),
        W("M4", Grip::Rifle, 0.1f, 2.2f, 0.02f, false),
        W("Striker", Grip::Shotgun, 0.35f, 2.8f, 0.06f, false),
        W("KSG", Grip::Shotgun, 0.7f, 3.f, 0.06f, true),
        W("Remington870", Grip::Shotgun, 0.8f, 3.2f, 0.07f, true),
        W("RemingtonTactics", Grip::Shotgun, 0.7f, 3.f, 0.065f, true),
        W("Minigun", Grip::Heavy, 0.05f, 3.5f, 0.008f, false),
        W("WaltherP99", Grip::Pistol, 0.18f, 1.5f, 0.035f, false),
        W("Scorpion", Grip::Smg, 0.07f, 1.7f, 0.012f, false),
        W("P90", Grip::Smg, 0.07f, 2.f, 0.012f, false),
        W("Bren", Grip::Rifle, 0.12f, 3.f, 0.02f, false),
        W("AK47", Grip::Rifle, 0.11f, 2.4f, 0.025f, false),
        W("LeeEnfield303", Grip::Rifle, 1.1f, 3.2f, 0.05f, false),
        W("Lupara", Grip::Shotgun, 0.4f, 2.4f, 0.08f, false),
        W("Chainsaw", Grip::Saw, 0.1f, 2.5f, 0.004f, false),
        W("Propeller", Grip::Saw, 0.1f, 2.5f, 0.004f, false),
        W("Winchester", Grip::Rifle, 0.9f, 3.f, 0.05f, false),
        W("Lewis", Grip::Heavy, 0.09f, 3.2f, 0.012f, false),
        W("AlienGun", Grip::Rifle, 0.15f, 2.f, 0.02f, false),
    };
}

// Nodes are made first and clips after, because the clips need the list of part names gathered on
// the way. Of the entry's fields it reads the name and the two clip lengths.
std::vector<uint8_t> BuildWeaponGlb(const WeaponModel& weapon) {
    const Shape shape = ShapeOf(weapon.name);
    GltfBuilder gltf;
    const int root = gltf.AddNode(weapon.name, -1);
    const int material = gltf.AddMaterial(weapon.name + "_Material", 0.5f, 0.3f);
    std::vector<std::string> parts;
    for (const Part& part : shape.parts) {
        const int node = gltf.AddNode(part.name, root, part.position);
        parts.push_back(part.name);
        // An empty part keeps its node and its place in the list of names, so it is still keyed;
        // it just gets no mesh.
        if (part.boxes.empty()) continue;
        MeshBuilder mesh;
        for (const Box& box : part.boxes) mesh.Add(box);
        gltf.SetMesh(node, gltf.AddMesh(weapon.name + "_" + part.name, mesh.Data(), material, false));
    }
    // Not added to the list of names, so no clip keys it.
    gltf.AddNode("Muzzle", root, shape.muzzle);

    // Every clip keys every moving part, so none keeps a pose from the clip before.
    auto still = [&] {
        // The rest pose: no offset, no rotation and a scale of 1, not 0, which would make the part
        // vanish.
        Pose p;
        for (const std::string& part : parts) {
            p.offset[part] = {};
            p.rotation[part] = {};
            p.scale[part] = {1.f, 1.f, 1.f};
        }
        return p;
    };
    // Starts each sample from the rest pose and lets move change only what it needs. t is the
    // fraction of the clip from 0 to 1, so the same curves fit a clip of any length.
    auto add = [&](const char* name, float length, int keys, const std::function<void(Pose&, float)>& move) {
        Clip clip = SampleClip(name, length, keys, false, [&](float t) {
            Pose p = still();
            move(p, t);
            return p;
        });
        clip.body = false;
        gltf.AddAnimation(clip, {}, -1, 1.f);
    };
    const auto none = [](Pose&, float) {};
    // These hold the rest pose throughout, so two keys are enough. They still matter: playing one
    // puts back whatever the last clip moved.
    add("Idle", 1.f, 2, none);
    add("Walk", 1.f, 2, none);
    add("Run", 1.f, 2, none);
    add("Fire", weapon.fireTime, 7, [&](Pose& p, float t) {
        // Back by 0.3 of the clip, held until 0.4, home by 0.9. At 0.3 both branches give 1, so
        // there is no jump. For the Remington870's 0.8 s that means back at 0.24 s and home at
        // 0.72 s.
        const float travel = t < 0.3f ? Ramp(t, 0.f, 0.3f) : 1.f - Ramp(t, 0.4f, 0.9f);
        p.offset["Slide"] = shape.slideTravel * travel;
        // The test keeps a Rotor entry out of the poses of weapons that have no such part.
        if (shape.rotorSpin != 0.f) p.rotation["Rotor"].z = shape.rotorSpin * t;
        if (shape.rotorPulses) {
            // Half a sine wave: the scale goes from 1 to 1.4 at mid-clip and back to 1.
            const float glow = 1.f + 0.4f * std::sin(kPi * t);
            p.scale["Rotor"] = {glow, glow, glow};
        }
    });
    add("Reload", weapon.reloadTime, 11, [&](Pose& p, float t) {
        // The magazine drops away and a new one comes up into place.
        const float out = Ramp(t, 0.15f, 0.3f) - Ramp(t, 0.55f, 0.75f);
        p.offset["Magazine"] = Vec3{0.f, -0.25f, 0.05f} * out;
        // Scaled to 0 once the old magazine is down, and back to 1 just before the new one rises,
        // so the swap happens at the bottom of the path.
        p.scale["Magazine"] = Vec3{1.f, 1.f, 1.f} * (1.f - Ramp(t, 0.3f, 0.32f) + Ramp(t, 0.5f, 0.52f));
        // After the magazine is home, one quick stroke of the slide. The two ramps leave it fully
        // back only between 0.87 and 0.88.
        p.offset["Slide"] = shape.slideTravel * (Ramp(t, 0.8f, 0.87f) - Ramp(t, 0.88f, 0.95f));
    });
    add("Arm", 0.6f, 7, [&](Pose& p, float t) {  // a charge of the slide or bolt as it comes up
        // The slide stays at rest for the first 0.4 of the clip, then goes back by 0.36 s and is
        // home at 0.51 s.
        p.offset["Slide"] = shape.slideTravel * (Ramp(t, 0.4f, 0.6f) - Ramp(t, 0.65f, 0.85f));
    });
    // The weapon's own parts stay at rest here too.
    add("Disarm", 0.45f, 2, none);
    return gltf.ToGlb();
}

}  // namespace contentgen
