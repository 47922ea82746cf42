#include "tools/contentgen/PlayerModels.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "tools/contentgen/CharacterModel.h"
#include "tools/contentgen/WeaponModels.h"

namespace contentgen {

namespace {

constexpr float kTwoPi = 2.f * kPi;
constexpr float kUpperArm = 0.32f;  // metres
constexpr float kForearm = 0.30f;   // metres
constexpr float kHand = 0.10f;      // metres
constexpr const char* kMount = "WeaponDummy";
// The camera's space: the eye, at the height of a standing player's eyes above the agent's origin
// (its character controller spans 0.08 m to 1.80 m). The game places its camera here and turns
// this node with the view; the arms and the weapon mount hang from it.
constexpr const char* kHands = "Hands";
constexpr float kEyeHeight = 1.68f;  // metres
const Vec3 kDown{0.f, -1.f, 0.f};

// Where the weapon sits in camera space and how it is turned (Euler degrees, see FromEuler:
// a negative pitch raises the muzzle).
struct Mount {
    Vec3 position;
    Vec3 angles;
};

Mount Lerp(const Mount& a, const Mount& b, float t) {
    return {a.position + (b.position - a.position) * t, a.angles + (b.angles - a.angles) * t};
}

Mount Plus(const Mount& a, const Vec3& move, const Vec3& turn) {
    return {a.position + move, a.angles + turn};
}

// Resting holds by grip: low on the right, centred under the eye when aiming, across the chest
// when running, lowered out of sight.
Mount Hold(Grip grip) {
    switch (grip) {
        case Grip::Pistol:
            return {{-0.08f, -0.16f, 0.44f}, {0.f, 4.f, 0.f}};
        case Grip::Heavy:
            return {{-0.14f, -0.30f, 0.36f}, {-4.f, 3.f, 0.f}};
        case Grip::Saw:
            return {{-0.12f, -0.30f, 0.32f}, {5.f, 6.f, 0.f}};
        default:
            return {{-0.13f, -0.19f, 0.42f}, {0.f, 3.f, 0.f}};
    }
}

Mount Aim(Grip grip) {
    switch (grip) {
        case Grip::Pistol:
            return {{0.f, -0.09f, 0.45f}, {0.f, 0.f, 0.f}};
        case Grip::Heavy:
        case Grip::Saw:
            return Plus(Hold(grip), {0.06f, 0.04f, 0.f}, {0.f, -3.f, 0.f});
        default:
            return {{0.f, -0.10f, 0.40f}, {0.f, 0.f, 0.f}};
    }
}

Mount RunHold(Grip grip) {
    return Plus(Hold(grip), {0.05f, -0.08f, -0.04f}, {15.f, 35.f, 25.f});
}

Mount Lowered(Grip grip) {
    return Plus(Hold(grip), {0.04f, -0.35f, -0.08f}, {60.f, 10.f, 10.f});
}

// Where the arms reach: the weapon mount and, per hand, a target in camera space.
struct ArmsPose {
    Mount mount;
    Vec3 right;
    Vec3 left;
    Vec3 sway;  // metres, moves the chest (both shoulders)
};

class ArmsSolver {
public:
    explicit ArmsSolver(const Skeleton& sk)
        : m_leftShoulder(sk.RestPosition(sk.Find("Larm")) - sk.RestPosition(sk.Find(kHands))),
          m_rightShoulder(sk.RestPosition(sk.Find("Rarm")) - sk.RestPosition(sk.Find(kHands))) {}

