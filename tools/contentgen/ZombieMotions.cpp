/*
 * Computes the zombies' animation clips from formulas, fitted to one set of proportions and one
 * kind's temperament. ZombieMotionMaker supplies whole-body poses such as gaits, standing,
 * crawling and lying; ZombieClipList samples, blends and layers them into named clips, group by
 * group, all appended to one list that Build hands over. Hits are difference poses added to a
 * base, attacks and deaths run through timed stages, and many one-sided motions are written for
 * one side and mirrored for the other. Angles are degrees and offsets are metres at scale 1.
 * EyeClips stands apart and only scales the eye glow joints.
 */
#include "tools/contentgen/ZombieMotions.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace contentgen {

namespace {

constexpr float kTwoPi = 2.f * kPi;
constexpr float kLyingPelvisHeight = 0.13f;  // metres above the floor for a body lying flat
constexpr float kCrawlPelvisHeight = 0.24f;  // metres, propped on the arms
constexpr int kCycleKeys = 9;                // keys of a locomotion cycle, the last closing the loop

// Poses hold degrees, while std::asin answers in radians.
float Deg(float radians) {
    return radians / kDegToRad;
}

// Four ways of shambling, one per numbered walk or run clip.
struct Shamble {
    float hunch;      // degrees of forward lean
    float armsLeft;   // degrees the left arm is held forward
    float armsRight;  // degrees the right arm is held forward
    float armSwing;   // degrees of arm swing
    float limp;       // +1 left leg stiff, -1 right leg stiff, 0 none
    float headTilt;   // degrees of sideways head roll
    float sway;       // degrees of side-to-side pelvis roll
};

// The position gives the clip number: row 0 becomes Walk1, row 3 becomes Walk4. Sprint1 and
// Sprint2 borrow rows 0 and 2, the two without a limp.
constexpr Shamble kShambles[4] = {
    {12.f, 75.f, 75.f, 8.f, 0.f, 8.f, 3.f},    // arms out in front, the classic
    {22.f, 15.f, 25.f, 14.f, 1.f, 16.f, 6.f},  // dragging a stiff left leg, arms hanging
    {32.f, 8.f, 8.f, 24.f, 0.f, -12.f, 4.f},   // bent double, arms dangling and swinging
    {10.f, 70.f, 10.f, 6.f, -1.f, 22.f, 7.f},  // one arm reaching, the right leg dragged
};

// Cycle of one speed group: speed in metres per second and the time of two steps.
struct Gait {
    // Only a prefix for clip names; the pose formula reads speed, cycle and run.
    const char* name;
    float speed;  // metres per second, the group's key
    float cycle;  // seconds for a left and a right step
    bool run;
};

// Holds only measurements and has only const methods, so poses can be asked for in any order. A
// positive x angle pitches the trunk forward but swings a hanging limb back, left is +X, and limbs
// spread outwards with +z on the left and -z on the right.
class ZombieMotionMaker {
public:
    // The leg length is scaled because strides are compared with real speeds; the pelvis height
    // stays at scale 1 because root offsets do. Mixing the two up would go unnoticed for kinds of
    // scale 1 and show only on the bosses and the athlete.
    ZombieMotionMaker(const Proportions& p, const KindMotion& kind)
        : m_leg((p.thigh + p.calf + p.ankle) * p.scale),
          m_restPelvis(p.thigh + p.calf + p.ankle + 0.05f),
          m_kind(kind) {}

    // A cycle whose stance foot travels at `speed`: each step covers speed × cycle / 2, so the thigh
    // sweeps ±asin(step / (2 × leg length)) (runs spend part of the cycle in the air and sweep less).
    Pose Locomotion(float t, const Gait& g, const Shamble& st) const {
        // One turn of w is two steps. While cos(w) is positive the left leg swings forward and the
        // right one bears the weight; while it is negative they change over. Everything below uses
        // whole multiples of w, so t = 1 repeats t = 0 and the loop closes.
        const float w = kTwoPi * t;
        const float s = std::sin(w);
        const float c = std::cos(w);
        const float step = g.speed * g.cycle * 0.5f;
        // Worked for Walk with a 0.9 m leg: step = 1.1 * 1.3 / 2 = 0.715 m, reach = 0.715 / 1.8 =
        // 0.40, and the sweep is about 23 degrees each way. The cap of 0.85 (58 degrees) matters
        // for short legs at high speed, where the ratio could pass 1 and std::asin would return
        // NaN.
        const float reach = std::min(0.85f, step / (2.f * m_leg) * (g.run ? 0.7f : 1.f));
        const float sweep = Deg(std::asin(reach));
        // A stiff leg takes short steps and the good one long ones, so the two still cover the ground.
        const float left =
            Deg(std::asin(std::min(0.85f, std::sin(sweep * kDegToRad) * (1.f - 0.3f * st.limp))));
        // The limp moves stride from one leg to the other: with limp 1 and a reach of 0.40 the
        // left gets 0.28 (16 degrees) and the right 0.52 (31 degrees), together still 0.80. The
        // second cap is needed because 0.85 * 1.3 exceeds 1.
        const float right =
            Deg(std::asin(std::min(0.85f, std::sin(sweep * kDegToRad) * (1.f + 0.3f * st.limp))));
        const float kneeSwing = g.run ? 95.f : 40.f;
        // Heavier kinds walk on more deeply bent knees, 16 degrees at heaviness 1 against 6 at 0.
        // A run uses 18 whatever the kind.
        const float kneeStance = g.run ? 18.f : 6.f + 10.f * m_kind.heaviness;
        Pose p;
        p["Lthigh"].x = -left * s;
        p["Rthigh"].x = right * s;
        // A knee folds only during its own leg's swing, which lifts the foot over the ground. A
        // stiff leg keeps 0.3 of that, 12 degrees instead of 40 in a walk, and so drags.
        p["Lcalf"].x = kneeStance + kneeSwing * std::max(0.f, c) * (st.limp > 0.f ? 0.3f : 1.f);
        p["Rcalf"].x = kneeStance + kneeSwing * std::max(0.f, -c) * (st.limp < 0.f ? 0.3f : 1.f);
        // Feet stay level on the ground and hang toe-down while swinging.
        p["Lfoot"].x = -(p["Lthigh"].x + p["Lcalf"].x) + 15.f * std::max(0.f, c);
        // The foot cancels the thigh and the calf, so both must be set before it: with a thigh at
        // -23 and a calf at 6 it turns 17 degrees and lies flat. The added 15 applies in the swing
        // only.
        p["Rfoot"].x = -(p["Rthigh"].x + p["Rcalf"].x) + 15.f * std::max(0.f, -c);
        // From 4 degrees each side at heaviness 0 to 10 at heaviness 1, so a hulk walks with its
        // legs apart.
        const float spread = 4.f + 6.f * m_kind.heaviness;
        p["Lthigh"].z = spread;
        p["Rthigh"].z = -spread;
        const float bob = (g.run ? 0.05f : 0.025f) * (1.f + m_kind.heaviness);
        // s * s peaks twice a cycle, when the legs are furthest apart, so the hips sink once per
        // step and rise as the legs pass. Squaring limp makes the extra drop the same for either
        // leg. A walk without limp at heaviness 0 moves between -0.015 and -0.04 m.
        p.rootOffset.y = -bob * s * s - (g.run ? 0.04f : 0.015f) - 0.02f * st.limp * st.limp * s * s;
        // Pelvis and spine yaw in opposite directions, as in a real walk. The limp's roll uses s *
        // s, so it leans to the same side on both steps where the sway rocks to and fro.
        p["pelvis"] = {g.run ? 8.f : 0.f, -6.f * s, st.sway * s + 5.f * st.limp * s * s};
        // Style, kind and running add up, and the spine splits the sum 40 to 60. Neck and head
        // each take back 35 %, so a walking lean of 20 degrees leaves the face only 6 degrees
        // down.
        const float lean = st.hunch + m_kind.hunch + (g.run ? 12.f : 0.f);
        p["Spine01"] = {lean * 0.4f, 3.f * s, -st.sway * 0.5f * s};
        p["Spine02"] = {lean * 0.6f, 8.f * s, 0.f};
        p["Neck"] = {-lean * 0.35f, 0.f, 0.f};
        // Nods once a step. Twitch raises sin(3w) to the ninth power, which stays near 0 except at
        // the peaks (0.8 becomes 0.13) and so gives sudden jerks. That exponent must remain an odd
        // whole number: odd keeps the jerks going both ways, and std::pow of a negative base with
        // a fractional exponent is NaN.
        p["Head"] = {-lean * 0.35f + 4.f * std::sin(2.f * w) + Twitch(w), 0.f, st.headTilt};
        const float swing = st.armSwing * (g.run ? 2.f : 1.f);
        const float lift = g.run ? 0.75f : 1.f;
        // Each arm swings against the leg on its own side, and its elbow bends up to 8 degrees
        // more as it comes forward. Running doubles the swing and holds the arms a quarter lower.
        p["Larm"] = {-st.armsLeft * lift + swing * s, 0.f, 10.f};
        p["Rarm"] = {-st.armsRight * lift - swing * s, 0.f, -10.f};
        p["Lforearm"] = {-(g.run ? 55.f : 20.f) - 8.f * std::max(0.f, -s), 0.f, 0.f};
        p["Rforearm"] = {-(g.run ? 55.f : 20.f) - 8.f * std::max(0.f, s), 0.f, 0.f};
        p["Lhand"] = {-25.f, 0.f, 0.f};
        p["Rhand"] = {-25.f, 0.f, 0.f};
        return p;
    }