    // Reaches both hands to their targets (camera space): a two-bone solve per arm with the elbow
    // pointing down and out, the hand turned to lie along the weapon. The sway moves the chest, never
    // the eye.
    Pose Solve(const ArmsPose& a) const {
        Pose p;
        p.offset["Spine02"] = a.sway;
        const Quat weapon = FromEuler(a.mount.angles);
        p.offset[kMount] = a.mount.position - Hold(Grip::Rifle).position;
        p.orientation[kMount] = weapon;
        // The hand lies along the barrel, fingers forward, palm in.
        const Quat handGlobal = weapon * FromEuler({-90.f, 0.f, 0.f});
        Reach(p, "L", m_leftShoulder + a.sway, a.left, 1.f, handGlobal);
        Reach(p, "R", m_rightShoulder + a.sway, a.right, -1.f, handGlobal);
        return p;
    }

private:
    static void Reach(Pose& p, const std::string& side, const Vec3& shoulder, const Vec3& target,
                      float outward, const Quat& handGlobal) {
        // The wrist sits a hand's length short of the grip.
        const Vec3 toTarget = target - shoulder;
        const float total = Length(toTarget);
        const Vec3 dir = Normalised(toTarget);
        const float reach = std::clamp(total - kHand * 0.5f, 0.1f, kUpperArm + kForearm - 0.005f);
        const float cosShoulder = std::clamp(
            (kUpperArm * kUpperArm + reach * reach - kForearm * kForearm) / (2.f * kUpperArm * reach), -1.f,
            1.f);
        const Vec3 pole{outward * 1.f, -0.6f, -0.2f};
        const Vec3 perp = Normalised(pole - dir * Dot(pole, dir));
        const Vec3 elbow = shoulder + dir * (kUpperArm * cosShoulder) +
                           perp * (kUpperArm * std::sqrt(std::max(0.f, 1.f - cosShoulder * cosShoulder)));
        const Vec3 wrist = shoulder + dir * reach;
        const Quat upper = FromTo(kDown, Normalised(elbow - shoulder));
        const Vec3 foreLocal = Rotate(Conjugate(upper), Normalised(wrist - elbow));
        const Quat fore = FromTo(kDown, foreLocal);
        p.orientation[side + "arm"] = upper;
        p.orientation[side + "forearm"] = fore;
        p.orientation[side + "hand"] = Conjugate(upper * fore) * handGlobal;
    }

    Vec3 m_leftShoulder;
    Vec3 m_rightShoulder;
};

Skeleton BuildArms() {
    Skeleton sk;
    sk.Add(kHands, "", {0.f, kEyeHeight, 0.f}, false);
    sk.Add("Spine02", kHands, {0.f, -0.22f, 0.f}, false);  // binds nothing; carries the sway
    for (int side = 0; side < 2; ++side) {
        const std::string n = side == 0 ? "L" : "R";
        const float x = side == 0 ? 1.f : -1.f;
        sk.Add(n + "clavicle", "Spine02", {x * 0.04f, 0.f, 0.f});
        sk.Add(n + "arm", n + "clavicle", {x * 0.15f, -0.02f, 0.06f});
        sk.Add(n + "forearm", n + "arm", {0.f, -kUpperArm, 0.f});
        sk.Add(n + "hand", n + "forearm", {0.f, -kForearm, 0.f});
    }
    sk.Add(kMount, kHands, Hold(Grip::Rifle).position, false);
    return sk;
}

std::vector<Box> ArmsBody() {
    const Colour sleeve{0.22f, 0.26f, 0.20f};
    const Colour cuff{0.16f, 0.18f, 0.15f};
    const Colour glove{0.12f, 0.11f, 0.10f};
    const Colour skin{0.80f, 0.62f, 0.50f};
    std::vector<Box> boxes;
    for (const char* n : {"L", "R"}) {
        const std::string s(n);
        boxes.push_back(
            {s + "clavicle", {s == "L" ? 0.08f : -0.08f, 0.f, 0.02f}, {0.14f, 0.08f, 0.12f}, sleeve});
        boxes.push_back(
            {s + "arm", {0.f, -kUpperArm * 0.5f, 0.f}, {0.11f, kUpperArm + 0.02f, 0.11f}, sleeve, 0.9f});
        boxes.push_back(
            {s + "forearm", {0.f, -kForearm * 0.45f, 0.f}, {0.095f, kForearm * 0.9f, 0.095f}, sleeve, 1.1f});
        boxes.push_back({s + "forearm", {0.f, -kForearm * 0.93f, 0.f}, {0.1f, 0.05f, 0.1f}, cuff});
        boxes.push_back(
            {s + "forearm", {0.f, -kForearm * 0.99f, 0.f}, {0.06f, 0.03f, 0.055f}, skin});  // wrist
        boxes.push_back({s + "hand", {0.f, -kHand * 0.4f, 0.f}, {0.09f, kHand * 0.8f, 0.04f}, glove});
        boxes.push_back({s + "hand",
                         {0.f, -kHand * 0.95f, 0.015f},
                         {0.085f, kHand * 0.4f, 0.035f},
                         glove,
                         0.9f});  // fingers
        const float thumbX = s == "L" ? -0.05f : 0.05f;
        boxes.push_back({s + "hand", {thumbX, -kHand * 0.45f, 0.02f}, {0.025f, 0.06f, 0.025f}, glove});
    }
    return boxes;
}

// The hold the grenade throw and the contest start from: the rifle's.
WeaponModel RifleHold() {
    for (const WeaponModel& w : WeaponModels())
        if (w.grip == Grip::Rifle) return w;
    return {};
}

class PlayerClipList {
public:
    explicit PlayerClipList(const Skeleton& sk) : m_solver(sk) {}

    std::vector<Clip> Build() {
        for (const WeaponModel& w : WeaponModels()) Weapon(w);
        Grenade();
        Contest();
        return std::move(m_clips);
    }

private:
    using PoseAt = std::function<ArmsPose(float)>;

    void Add(const std::string& name, float length, int keys, bool loop, const PoseAt& at,
             bool clamp = false) {
        Clip clip = SampleClip(name, length, keys, loop, [&](float t) { return m_solver.Solve(at(t)); });
        clip.clamp = clamp;
        m_clips.push_back(std::move(clip));
    }

    // Both hands on the weapon where it is mounted.
    static ArmsPose OnWeapon(const WeaponModel& w, const Mount& m) {
        const Quat q = FromEuler(m.angles);
        return {m, m.position, m.position + Rotate(q, w.support), {}};
    }

    void Weapon(const WeaponModel& w) {
        const std::string n = w.name + "_";
        const Mount hold = Hold(w.grip);
        const Mount aim = Aim(w.grip);
        auto breathe = [](const Mount& m, float t, float amount) {
            return Plus(m, {0.f, amount * std::sin(kTwoPi * t), 0.f},
                        {amount * 40.f * std::sin(kTwoPi * t), 0.f, 0.f});
        };
        // Steps bob the weapon in a figure of eight: down at each footfall, side to side per stride.
        auto bob = [](const Mount& m, float t, float depth, float side) {
            const float w = kTwoPi * t;
            return Plus(m, {side * std::sin(w), -depth * 0.5f * (1.f - std::cos(2.f * w)), 0.f},
                        {0.f, side * 60.f * std::sin(w), side * 80.f * std::sin(w)});
        };
        Add(n + "Idle", 2.5f, 9, true, [&](float t) { return OnWeapon(w, breathe(hold, t, 0.004f)); });
        Add(n + "AimIdle", 2.5f, 9, true, [&](float t) { return OnWeapon(w, breathe(aim, t, 0.002f)); });
        Add(n + "Walk", 1.f, 9, true, [&](float t) { return OnWeapon(w, bob(hold, t, 0.018f, 0.012f)); });
        Add(n + "AimWalk", 1.f, 9, true, [&](float t) { return OnWeapon(w, bob(aim, t, 0.008f, 0.005f)); });
        Add(n + "Run", 0.7f, 9, true,
            [&](float t) { return OnWeapon(w, bob(RunHold(w.grip), t, 0.04f, 0.03f)); });
        // Strafing leans the weapon towards the side stepped to.
        for (int side = 0; side < 2; ++side) {
            const float s = side == 0 ? 1.f : -1.f;  // + to the left
            Add(n + (side == 0 ? "StrafeL" : "StrafeR"), 0.8f, 9, true, [&, s](float t) {
                return OnWeapon(
                    w, Plus(bob(hold, t * 2.f, 0.012f, 0.f), {s * 0.02f, 0.f, 0.f}, {0.f, 0.f, -s * 8.f}));
            });
        }
        // Firing: the weapon jumps back with the muzzle climbing, then settles; pump guns work the
        // fore-end with the left hand.
        auto fire = [&](const Mount& base, float t, float kick) {
            const float jump = t < 0.12f ? Ramp(t, 0.f, 0.12f) : 1.f - Ramp(t, 0.12f, 0.7f);
            ArmsPose p = OnWeapon(
                w, Plus(base, {0.f, kick * 0.3f * jump, -kick * jump}, {-kick * 250.f * jump, 0.f, 0.f}));
            if (w.pump) {
                const float pump = Ramp(t, 0.35f, 0.55f) - Ramp(t, 0.6f, 0.85f);
                p.left = p.left + Rotate(FromEuler(p.mount.angles), Vec3{0.f, 0.f, -0.1f}) * pump;
            }
            return p;
        };
        Add(n + "Fire", w.fireTime, w.pump ? 11 : 7, false, [&](float t) { return fire(hold, t, w.kick); });
        Add(n + "AimFire", w.fireTime, w.pump ? 11 : 7, false,
            [&](float t) { return fire(aim, t, w.kick * 0.6f); });
        // Reloading: the weapon tilts, the left hand pulls the magazine, fetches a new one from
        // below and slaps it home.
        Add(n + "Reload", w.reloadTime, 15, false, [&](float t) {
            const float tilt = Ramp(t, 0.f, 0.15f) - Ramp(t, 0.85f, 1.f);
            const Mount m = Plus(hold, {0.03f * tilt, 0.04f * tilt, -0.03f * tilt},
                                 {15.f * tilt, -10.f * tilt, 30.f * tilt});
            ArmsPose p = OnWeapon(w, m);
            const Vec3 mag = m.position + Rotate(FromEuler(m.angles), w.magazine);
            const Vec3 pouch{0.12f, -0.55f, 0.05f};
            const Vec3 stages[] = {p.left, mag, pouch, mag, p.left};
            const float marks[] = {0.f, 0.2f, 0.45f, 0.7f, 0.85f, 1.01f};
            for (int i = 0; i < 5; ++i) {
                if (t < marks[i + 1]) {
                    const Vec3& to = i + 1 < 5 ? stages[i + 1] : stages[4];
                    p.left = stages[i] + (to - stages[i]) * Ramp(t, marks[i], marks[i + 1]);
                    break;
                }
            }
            // A bump when the new magazine goes in.
            if (t > 0.7f && t < 0.8f) p.mount.position.y += 0.01f * std::sin(kPi * (t - 0.7f) / 0.1f);
            return p;
        });
        // Bringing the weapon up from below the view, and putting it away.
        Add(n + "Arm", 0.6f, 7, false,
            [&](float t) { return OnWeapon(w, Lerp(Lowered(w.grip), hold, Ramp(t, 0.f, 1.f))); });
        Add(n + "Disarm", 0.45f, 7, false,
            [&](float t) { return OnWeapon(w, Lerp(hold, Lowered(w.grip), Ramp(t, 0.f, 1.f))); });
        // Hits jolt the view's weapon from the side or the front the hit came from.
        const struct {
            const char* field;
            Vec3 move;
            Vec3 turn;
        } injuries[] = {
            {"InjuryL", {-0.05f, -0.02f, 0.f}, {0.f, -10.f, 18.f}},
            {"InjuryR", {0.05f, -0.02f, 0.f}, {0.f, 10.f, -18.f}},
            {"InjuryFrontL", {-0.02f, 0.02f, -0.06f}, {-15.f, -6.f, 8.f}},
            {"InjuryFrontR", {0.02f, 0.02f, -0.06f}, {-15.f, 6.f, -8.f}},
        };
        for (const auto& hit : injuries) {
            Add(n + hit.field, 0.45f, 7, false, [&](float t) {
                const float a = t < 0.15f ? Ramp(t, 0.f, 0.15f) : 1.f - Ramp(t, 0.15f, 1.f);
                ArmsPose p = OnWeapon(w, Plus(hold, hit.move * a, hit.turn * a));
                p.sway = hit.move * (0.5f * a);
                return p;
            });
        }
        // Dying: the weapon slips and both arms drop out of view.
        Add(
            n + "Death", 1.2f, 9, false,
            [&](float t) {
                const Mount down = Plus(Lowered(w.grip), {0.1f, -0.2f, 0.f}, {20.f, 20.f, 50.f});
                ArmsPose p = OnWeapon(w, Lerp(hold, down, Ramp(t, 0.f, 0.8f)));
                p.sway = {0.f, -0.25f * Ramp(t, 0.1f, 1.f), 0.f};
                return p;
            },
            true);
    }