    // Standing still, weight settled, arms half raised; `w` the breathing phase in radians.
    Pose Stand(float w, float armsForward = 25.f) const {
        // Base of the idles, hits, attacks and standing deaths. Loops let w run through a full
        // turn and close because only whole multiples of w occur; fixed stages take Stand(0.f),
        // where the breathing terms are 0 apart from the head's small phase shift.
        const float h = m_kind.heaviness;
        Pose p;
        p.rootOffset.y = -0.02f - 0.03f * h;
        p["pelvis"] = {0.f, 0.f, 2.f * std::sin(w)};
        p["Lthigh"] = {-4.f, 0.f, 5.f + 6.f * h};
        p["Rthigh"] = {2.f, 0.f, -5.f - 6.f * h};
        p["Lcalf"].x = 8.f + 10.f * h;
        p["Rcalf"].x = 6.f + 10.f * h;
        // Each foot cancels its own leg: the left has -4 + 8, hence -4, the right 2 + 6, hence -8.
        // Heaviness adds 10 to a knee and takes 10 from the foot; change one without the other and
        // the soles tilt.
        p["Lfoot"].x = -4.f - 10.f * h;
        p["Rfoot"].x = -8.f - 10.f * h;
        const float lean = 10.f + m_kind.hunch;
        p["Spine01"] = {lean * 0.4f + 2.f * std::sin(w), 0.f, -2.f * std::sin(w)};
        p["Spine02"] = {lean * 0.6f + 3.f * std::sin(w), 0.f, 0.f};
        p["Neck"] = {-lean * 0.3f, 0.f, 0.f};
        p["Head"] = {-lean * 0.3f + 3.f * std::sin(w + 1.f) + Twitch(w), 0.f, 10.f * std::sin(w)};
        p["Larm"] = {-armsForward + 4.f * std::sin(w), 0.f, 8.f + 6.f * h};
        // The right arm is held at 80 % of the left's height and breathes in opposite phase, which
        // keeps the stance from looking symmetrical.
        p["Rarm"] = {-armsForward * 0.8f - 4.f * std::sin(w), 0.f, -8.f - 6.f * h};
        p["Lforearm"].x = -25.f;
        p["Rforearm"].x = -30.f;
        p["Lhand"].x = -30.f;
        p["Rhand"].x = -30.f;
        return p;
    }

    // Face down, propped on the forearms, legs trailing.
    Pose Prone(float w) const {
        Pose p;
        // Root offsets count from the standing rest position, so the drop is rest height minus
        // wanted height, and the pelvis ends at 0.24 m (at scale 1) whatever the leg length.
        p.rootOffset = {0.f, -(RestPelvis() - kCrawlPelvisHeight), -0.45f};
        // Pitches add up along the chain: 78 at the pelvis, less 8 and 12 in the spine, 25 in the
        // neck and 30 in the head, leaves 3 degrees, so the face looks along the ground and not
        // into it.
        p["pelvis"] = {78.f, 0.f, 2.f * std::sin(w)};
        p["Spine01"] = {-8.f + 2.f * std::sin(w), 0.f, 0.f};
        p["Spine02"] = {-12.f + 2.f * std::sin(w), 0.f, 0.f};
        p["Neck"] = {-25.f, 0.f, 0.f};
        p["Head"] = {-30.f + 4.f * std::sin(w), 0.f, 6.f * std::sin(w)};
        p["Larm"] = {-125.f, 0.f, 15.f};
        p["Rarm"] = {-125.f, 0.f, -15.f};
        p["Lforearm"].x = -40.f;
        p["Rforearm"].x = -40.f;
        p["Lhand"].x = 20.f;
        p["Rhand"].x = 20.f;
        p["Lthigh"] = {6.f, 0.f, 8.f};
        p["Rthigh"] = {4.f, 0.f, -8.f};
        p["Lcalf"].x = 10.f;
        p["Rcalf"].x = 14.f;
        p["Lfoot"].x = 40.f;
        p["Rfoot"].x = 40.f;
        return p;
    }

    // Flat on the back (fell backward), on the front, or on the left side; `sprawl` spreads limbs.
    Pose LieBack(float headTurn, float sprawl) const {
        Pose p;
        // The hips land 0.55 m behind the standing point, where a body tipping over backwards
        // comes down. A greater sprawl moves both arms and the left thigh outwards.
        p.rootOffset = {0.f, -(RestPelvis() - kLyingPelvisHeight), -0.55f};
        p["pelvis"] = {-90.f, 0.f, 0.f};
        p["Spine01"].x = 4.f;
        p["Spine02"].x = 6.f;
        p["Head"] = {-10.f, headTurn, 0.f};
        p["Larm"] = {-20.f, 0.f, 40.f + sprawl};
        p["Rarm"] = {-10.f, 0.f, -50.f - sprawl};
        p["Lforearm"].x = -30.f;
        p["Rforearm"].x = -15.f;
        p["Lthigh"] = {-10.f, 0.f, 8.f + sprawl * 0.3f};
        p["Rthigh"] = {-25.f, 0.f, -6.f};
        p["Lcalf"].x = 15.f;
        p["Rcalf"].x = 40.f;
        p["Lfoot"].x = 30.f;
        p["Rfoot"].x = 20.f;
        return p;
    }

    Pose LieFront(float headTurn, float sprawl) const {
        Pose p;
        // The counterpart of LieBack, pitched by +90 and shifted forward. headTurn is a yaw; the
        // deaths use 40 to 80 degrees to either side, which turns the face out of the floor.
        p.rootOffset = {0.f, -(RestPelvis() - kLyingPelvisHeight), 0.5f};
        p["pelvis"] = {90.f, 0.f, 0.f};
        p["Spine01"].x = -3.f;
        p["Spine02"].x = -4.f;
        p["Head"] = {-5.f, headTurn, 0.f};
        p["Larm"] = {-150.f, 0.f, 20.f + sprawl};
        p["Rarm"] = {-20.f, 0.f, -15.f - sprawl};
        p["Lforearm"].x = -35.f;
        p["Rforearm"].x = -10.f;
        p["Lthigh"] = {5.f, 0.f, 6.f + sprawl * 0.3f};
        p["Rthigh"] = {-15.f, 0.f, -10.f};
        p["Lcalf"].x = 10.f;
        p["Rcalf"].x = 35.f;
        p["Lfoot"].x = 60.f;
        p["Rfoot"].x = 50.f;
        return p;
    }

    Pose LieLeftSide(float sprawl) const {
        Pose p;
        // Falling to the left moves the hips 0.55 m along +X and rolls them by -88. The extra 0.05
        // m leaves the pelvis at 0.18 m, above the 0.13 m of a body lying flat. Right-side falls
        // apply Mirror to this pose.
        p.rootOffset = {0.55f, -(RestPelvis() - kLyingPelvisHeight - 0.05f), 0.f};
        p["pelvis"] = {20.f, 10.f, -88.f};
        p["Spine01"] = {10.f, 0.f, 5.f};
        p["Spine02"] = {15.f, 0.f, 5.f};
        p["Head"] = {20.f, 0.f, 15.f};
        p["Larm"] = {-70.f, 0.f, 10.f};
        p["Rarm"] = {-40.f, 0.f, -10.f - sprawl};
        p["Lforearm"].x = -40.f;
        p["Rforearm"].x = -30.f;
        p["Lthigh"].x = -35.f;
        p["Rthigh"].x = -50.f - sprawl * 0.3f;
        p["Lcalf"].x = 50.f;
        p["Rcalf"].x = 70.f;
        p["Lfoot"].x = 20.f;
        p["Rfoot"].x = 20.f;
        return p;
    }

    // On both knees, slumped.
    Pose Kneel() const {
        Pose p;
        // This is a drop from the rest height, where the lying poses aim at a height above the
        // floor, so the final height of the pelvis varies with the leg length.
        p.rootOffset = {0.f, -0.42f, 0.f};
        p["pelvis"].x = 10.f;
        p["Lthigh"] = {-5.f, 0.f, 6.f};
        p["Rthigh"] = {-5.f, 0.f, -6.f};
        // Pelvis, thigh and knee add up to 10 - 5 + 95 = 100 degrees, which lays the shins back
        // almost level while the thighs stay nearly upright.
        p["Lcalf"].x = 95.f;
        p["Rcalf"].x = 95.f;
        p["Lfoot"].x = 30.f;
        p["Rfoot"].x = 30.f;
        p["Spine01"].x = 15.f;
        p["Spine02"].x = 20.f;
        p["Head"].x = 35.f;
        p["Larm"] = {-5.f, 0.f, 8.f};
        p["Rarm"] = {-5.f, 0.f, -8.f};
        p["Lforearm"].x = -10.f;
        p["Rforearm"].x = -10.f;
        return p;
    }

    // The top bone's rest height for a person of scale 1: poses give offsets at that scale and the
    // model's scale is applied when the clip is written.
    float RestPelvis() const { return m_restPelvis; }

    // Short, sudden head jerks for twitchy kinds.
    float Twitch(float w) const { return m_kind.twitch * 12.f * std::pow(std::sin(3.f * w), 9.f); }

    const KindMotion& Kind() const { return m_kind; }

private:
    float m_leg;         // metres, hip joint to the floor of this model (strides are fitted to it)
    float m_restPelvis;  // metres, at scale 1
    KindMotion m_kind;
};

// Adds `hit` on top of `base` with a sharp rise (first 15 %) and an easy return.
Pose Flinch(const Pose& base, const Pose& hit, float t, float peak = 0.15f) {
    // amount climbs from 0 to 1 at t = peak and falls back to 0 at t = 1, so the clip starts and
    // ends on base. hit holds differences, not a whole pose; bones it does not mention keep the
    // angles of base.
    const float amount = t < peak ? Ramp(t, 0.f, peak) : 1.f - Ramp(t, peak, 1.f);
    Pose out = base;
    for (const auto& [bone, a] : hit.rotation) out.rotation[bone] += a * amount;
    out.rootOffset += hit.rootOffset * amount;
    return out;
}

// The amount is constant here, unlike in Flinch, which suits fixed stages. Above 1 it exaggerates:
// the lost-leg fall uses 1.4, so the 55 degrees of the buckling knee become 77. base is taken by
// value, so the caller's pose stays as it was.
Pose Plus(Pose base, const Pose& delta, float amount = 1.f) {
    for (const auto& [bone, a] : delta.rotation) base.rotation[bone] += a * amount;
    base.rootOffset += delta.rootOffset * amount;
    return base;
}

// Collects the clips for one set of proportions and one temperament. The group methods share only
// the pose maker and the output list, and none reads what another added, so their order in Build
// decides just the order of the clips.
class ZombieClipList {
public:
    ZombieClipList(const Proportions& p, const KindMotion& kind) : m(p, kind) {}

    // Every group runs for every kind, so a plain shambler gets the boss clips too. The list is
    // moved out, so use an instance for one Build only.
    std::vector<Clip> Build() {
        Locomotion();
        Idles();
        Turns();
        Injuries();
        Deaths();
        Crawling();
        Attacks();
        Contest();
        Bosses();
        return std::move(m_clips);
    }

private:
    void Add(Clip clip) { m_clips.push_back(std::move(clip)); }

    // A one-shot standing reaction: `hit` added to the standing pose.
    void AddFlinch(const std::string& name, float length, const Pose& hit, float peak = 0.15f) {
        // The standing base goes through 0.3 of its breathing cycle meanwhile, so the body keeps
        // moving under the hit. length only stretches the clip; peak is a fraction of it.
        Add(SampleClip(name, length, 9, false,
                       [&](float t) { return Flinch(m.Stand(kTwoPi * t * 0.3f), hit, t, peak); }));
    }

    void Locomotion() {
        // Changing a speed or a cycle changes the stride, since Locomotion derives the step from
        // both: RunFast covers 3.5 * 0.7 / 2 = 1.225 m per step. When an agent travels at a speed
        // other than its clip's, the feet slide.
        const Gait gaits[] = {
            {"WalkSlow", 0.7f, 1.6f, false}, {"Walk", 1.1f, 1.3f, false},   {"WalkFast", 1.6f, 1.1f, false},
            {"Run", 2.5f, 0.8f, true},       {"RunFast", 3.5f, 0.7f, true},
        };
        // Five gaits by four shambles give twenty clips, WalkSlow1 to RunFast4. The lambda
        // captures g and v by reference, which requires SampleClip to do all its sampling before
        // it returns; the other lambdas passed to it rely on the same.
        for (const Gait& g : gaits)
            for (int v = 0; v < 4; ++v)
                Add(SampleClip(g.name + std::to_string(v + 1), g.cycle, kCycleKeys, true,
                               [&](float t) { return m.Locomotion(t, g, kShambles[v]); }));
        const Gait sprint{"Sprint", 5.f, 0.6f, true};
        Add(SampleClip("Sprint1", sprint.cycle, kCycleKeys, true,
                       [&](float t) { return m.Locomotion(t, sprint, kShambles[0]); }));
        Add(SampleClip("Sprint2", sprint.cycle, kCycleKeys, true,
                       [&](float t) { return m.Locomotion(t, sprint, kShambles[2]); }));
        // The athlete's sprint: upright, arms pumping like a runner's.
        const Shamble athlete{2.f, 20.f, 20.f, 30.f, 0.f, 0.f, 2.f};
        Add(SampleClip("Sprint3", 0.55f, kCycleKeys, true, [&](float t) {
            // The cycle given here must equal the clip's length, 0.55 in both places, or the
            // stride would be fitted to a speed the clip does not play at. The forearms and hands
            // are overwritten afterwards because Locomotion sets them itself.
            Pose p = m.Locomotion(t, {"Sprint", 5.f, 0.55f, true}, athlete);
            p["Lforearm"].x = -90.f;
            p["Rforearm"].x = -90.f;
            p["Lhand"].x = 0.f;
            p["Rhand"].x = 0.f;
            return p;
        }));
    }

    void Idles() {
        Add(SampleClip("Idle1", 3.f, 9, true, [&](float t) { return m.Stand(kTwoPi * t); }));
        // Looking about slowly, staring and sniffing, twitching from side to side.
        Add(SampleClip("LookIdle1", 4.f, 9, true, [&](float t) {
            Pose p = m.Stand(kTwoPi * t);
            // Head and chest share the look, up to 40 + 12 = 52 degrees to a side. One whole sine
            // per clip brings the loop back to its start.
            p["Head"].y += 40.f * std::sin(kTwoPi * t);
            p["Spine02"].y += 12.f * std::sin(kTwoPi * t);
            return p;
        }));
        Add(SampleClip("LookIdle2", 3.f, 9, true, [&](float t) {
            Pose p = m.Stand(kTwoPi * t, 40.f);
            // The neck goes 15 degrees forward while the head tips 12 back, which pushes the face
            // out; the nod of 6 degrees, twice per loop, does the sniffing.
            p["Head"].x += -12.f + 6.f * std::sin(2.f * kTwoPi * t);
            p["Neck"].x += 15.f;
            return p;
        }));
        Add(SampleClip("LookIdle3", 2.5f, 11, true, [&](float t) {
            Pose p = m.Stand(kTwoPi * t);
            // A slow look of 30 degrees with a tremor of 10 on top at three times the rate. Any
            // further term needs a whole number of cycles as well, or the loop jumps.
            p["Head"].y += 30.f * std::sin(kTwoPi * t) + 10.f * std::sin(3.f * kTwoPi * t);
            p["Head"].z += 15.f * std::sin(2.f * kTwoPi * t);
            return p;
        }));
        // Turning to a bait: straight ahead (leaning in), to the left, to the right. One-shots:
        // the surprise is played once, and the walk to the bait follows when it ends.
        const float turns[3] = {0.f, 55.f, -55.f};
        const char* names[3] = {"LookF", "LookL", "LookR"};
        for (int i = 0; i < 3; ++i) {
            Add(SampleClip(names[i], 2.f, 9, false, [&](float t) {
                Pose p = m.Stand(kTwoPi * t, 35.f);
                // The three shares add up to the full angle: 55 splits into 33, 16.5 and 5.5
                // degrees. The turn is present from the first key and is not eased in within the
                // clip.
                p["Head"].y += turns[i] * 0.6f;
                p["Spine02"].y += turns[i] * 0.3f;
                p["Spine01"].y += turns[i] * 0.1f;
                // Straight ahead has a turn of 0, so the lean is what sets LookF apart from a
                // plain stand.
                if (i == 0) {
                    p["Spine02"].x += 10.f;
                    p["Head"].x -= 15.f + 5.f * std::sin(2.f * kTwoPi * t);
                }
                return p;
            }));
        }
    }