    // The grenade throw: the weapon dips while the left arm winds back over the shoulder and throws.
    void Grenade() {
        const WeaponModel rifle = RifleHold();
        Add("throwGrenade", 1.1f, 13, false, [&](float t) {
            const float dip = Ramp(t, 0.f, 0.2f) - Ramp(t, 0.8f, 1.f);
            ArmsPose p = OnWeapon(rifle, Lerp(Hold(rifle.grip), Lowered(rifle.grip), dip * 0.6f));
            const Vec3 onWeapon = p.left;
            const Vec3 back{0.32f, 0.02f, -0.10f};
            const Vec3 release{0.10f, 0.05f, 0.62f};
            const Vec3 follow{0.02f, -0.32f, 0.40f};
            if (t < 0.2f)
                p.left = onWeapon + (back - onWeapon) * Ramp(t, 0.f, 0.2f);
            else if (t < 0.45f)
                p.left = back;
            else if (t < 0.6f)
                p.left = back + (release - back) * Ramp(t, 0.45f, 0.6f);
            else if (t < 0.75f)
                p.left = release + (follow - release) * Ramp(t, 0.6f, 0.75f);
            else
                p.left = follow + (onWeapon - follow) * Ramp(t, 0.75f, 1.f);
            return p;
        });
    }