    // Additive turn clips: the upper body leads the turn and the feet shuffle round, starting and
    // ending in the rest pose (the body component turns the agent itself).
    void Turns() {
        const float angles[3] = {45.f, 90.f, 180.f};
        const float lengths[3] = {0.6f, 0.9f, 1.4f};
        for (int i = 0; i < 3; ++i) {
            const int deg = static_cast<int>(angles[i]);
            for (int side = 0; side < 2; ++side) {
                const float sign = side == 0 ? 1.f : -1.f;  // + turns left
                const std::string name = std::string(side == 0 ? "TurnL" : "TurnR") + std::to_string(deg);
                Add(SampleClip(name, lengths[i], 9, false, [&](float t) {
                    // lead goes from 0 to 1 and back to 0, so the added angles vanish at both
                    // ends. Halfway through a 180 degree turn they are 27 at the pelvis, 36 at the
                    // chest and 45 at the head.
                    const float lead = std::sin(kPi * t);
                    // The positive half of the sine lifts the left foot, the negative half the
                    // right one. With i + 1 cycles each foot steps once for 45 degrees, twice for
                    // 90 and three times for 180.
                    const float steps = std::max(0.f, std::sin(kTwoPi * t * (i + 1)));
                    // Starts empty and not from Stand, since an additive clip holds only
                    // differences; a standing pose in here would be added on top of the one
                    // already playing.
                    Pose p;
                    p["pelvis"].y = sign * angles[i] * 0.15f * lead;
                    p["Spine02"].y = sign * angles[i] * 0.2f * lead;
                    p["Head"].y = sign * angles[i] * 0.25f * lead;
                    p["Lthigh"].x = -15.f * steps;
                    p["Lcalf"].x = 30.f * steps;
                    p["Rthigh"].x = -15.f * std::max(0.f, -std::sin(kTwoPi * t * (i + 1)));
                    p["Rcalf"].x = 30.f * std::max(0.f, -std::sin(kTwoPi * t * (i + 1)));
                    return p;
                }));
            }
        }
    }

    void Injuries() {
        // Body hits: knocked straight back, twisted left, twisted right, doubled over.
        Pose back;
        // This pose and the other hits hold differences from standing, which Flinch adds and takes
        // away again. Absolute angles in here would be counted twice.
        back["Spine01"].x = -18.f;
        back["Spine02"].x = -20.f;
        back["Head"].x = -15.f;
        back["Larm"].x = 25.f;
        back["Rarm"].x = 25.f;
        back.rootOffset.z = -0.08f;
        Pose twist;
        twist["Spine01"].y = 20.f;
        twist["Spine02"] = {-10.f, 25.f, 0.f};
        twist["Head"].y = 15.f;
        twist["Rarm"] = {20.f, 0.f, -25.f};
        Pose doubled;
        doubled["Spine01"].x = 25.f;
        doubled["Spine02"].x = 30.f;
        doubled["Head"].x = 20.f;
        doubled["Lcalf"].x = 20.f;
        doubled["Rcalf"].x = 20.f;
        doubled.rootOffset.y = -0.06f;
        AddFlinch("InjuryBodyHit1", 0.7f, back);
        AddFlinch("InjuryBodyHit2", 0.7f, twist);
        AddFlinch("InjuryBodyHit3", 0.7f, Mirror(twist));
        AddFlinch("InjuryBodyHit4", 0.8f, doubled);
        Pose blast = back;
        // The doubling covers the rotations only, so the chest goes from -20 to -40 degrees; the
        // shove of 0.25 m backwards is given separately on the next line.
        for (auto& [bone, a] : blast.rotation) a = a * 2.f;
        blast.rootOffset = {0.f, -0.05f, -0.25f};
        AddFlinch("InjuryBodyDestroy", 1.1f, blast, 0.12f);
        AddFlinch("InjuryBodySmall", 0.45f, [&] {
            Pose p = back;
            for (auto& [bone, a] : p.rotation) a = a * 0.4f;
            return p;
        }());

        // Head: snapped back, snapped to the side.
        Pose headBack;
        headBack["Neck"].x = -20.f;
        headBack["Head"].x = -40.f;
        headBack["Spine02"].x = -8.f;
        Pose headSide;
        headSide["Neck"].z = 15.f;
        headSide["Head"] = {-10.f, -25.f, 30.f};
        headSide["Spine02"].y = -10.f;
        AddFlinch("InjuryHeadHit1", 0.6f, headBack, 0.12f);
        AddFlinch("InjuryHeadHit2", 0.6f, headSide, 0.12f);

        // Arms: flung back, flung out, clutched to the body; a lost arm jerks and spins the body.
        Pose armBack;
        // The arm poses are written for the left side and mirrored in the loop below for the
        // right, as are the leg poses further down. Edit the left one and both sides follow.
        armBack["Larm"] = {45.f, 0.f, 20.f};
        armBack["Spine02"].y = 20.f;
        armBack["Spine01"].y = 8.f;
        Pose armOut;
        armOut["Larm"] = {-20.f, 0.f, 60.f};
        armOut["Lforearm"].x = 20.f;
        armOut["Spine02"] = {0.f, 10.f, -10.f};
        Pose armClutch;
        armClutch["Larm"] = {-40.f, 0.f, -30.f};
        armClutch["Lforearm"].x = -60.f;
        armClutch["Spine02"] = {15.f, 15.f, 0.f};
        armClutch["Head"].x = 20.f;
        Pose armLost = armBack;
        armLost["Larm"] = {70.f, 0.f, 50.f};
        armLost["Spine02"].y = 45.f;
        armLost["Spine01"].y = 20.f;
        armLost["pelvis"].y = 15.f;
        armLost["Head"] = {-20.f, 30.f, 0.f};
        const Pose arms[3] = {armBack, armOut, armClutch};
        for (int side = 0; side < 2; ++side) {
            const std::string n = side == 0 ? "L" : "R";
            auto sided = [&](const Pose& p) { return side == 0 ? p : Mirror(p); };
            for (int i = 0; i < 3; ++i)
                AddFlinch("Injury" + n + "ArmHit" + std::to_string(i + 1), 0.65f, sided(arms[i]));
            AddFlinch("Injury" + n + "ArmDestroy", 1.2f, sided(armLost), 0.12f);
            Pose small = sided(armBack);
            for (auto& [bone, a] : small.rotation) a = a * 0.4f;
            AddFlinch("Injury" + n + "ArmSmall", 0.45f, small);
        }

        // Legs: the knee buckles, the leg is kicked back, a stagger sideways. A lost leg drops the
        // zombie to the ground, ending in the crawling pose.
        Pose buckle;
        // The thigh comes forward by 25 while the knee folds by 55, which shortens the leg; the
        // root drops 0.12 m to go with it.
        buckle["Lthigh"].x = -25.f;
        buckle["Lcalf"].x = 55.f;
        buckle["Lfoot"].x = -20.f;
        buckle["pelvis"].z = -8.f;
        buckle.rootOffset.y = -0.12f;
        buckle["Spine02"].x = 12.f;
        Pose kicked;
        kicked["Lthigh"].x = 25.f;
        kicked["Lcalf"].x = 35.f;
        kicked["Spine01"].x = 15.f;
        kicked["Larm"].z = 25.f;
        kicked.rootOffset.y = -0.05f;
        Pose stagger;
        stagger["pelvis"].z = -12.f;
        stagger["Lthigh"].z = 15.f;
        stagger["Rthigh"].z = 5.f;
        stagger["Spine02"].z = 12.f;
        stagger["Rarm"].z = -35.f;
        stagger.rootOffset = {0.08f, -0.04f, 0.f};
        const Pose legs[3] = {buckle, kicked, stagger};
        for (int side = 0; side < 2; ++side) {
            const std::string n = side == 0 ? "L" : "R";
            auto sided = [&](const Pose& p) { return side == 0 ? p : Mirror(p); };
            for (int i = 0; i < 3; ++i)
                AddFlinch("Injury" + n + "LegHit" + std::to_string(i + 1), 0.7f, sided(legs[i]));
            Pose small = sided(buckle);
            for (auto& [bone, a] : small.rotation) a = a * 0.4f;
            // The offset shrinks with the angles, from 0.12 to 0.048 m. A full drop with the knee
            // bent by only 22 degrees would push the foot into the floor.
            small.rootOffset = small.rootOffset * 0.4f;
            AddFlinch("Injury" + n + "LegSmall", 0.45f, small);
            // Falls on the side of the lost leg, then forward onto the hands.
            Pose fallen = Plus(m.Stand(0.f), sided(buckle), 1.4f);
            // Prone(0.f) fills the last two stages, so the zombie is down by 0.7 * 1.6 = 1.12 s
            // and then lies still. CrawlIdle and Crawl1 begin with the same pose, so crawling can
            // follow without a jump.
            Add(SampleClip("Injury" + n + "LegDestroy", 1.6f, 11, false, [&](float t) {
                return Sequence(
                    {{0.f, m.Stand(0.f)}, {0.3f, fallen}, {0.7f, m.Prone(0.f)}, {1.f, m.Prone(0.f)}}, t);
            }));
        }
    }

    // Deaths hold their last pose on the ground.
    void AddDeath(const std::string& name, float length, std::vector<Stage> stages) {
        // Stage times are fractions of length; the lists below start at 0 with the living pose and
        // rise to 1 with the body at rest.
        Clip clip = SampleClip(name, length, 12, false, [&](float t) { return Sequence(stages, t); });
        clip.clamp = true;
        Add(std::move(clip));
    }

    void Deaths() {
        // First stage of all the standing deaths, so they leave from the same pose whichever is
        // chosen.
        const Pose stand = m.Stand(0.f);
        // The stages made with Plus on stand inherit the kind's hunch and heaviness. The lying and
        // kneeling poses do not depend on the kind, so all kinds end up on the ground alike.
        Pose reel = Plus(stand, [] {
            Pose p;
            p["Spine01"].x = -20.f;
            p["Spine02"].x = -20.f;
            p["Head"].x = -30.f;
            p["Larm"] = {30.f, 0.f, 30.f};
            p["Rarm"] = {30.f, 0.f, -30.f};
            p.rootOffset.z = -0.1f;
            return p;
        }());
        // The knees fold by about 50 degrees and the hips sink 0.2 m together; the pose serves as
        // the way down to kneeling and to falling on the face.
        Pose sag = Plus(stand, [] {
            Pose p;
            p["Lcalf"].x = 50.f;
            p["Rcalf"].x = 45.f;
            p["Lthigh"].x = -30.f;
            p["Rthigh"].x = -25.f;
            p["Spine02"].x = 20.f;
            p["Head"].x = 30.f;
            p.rootOffset.y = -0.2f;
            return p;
        }());
        Pose spin = Plus(stand, [] {
            Pose p;
            p["pelvis"].y = 60.f;
            p["Spine02"].y = 40.f;
            p["Larm"].z = 60.f;
            p["Rarm"].z = -40.f;
            p.rootOffset.y = -0.1f;
            return p;
        }());
        const Pose kneel = m.Kneel();

        // The last two stages are one pose with a slightly larger head turn and sprawl at the end,
        // so the body settles and does not stop dead. Other deaths below do the same.
        AddDeath("DeathBody1", 1.4f,
                 {{0.f, stand}, {0.25f, reel}, {0.75f, m.LieBack(25.f, 10.f)}, {1.f, m.LieBack(30.f, 12.f)}});
        // Goes down in steps: sagging at 0.48 s, on the knees at 0.88 s, on the face at 1.36 s,
        // then a last small settling.
        AddDeath("DeathBody2", 1.6f,
                 {{0.f, stand},
                  {0.3f, sag},
                  {0.55f, kneel},
                  {0.85f, m.LieFront(70.f, 10.f)},
                  {1.f, m.LieFront(75.f, 12.f)}});
        AddDeath("DeathBody3", 1.5f,
                 {{0.f, stand}, {0.3f, spin}, {0.8f, m.LieLeftSide(15.f)}, {1.f, m.LieLeftSide(18.f)}});

        // Built on reel and not on stand, so the angles add to a body already thrown back: 30 + 35
        // = 65 degrees at the head, and the neck bends 20 more.
        Pose headSnap = Plus(reel, [] {
            Pose p;
            p["Head"].x = -35.f;
            p["Neck"].x = -20.f;
            return p;
        }());
        AddDeath(
            "DeathHead1", 1.2f,
            {{0.f, stand}, {0.15f, headSnap}, {0.7f, m.LieBack(0.f, 20.f)}, {1.f, m.LieBack(-10.f, 22.f)}});
        AddDeath("DeathHead2", 1.4f,
                 {{0.f, stand}, {0.35f, sag}, {0.8f, m.LieFront(-60.f, 5.f)}, {1.f, m.LieFront(-65.f, 6.f)}});
        // spin turns left, so its mirror goes with the mirrored side pose. Mirroring only one of
        // them would twist the body one way and land it on the other side.
        AddDeath("DeathHead3", 1.5f,
                 {{0.f, stand},
                  {0.2f, headSnap},
                  {0.45f, Mirror(spin)},
                  {0.85f, Mirror(m.LieLeftSide(10.f))},
                  {1.f, Mirror(m.LieLeftSide(12.f))}});
        // kneel stands in two stages, which holds the zombie on its knees from 0.9 to 1.08 s
        // before it tips over.
        AddDeath("DeathHead4", 1.8f,
                 {{0.f, stand},
                  {0.25f, sag},
                  {0.5f, kneel},
                  {0.6f, kneel},
                  {0.9f, m.LieFront(80.f, 0.f)},
                  {1.f, m.LieFront(80.f, 2.f)}});

        // Arm deaths spin towards the lost arm before falling.
        Pose armSpin = Plus(stand, [] {
            Pose p;
            p["pelvis"].y = 50.f;
            p["Spine02"].y = 35.f;
            p["Larm"] = {60.f, 0.f, 50.f};
            p["Head"].x = -20.f;
            p.rootOffset.y = -0.08f;
            return p;
        }());
        for (int side = 0; side < 2; ++side) {
            const std::string n = side == 0 ? "L" : "R";
            auto sided = [&](const Pose& p) { return side == 0 ? p : Mirror(p); };
            AddDeath("Death" + n + "Arm1", 1.5f,
                     {{0.f, stand},
                      {0.3f, sided(armSpin)},
                      {0.8f, sided(m.LieLeftSide(20.f))},
                      {1.f, sided(m.LieLeftSide(22.f))}});
            // The pose on the back is not mirrored as a whole; just the sign of the head turn
            // follows the side of the lost arm.
            AddDeath("Death" + n + "Arm2", 1.4f,
                     {{0.f, stand},
                      {0.25f, sided(armSpin)},
                      {0.75f, m.LieBack(side == 0 ? 40.f : -40.f, 15.f)},
                      {1.f, m.LieBack(side == 0 ? 45.f : -45.f, 16.f)}});
        }

        // Leg deaths: the leg gives way and the body topples onto that side or forward.
        Pose legGive = Plus(stand, [] {
            // The pelvis tips 15 degrees towards the failing leg while the chest leans 10 back the
            // other way, as a body does when it fights for balance.
            Pose p;
            p["Lthigh"].x = -35.f;
            p["Lcalf"].x = 70.f;
            p["pelvis"].z = -15.f;
            p["Spine02"].z = 10.f;
            p.rootOffset = {0.05f, -0.25f, 0.f};
            return p;
        }());
        AddDeath("DeathLLeg1", 1.4f,
                 {{0.f, stand}, {0.3f, legGive}, {0.8f, m.LieLeftSide(10.f)}, {1.f, m.LieLeftSide(12.f)}});
        AddDeath("DeathRLeg1", 1.4f,
                 {{0.f, stand},
                  {0.3f, Mirror(legGive)},
                  {0.8f, Mirror(m.LieLeftSide(10.f))},
                  {1.f, Mirror(m.LieLeftSide(12.f))}});
        // Kneel is symmetrical, so the mirrored fall can pass through it and the stages after it
        // need no mirroring, only a head turn to the right.
        AddDeath("DeathRLeg2", 1.5f,
                 {{0.f, stand},
                  {0.3f, Mirror(legGive)},
                  {0.55f, kneel},
                  {0.9f, m.LieFront(-40.f, 8.f)},
                  {1.f, m.LieFront(-45.f, 9.f)}});

        // Crawling deaths: the arms give out and the head drops.
        Pose flat = m.Prone(0.f);
        // Lowers the pelvis by the 0.24 - 0.13 = 0.11 m between propped and lying height. The
        // pitch of 90 and the cleared spine angles below belong to it: with Prone's bends left in,
        // the chest would stay off the floor.
        flat.rootOffset.y -= kCrawlPelvisHeight - kLyingPelvisHeight;
        flat["pelvis"].x = 90.f;
        flat["Spine01"].x = 0.f;
        flat["Spine02"].x = 0.f;
        flat["Neck"].x = 0.f;
        flat["Head"] = {0.f, 70.f, 0.f};
        flat["Larm"] = {-160.f, 0.f, 30.f};
        flat["Rarm"] = {-20.f, 0.f, -10.f};
        flat["Lforearm"].x = -10.f;
        flat["Rforearm"].x = -5.f;
        // A last rearing up: chest and head bend back further than Prone already has them before
        // the body goes flat. CrawlDeath2 then uses the mirrored flat pose, so its head ends up
        // turned the other way from CrawlDeath1.
        Pose arch = m.Prone(0.f);
        arch["Spine02"].x = -35.f;
        arch["Head"].x = -50.f;
        AddDeath("CrawlDeath1", 1.f, {{0.f, m.Prone(0.f)}, {0.7f, flat}, {1.f, flat}});
        AddDeath("CrawlDeath2", 1.3f,
                 {{0.f, m.Prone(0.f)}, {0.3f, arch}, {0.8f, Mirror(flat)}, {1.f, Mirror(flat)}});
        // Rolls over the left side onto the back, so it ends face up where the other two crawling
        // deaths end face down.
        AddDeath("CrawlDeath3", 1.5f,
                 {{0.f, m.Prone(0.f)},
                  {0.5f, m.LieLeftSide(10.f)},
                  {0.8f, m.LieBack(20.f, 20.f)},
                  {1.f, m.LieBack(20.f, 22.f)}});
    }