    // The grab contest: the weapon drops away and both hands hold the zombie off at the chest.
    void Contest() {
        const WeaponModel rifle = RifleHold();
        const Mount away = Lowered(rifle.grip);
        auto push = [&](float reach, float shake, float t) {
            const float w = kTwoPi * t;
            ArmsPose p = OnWeapon(rifle, away);
            p.right = {-0.13f + shake * std::sin(3.f * w), -0.12f + shake * std::sin(2.f * w), reach};
            p.left = {0.13f - shake * std::sin(3.f * w + 1.f), -0.12f + shake * std::sin(2.f * w + 2.f),
                      reach};
            return p;
        };
        auto blend = [](ArmsPose a, const ArmsPose& b, float t) {
            a.mount = Lerp(a.mount, b.mount, t);
            a.left = a.left + (b.left - a.left) * t;
            a.right = a.right + (b.right - a.right) * t;
            a.sway = a.sway + (b.sway - a.sway) * t;
            return a;
        };
        const ArmsPose armed = OnWeapon(rifle, Hold(rifle.grip));
        Add("ContestStart", 0.6f, 7, false,
            [&](float t) { return blend(armed, push(0.42f, 0.f, 0.f), Ramp(t, 0.f, 0.8f)); });
        Add("ContestLoopNormal", 1.2f, 9, true, [&](float t) { return push(0.42f, 0.01f, t); });
        Add("ContestLoopGood", 1.f, 9, true, [&](float t) { return push(0.52f, 0.008f, t); });
        Add("ContestLoopBad", 1.2f, 9, true, [&](float t) { return push(0.30f, 0.02f, t); });
        for (int i = 0; i < 2; ++i) {
            const float side = i == 0 ? 1.f : -1.f;
            Add("ContestInjury" + std::to_string(i + 1), 0.5f, 7, false, [&, side](float t) {
                ArmsPose p = push(0.36f, 0.01f, t);
                p.sway = Vec3{side * 0.04f, -0.03f, -0.04f} *
                         (t < 0.2f ? Ramp(t, 0.f, 0.2f) : 1.f - Ramp(t, 0.2f, 1.f));
                return p;
            });
        }
        Add("ContestWin", 0.9f, 9, false, [&](float t) {
            const float shove = t < 0.3f ? Ramp(t, 0.f, 0.3f) : 1.f - Ramp(t, 0.5f, 1.f);
            ArmsPose p = push(0.42f + 0.18f * shove, 0.f, 0.f);
            return t < 0.5f ? p : blend(p, armed, Ramp(t, 0.5f, 1.f));
        });
        Add(
            "ContestLoss", 1.2f, 9, false,
            [&](float t) {
                ArmsPose p = push(0.42f, 0.015f, t);
                p.left = p.left + Vec3{0.1f, -0.4f, -0.1f} * Ramp(t, 0.2f, 1.f);
                p.right = p.right + Vec3{-0.1f, -0.4f, -0.1f} * Ramp(t, 0.2f, 1.f);
                p.sway = {0.f, -0.2f * Ramp(t, 0.3f, 1.f), 0.f};
                return p;
            },
            true);
    }

    ArmsSolver m_solver;
    std::vector<Clip> m_clips;
};

}  // namespace

const std::vector<const char*>& PlayerClipFields() {
    static const std::vector<const char*> kFields = {
        "Run",     "Walk",    "Idle",    "Fire",         "Reload",       "Arm",
        "Disarm",  "InjuryL", "InjuryR", "InjuryFrontL", "InjuryFrontR", "Death",
        "StrafeL", "StrafeR", "AimIdle", "AimFire",      "AimWalk"};
    return kFields;
}

std::vector<uint8_t> BuildPlayerArmsGlb() {
    const Skeleton sk = BuildArms();
    CharacterModelDef def;
    def.rootName = "PlayerArms";
    def.skeleton = &sk;
    def.boxes = ArmsBody();
    def.clips = PlayerClipList(sk).Build();
    def.bodyBones = {"Larm", "Lforearm", "Lhand", "Rarm", "Rforearm", "Rhand", kMount};
    return BuildCharacterGlb(def);
}

}  // namespace contentgen