    void Crawling() {
        Add(SampleClip("CrawlIdle", 3.f, 9, true, [&](float t) { return m.Prone(kTwoPi * t); }));
        // Arm over arm: a reaching arm goes forward and pulls back under the shoulder.
        auto crawl = [&](float t, float leftWeight, float rightWeight) {
            const float w = kTwoPi * t;
            Pose p = m.Prone(w);
            // At sin(w) = 1 the left arm reaches to -160 with its elbow opened to -10, while the
            // right is back at -90 with its elbow at -70; half a cycle later they have changed
            // places. These lines replace the arm angles from Prone, so -125 and -40 repeat its
            // values and must follow them.
            p["Larm"].x = -125.f - 35.f * std::sin(w) * leftWeight;
            p["Rarm"].x = -125.f + 35.f * std::sin(w) * rightWeight;
            p["Lforearm"].x = -40.f + 30.f * std::sin(w) * leftWeight;
            p["Rforearm"].x = -40.f - 30.f * std::sin(w) * rightWeight;
            p["Spine02"].y = 8.f * std::sin(w);
            p["pelvis"].y = -5.f * std::sin(w);
            // Legs work crosswise with the arms: as the left arm reaches, the right thigh comes
            // forward.
            p["Lthigh"].x += 8.f * std::sin(w);
            p["Rthigh"].x -= 8.f * std::sin(w);
            return p;
        };
        Add(SampleClip("Crawl1", 1.6f, kCycleKeys, true, [&](float t) { return crawl(t, 1.f, 1.f); }));
        // The weaker arm keeps a weight of 0.2, so it stirs by 7 degrees where the working one
        // moves by 35.
        Add(SampleClip("CrawlLeftHand", 1.8f, kCycleKeys, true,
                       [&](float t) { return crawl(t, 1.f, 0.2f); }));
        Add(SampleClip("CrawlRightHand", 1.8f, kCycleKeys, true,
                       [&](float t) { return crawl(t, 0.2f, 1.f); }));
        for (int side = 0; side < 2; ++side) {
            const float sign = side == 0 ? 1.f : -1.f;
            Add(SampleClip(side == 0 ? "CrawlTurnL" : "CrawlTurnR", 1.2f, 9, false, [&](float t) {
                // A whole pose, unlike the additive standing turns. Prone has gone through a full
                // cycle by the end and lead is back at 0, so the clip finishes in the pose it
                // began with.
                Pose p = m.Prone(kTwoPi * t);
                const float lead = std::sin(kPi * t);
                p["pelvis"].y += sign * 15.f * lead;
                p["Spine02"].y += sign * 15.f * lead;
                p["Head"].y += sign * 20.f * lead;
                // Only the arm on the turning side reaches out. Outwards is +z on the left and -z
                // on the right, which sign already supplies.
                p[side == 0 ? "Larm" : "Rarm"].z += sign * 35.f * lead;
                return p;
            }));
        }
        // Crawling hits: the body jerks flat and the head drops.
        Pose jerk;
        // Differences again, this time from Prone: adding them to a standing pose would give
        // another motion altogether.
        jerk["Spine02"].x = 15.f;
        jerk["Head"].x = 25.f;
        jerk["Larm"].z = 15.f;
        Pose roll;
        roll["pelvis"].z = 15.f;
        roll["Spine02"] = {-15.f, 10.f, 10.f};
        roll["Head"].x = -25.f;
        Add(SampleClip("CrawlInjury1", 0.6f, 9, false,
                       [&](float t) { return Flinch(m.Prone(0.f), jerk, t); }));
        Add(SampleClip("CrawlInjury2", 0.6f, 9, false,
                       [&](float t) { return Flinch(m.Prone(0.f), roll, t); }));
    }

    // A standing swipe: wind up, strike, recover.
    Pose Swipe(float t, int style) const {
        // Written for the right arm. windUp and strike begin as copies of stand, so whatever a
        // case does not touch stays put; an = below replaces the standing angle, a += adds to it.
        const Pose stand = m.Stand(0.f, 40.f);
        Pose windUp = stand;
        Pose strike = stand;
        switch (style) {
            case 0:  // overhead chop
                windUp["Rarm"] = {-160.f, 0.f, -10.f};
                windUp["Rforearm"].x = -40.f;
                windUp["Spine02"] = {-10.f, -15.f, 0.f};
                strike["Rarm"] = {-40.f, 0.f, 10.f};
                strike["Rforearm"].x = -10.f;
                strike["Spine02"] = {30.f, 10.f, 0.f};
                strike["Spine01"].x += 10.f;
                break;
            case 1:  // sideways swipe across the body
                // The arm sweeps from -70 to 35, 105 degrees across the body, and the chest yaws
                // 70 degrees along with it.
                windUp["Rarm"] = {-80.f, 0.f, -70.f};
                windUp["Spine02"].y = -35.f;
                windUp["Spine01"].y = -10.f;
                strike["Rarm"] = {-85.f, 0.f, 35.f};
                strike["Rforearm"].x = -20.f;
                strike["Spine02"].y = 35.f;
                strike["Spine01"].y = 15.f;
                break;
            // Also taken for any style other than 0 and 1. The left arm joins in, the left knee
            // bends and the root moves 0.15 m forward and 0.08 m down, as in a step.
            default:  // lunging grab
                windUp["Rarm"] = {-60.f, 0.f, -20.f};
                windUp["Rforearm"].x = -70.f;
                windUp["Spine02"].x = -5.f;
                windUp.rootOffset.y = -0.06f;
                strike["Rarm"] = {-95.f, 0.f, 5.f};
                strike["Larm"] = {-85.f, 0.f, 5.f};
                strike["Rforearm"].x = -5.f;
                strike["Spine01"].x += 15.f;
                strike["Spine02"].x += 15.f;
                strike["Head"].x += 10.f;
                strike["Lthigh"].x = -25.f;
                strike["Lcalf"].x = 25.f;
                strike.rootOffset = {0.f, -0.08f, 0.15f};
                break;
        }
        // The blow itself runs from 0.35 to 0.55, which is 0.22 s of the 1.1 s clip; winding up
        // and recovering take the rest. Returning to stand lets the next swipe begin where this
        // one ends.
        return Sequence({{0.f, stand}, {0.35f, windUp}, {0.55f, strike}, {1.f, stand}}, t);
    }

    void Attacks() {
        // The clip number is the style plus one, so AttackR1 is the chop. The left version mirrors
        // the finished pose, which keeps the timing equal on both sides.
        for (int i = 0; i < 3; ++i) {
            Add(SampleClip("AttackR" + std::to_string(i + 1), 1.1f, 11, false,
                           [&](float t) { return Swipe(t, i); }));
            Add(SampleClip("AttackL" + std::to_string(i + 1), 1.1f, 11, false,
                           [&](float t) { return Mirror(Swipe(t, i)); }));
        }
        // Arms 40 degrees forward instead of the default 25. Swipe makes the same call, so these
        // attacks leave from and return to its pose; change both together.
        const Pose stand = m.Stand(0.f, 40.f);
        // The berserker's charge ends in a two-handed smash.
        Pose overhead = stand;
        // overhead and smash serve the berserker's blow and also AttackDestroy1, which plays the
        // pair twice, so an edit here shows in both clips.
        overhead["Larm"] = {-170.f, 0.f, 15.f};
        overhead["Rarm"] = {-170.f, 0.f, -15.f};
        overhead["Spine02"].x = -15.f;
        overhead["Head"].x = -10.f;
        Pose smash = stand;
        smash["Larm"] = {-50.f, 0.f, 5.f};
        smash["Rarm"] = {-50.f, 0.f, -5.f};
        smash["Spine01"].x = 25.f;
        smash["Spine02"].x = 35.f;
        smash["Lthigh"].x = -30.f;
        smash["Lcalf"].x = 40.f;
        smash.rootOffset = {0.f, -0.15f, 0.2f};
        Add(SampleClip("BerserkAttack", 1.3f, 11, false, [&](float t) {
            return Sequence({{0.f, stand}, {0.35f, overhead}, {0.5f, smash}, {1.f, stand}}, t);
        }));
        // Biting: arms gone, the head lunges and snaps.
        Add(SampleClip("AttackBite", 1.f, 11, false, [&](float t) {
            // lunge is rebuilt for each sample because the snapping of the head depends on t.
            // Since it fills the stages at 0.3 and 0.7, the trunk stays out between them while the
            // head goes on snapping.
            Pose lunge = stand;
            lunge["Spine01"].x += 20.f;
            lunge["Spine02"].x += 20.f;
            lunge["Neck"].x = 10.f;
            lunge["Head"].x = -10.f + 15.f * std::sin(4.f * kTwoPi * t);
            lunge.rootOffset.z = 0.12f;
            return Sequence({{0.f, stand}, {0.3f, lunge}, {0.7f, lunge}, {1.f, stand}}, t);
        }));
        // Barricades: hammering fists, alternating punches, shoulder barge, tearing at it.
        Add(SampleClip("AttackDestroy1", 1.4f, 11, false, [&](float t) {
            return Sequence({{0.f, stand},
                             {0.3f, overhead},
                             {0.45f, smash},
                             {0.65f, overhead},
                             {0.8f, smash},
                             {1.f, stand}},
                            t);
        }));
        Add(SampleClip("AttackDestroy2", 1.4f, 13, false, [&](float t) {
            Pose p = stand;
            // At a = 1 the left elbow is folded to -80 and the right one is straight, with that
            // fist out; at a = -1 it is the reverse. Two cycles make two punches for each arm.
            const float a = std::sin(2.f * kTwoPi * t);
            p["Larm"] = {-80.f - 20.f * a, 0.f, 5.f};
            p["Rarm"] = {-80.f + 20.f * a, 0.f, -5.f};
            p["Lforearm"].x = -40.f - 40.f * a;
            p["Rforearm"].x = -40.f + 40.f * a;
            p["Spine02"].y = 15.f * a;
            // With the same p in both middle stages, Sequence serves as a fade: between 0.15 and
            // 0.85 the punching pose for the current t shows unchanged, and the ends blend into
            // stand.
            return Sequence({{0.f, stand}, {0.15f, p}, {0.85f, p}, {1.f, stand}}, t);
        }));
        Add(SampleClip("AttackDestroy3", 1.4f, 11, false, [&](float t) {
            // Draws back 0.15 m with the chest turned away, then drives to 0.25 m in front: 0.40 m
            // of travel in 0.2 * 1.4 = 0.28 s.
            Pose back = stand;
            back["Spine02"].y = 40.f;
            back["pelvis"].y = 20.f;
            back.rootOffset.z = -0.15f;
            Pose barge = stand;
            barge["Spine02"] = {20.f, -20.f, 0.f};
            barge["pelvis"].y = -15.f;
            barge["Rarm"] = {-10.f, 0.f, -20.f};
            barge.rootOffset.z = 0.25f;
            return Sequence({{0.f, stand}, {0.35f, back}, {0.55f, barge}, {1.f, stand}}, t);
        }));
        Add(SampleClip("AttackDestroy4", 1.4f, 13, false, [&](float t) {
            Pose p = stand;
            // Three cycles of pulling, the arms moving against each other by 30 degrees about -110
            // with the hands hooked at -60. The stages at 0.15 and 0.85 fade the motion in and out
            // as in AttackDestroy2.
            const float a = std::sin(3.f * kTwoPi * t);
            p["Larm"] = {-110.f + 30.f * a, 0.f, 10.f};
            p["Rarm"] = {-110.f - 30.f * a, 0.f, -10.f};
            p["Lforearm"].x = -30.f;
            p["Rforearm"].x = -30.f;
            p["Lhand"].x = -60.f;
            p["Rhand"].x = -60.f;
            p["Spine02"].x += 10.f;
            return Sequence({{0.f, stand}, {0.15f, p}, {0.85f, p}, {1.f, stand}}, t);
        }));
        // Vomit: rears back with the chest heaving, then throws the head forward.
        Add(SampleClip("Spit", 1.4f, 13, false, [&](float t) {
            // rear comes back after heave, so the chest jerks once before the head is thrown
            // forward. The retch is then held from 0.77 to 1.12 s.
            Pose rear = stand;
            rear["Spine01"].x = -10.f;
            rear["Spine02"].x = -20.f;
            rear["Neck"].x = -15.f;
            rear["Head"].x = -30.f;
            rear["Larm"] = {10.f, 0.f, 25.f};
            rear["Rarm"] = {10.f, 0.f, -25.f};
            Pose heave = rear;
            heave["Spine02"].x = -28.f;
            Pose retch = stand;
            retch["Spine01"].x = 25.f;
            retch["Spine02"].x = 30.f;
            retch["Neck"].x = 20.f;
            // Spine and neck bend 25 + 30 + 20 = 75 degrees down; tipping the head back by 20
            // keeps the mouth from pointing straight at the floor.
            retch["Head"].x = -20.f;
            retch["Larm"] = {20.f, 0.f, 30.f};
            retch["Rarm"] = {20.f, 0.f, -30.f};
            retch.rootOffset.y = -0.05f;
            return Sequence({{0.f, stand},
                             {0.25f, rear},
                             {0.35f, heave},
                             {0.45f, rear},
                             {0.55f, retch},
                             {0.8f, retch},
                             {1.f, stand}},
                            t);
        }));
        // Crawling swipes with one hand.
        const Pose prone = m.Prone(0.f);
        // The right arm stretches out to -175 with a straight elbow, then claw drags it back to
        // -110 with the hand hooked. The left arm keeps its angles from prone and goes on propping
        // the body.
        Pose reach = prone;
        reach["Rarm"] = {-175.f, 0.f, -10.f};
        reach["Rforearm"].x = 0.f;
        reach["Spine02"] = {-25.f, -10.f, 0.f};
        reach["Head"].x = -40.f;
        Pose claw = prone;
        claw["Rarm"] = {-110.f, 0.f, 10.f};
        claw["Rhand"].x = -60.f;
        Add(SampleClip("CrawlAttackR", 1.f, 11, false, [&](float t) {
            return Sequence({{0.f, prone}, {0.35f, reach}, {0.55f, claw}, {1.f, prone}}, t);
        }));
        Add(SampleClip("CrawlAttackL", 1.f, 11, false, [&](float t) {
            return Mirror(Sequence({{0.f, prone}, {0.35f, reach}, {0.55f, claw}, {1.f, prone}}, t));
        }));
    }

    // The grab contest with the player: lunging grip, struggle loops, hits, the bite, the loss.
    void Contest() {
        const Pose stand = m.Stand(0.f, 40.f);
        // The pose that joins the group: ContestStart ends on it, the two injuries return to it,
        // and the win and the loss begin with it. The struggle loops move about it.
        Pose grip = stand;
        grip["Larm"] = {-85.f, 0.f, -10.f};
        grip["Rarm"] = {-85.f, 0.f, 10.f};
        grip["Lforearm"].x = -35.f;
        grip["Rforearm"].x = -35.f;
        grip["Lhand"].x = -50.f;
        grip["Rhand"].x = -50.f;
        grip["Spine01"].x += 10.f;
        grip["Spine02"].x += 15.f;
        grip["Head"].x = -5.f;
        grip["Lthigh"].x = -20.f;
        grip["Lcalf"].x = 20.f;
        grip.rootOffset = {0.f, -0.05f, 0.1f};
        Add(SampleClip("ContestStart", 0.8f, 9, false, [&](float t) {
            return Sequence({{0.f, stand}, {0.6f, grip}, {1.f, grip}}, t);
        }));
        // A positive lean brings the zombie onto the player, a negative one bends it away. It also
        // shifts the root by 0.004 m per degree, so 15 gives 0.06 m forward and -18 gives 0.072 m
        // back. jerk is the strength of the tugging, with the arms pulling against each other.
        auto struggle = [&](float t, float lean, float jerk) {
            const float w = kTwoPi * t;
            Pose p = grip;
            p["Spine02"].x += lean + jerk * std::sin(2.f * w);
            p["Spine02"].y = 8.f * std::sin(w);
            // The head snaps up only in the positive half of the sine: by 12 degrees when leaning
            // in, by 12 * 0.3 = 3.6 in the even and the losing loop.
            p["Head"].x += lean * 0.5f - 12.f * std::max(0.f, std::sin(2.f * w)) * (lean > 0.f ? 1.f : 0.3f);
            p["Larm"].x += jerk * std::sin(2.f * w + 1.f);
            p["Rarm"].x -= jerk * std::sin(2.f * w + 1.f);
            p.rootOffset.z += lean * 0.004f;
            return p;
        };
        Add(SampleClip("ContestLoopNormal", 1.2f, 9, true, [&](float t) { return struggle(t, 0.f, 6.f); }));
        Add(SampleClip("ContestLoopGood", 1.f, 9, true, [&](float t) { return struggle(t, 15.f, 8.f); }));
        Add(SampleClip("ContestLoopBad", 1.2f, 9, true, [&](float t) { return struggle(t, -18.f, 10.f); }));
        Pose hit;
        hit["Head"].x = -35.f;
        hit["Spine02"].x = -15.f;
        Add(SampleClip("ContestInjury1", 0.6f, 9, false, [&](float t) { return Flinch(grip, hit, t); }));
        // The added head yaw of 30 degrees is what sets this hit apart from the first one.
        Add(SampleClip("ContestInjury2", 0.6f, 9, false, [&](float t) {
            return Flinch(grip,
                          Plus(Mirror(hit),
                               [] {
                                   Pose p;
                                   p["Head"].y = 30.f;
                                   return p;
                               }()),
                          t);
        }));
        Add(SampleClip("ContestWin", 1.5f, 13, false, [&](float t) {
            // Rebuilt per sample for the shaking of the head, three times over the clip. At t = 1
            // the sine is back at 0, so the clip ends with the head at -20 and the body still
            // leaning on the player.
            Pose bite = grip;
            bite["Spine02"].x += 25.f;
            bite["Neck"].x = 20.f;
            bite["Head"].x = -20.f + 20.f * std::sin(3.f * kTwoPi * t);
            bite.rootOffset.z += 0.15f;
            return Sequence({{0.f, grip}, {0.3f, bite}, {1.f, bite}}, t);
        }));
        Pose shoved = stand;
        shoved["Spine02"].x = -25.f;
        shoved["Head"].x = -30.f;
        shoved.rootOffset.z = -0.3f;
        Clip loss = SampleClip("ContestLoss", 1.5f, 12, false, [&](float t) {
            return Sequence(
                {{0.f, grip}, {0.25f, shoved}, {0.75f, m.LieBack(20.f, 20.f)}, {1.f, m.LieBack(25.f, 22.f)}},
                t);
        });
        // This clip does not go through AddDeath, so the flag that holds its last pose on the
        // ground is set by hand, before the clip is moved away.
        loss.clamp = true;
        Add(std::move(loss));
    }

    void Bosses() {
        Add(SampleClip("BossIdleLoop", 3.5f, 9, true, [&](float t) {
            Pose p = m.Stand(kTwoPi * t, 15.f);
            // Adds to the 3 degrees that Stand already breathes with, in the same phase, for 9
            // degrees in all.
            p["Spine02"].x += 6.f * std::sin(kTwoPi * t);  // heavy breathing
            p["Larm"].z += 12.f;
            p["Rarm"].z -= 12.f;
            return p;
        }));
        // The boss's pause to look around: a glance left, a glance right, then a roar with the arms
        // thrown wide.
        Add(SampleClip("BossIdle", 3.f, 15, false, [&](float t) {
            // Taken at the current t, so the breathing goes on under the glances. Each target is
            // this stand plus its own turn, 50 + 20 = 70 degrees to a side, which keeps the
            // targets in step with each other.
            const Pose stand = m.Stand(kTwoPi * t, 15.f);
            Pose left = stand;
            left["Head"].y += 50.f;
            left["Spine02"].y += 20.f;
            Pose right = stand;
            right["Head"].y -= 50.f;
            right["Spine02"].y -= 20.f;
            Pose roar = stand;
            roar["Spine01"].x -= 10.f;
            roar["Spine02"].x -= 25.f;
            roar["Neck"].x = -15.f;
            roar["Head"].x = -25.f;
            roar["Larm"] = {-40.f, 0.f, 70.f};
            roar["Rarm"] = {-40.f, 0.f, -70.f};
            roar["Lforearm"].x = -60.f;
            roar["Rforearm"].x = -60.f;
            // Paired stages hold each look for a moment and the roar from 2.25 to 2.7 s. The last
            // stage is stand again, so an idle can follow.
            return Sequence({{0.f, stand},
                             {0.2f, left},
                             {0.35f, left},
                             {0.5f, right},
                             {0.6f, right},
                             {0.75f, roar},
                             {0.9f, roar},
                             {1.f, stand}},
                            t);
        }));
        // One heavy style for both gaits: no limp, a wide sway of 7 degrees. The kind's own hunch
        // is added to the 25 degrees of lean in Locomotion.
        const Shamble stomp{25.f, 20.f, 20.f, 18.f, 0.f, 5.f, 7.f};
        Add(SampleClip("BossWalk", 1.5f, kCycleKeys, true, [&](float t) {
            // Clip length and cycle must agree, 1.5 s here. A step is 1.6 * 1.5 / 2 = 1.2 m; for a
            // leg of 1.35 m, which already includes the model's scale, that is a sweep of about 26
            // degrees.
            return m.Locomotion(t, {"BossWalk", 1.6f, 1.5f, false}, stomp);
        }));
        Add(SampleClip("BossRun", 0.9f, kCycleKeys, true, [&](float t) {
            return m.Locomotion(t, {"BossRun", 3.5f, 0.9f, true}, stomp);
        }));
        const Pose stand = m.Stand(0.f, 20.f);
        // The body stretches 0.03 m upwards for the wind-up, then slam drops it 0.2 m into bent
        // knees, which puts the weight of the fall into the blow.
        Pose raise = stand;
        raise["Larm"] = {-165.f, 0.f, 25.f};
        raise["Rarm"] = {-165.f, 0.f, -25.f};
        raise["Spine02"].x = -20.f;
        raise.rootOffset.y = 0.03f;
        Pose slam = stand;
        slam["Larm"] = {-40.f, 0.f, 10.f};
        slam["Rarm"] = {-40.f, 0.f, -10.f};
        slam["Spine01"].x = 30.f;
        slam["Spine02"].x = 35.f;
        slam["Lcalf"].x = 40.f;
        slam["Rcalf"].x = 40.f;
        slam["Lthigh"].x = -30.f;
        slam["Rthigh"].x = -30.f;
        slam.rootOffset.y = -0.2f;
        // slam fills two stages and so is held for 0.2 * 1.7 = 0.34 s before the boss straightens
        // up.
        Add(SampleClip("BossAttack1", 1.7f, 13, false, [&](float t) {
            return Sequence({{0.f, stand}, {0.4f, raise}, {0.55f, slam}, {0.75f, slam}, {1.f, stand}}, t);
        }));
        Pose coil = stand;
        // For the right arm +z points across the body, so the swing goes from 60 inside to -80
        // outside, with the chest yawing from 45 to -50 and the pelvis following.
        coil["Rarm"] = {-70.f, 0.f, 60.f};
        coil["Spine02"].y = 45.f;
        coil["pelvis"].y = 15.f;
        Pose backhand = stand;
        backhand["Rarm"] = {-80.f, 0.f, -80.f};
        backhand["Spine02"].y = -50.f;
        backhand["pelvis"].y = -20.f;
        Add(SampleClip("BossAttack2", 1.6f, 13, false, [&](float t) {
            return Sequence({{0.f, stand}, {0.4f, coil}, {0.6f, backhand}, {1.f, stand}}, t);
        }));
    }

    ZombieMotionMaker m;
    std::vector<Clip> m_clips;
};

}  // namespace

const std::vector<const char*>& ZombieBodyBones() {
    // These seventeen bones are the ones the body poses above rotate. A pose that turns a further
    // bone would break that match. The static list is built on the first call, so the returned
    // reference stays valid for the rest of the program.
    static const std::vector<const char*> kBones = {
        "pelvis",   "Spine01", "Spine02", "Neck",  "Head",  "Larm",   "Lforearm", "Lhand", "Rarm",
        "Rforearm", "Rhand",   "Lthigh",  "Lcalf", "Lfoot", "Rthigh", "Rcalf",    "Rfoot"};
    return kBones;
}

std::vector<Clip> ZombieClips(const Proportions& p, const KindMotion& kind) {
    // Makes a fresh list for each call, since Build gives its clips away.
    return ZombieClipList(p, kind).Build();
}

std::vector<Clip> EyeClips() {
    constexpr float kEyeClipLength = 0.1f;  // seconds: the glow switches at once
    std::vector<Clip> clips;
    for (const EyeGlow& lit : kEyeGlows) {
        // Counts down so that each colour yields its lighting clip first and then the one with the
        // suffix _off.
        for (int on = 1; on >= 0; --on) {
            const std::string name = std::string("eye_") + lit.colour + (on ? "" : "_off");
            // The pose is the same at every t, so two keys are enough to hold it.
            Clip clip = SampleClip(name, kEyeClipLength, 2, false, [&](float) {
                Pose p;
                for (const EyeGlow& glow : kEyeGlows) {
                    // A lighting clip sets every glow joint, the lit one to 1 and the others to 0,
                    // so changing colour needs no _off clip in between. In an _off clip all of
                    // them are 0, which shrinks the glow boxes to nothing.
                    const float s = on && glow.joint == lit.joint ? 1.f : 0.f;
                    p.scale[glow.joint] = {s, s, s};
                }
                return p;
            });
            // These clips pose no body bone, hence false. clamp holds the eyes in their new state
            // once the 0.1 s are over.
            clip.body = false;
            clip.clamp = true;
            clips.push_back(std::move(clip));
        }
    }
    return clips;
}

}  // namespace contentgen
