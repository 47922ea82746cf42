// A small body under a mix of the features that meet in one pose pass: a walk cross-fading into a
// run, a wave on an upper layer limited to the arms, an additive lean, and a once-only flinch that
// ends while it is being faded in. The local poses of every bone at chosen frames are compared with
// stored values, so that a change of how the poses are worked out shows where it moves a bone.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "AnimFixture.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

constexpr float kTol = 1e-4f;

// Actor / Hips / Spine / Chest / {Neck / Head, ArmL / HandL, ArmR}; Hips / {LegL / FootL, LegR}.
const char* const kBones[] = {"Hips",
                              "Hips/Spine",
                              "Hips/Spine/Chest",
                              "Hips/Spine/Chest/Neck",
                              "Hips/Spine/Chest/Neck/Head",
                              "Hips/Spine/Chest/ArmL",
                              "Hips/Spine/Chest/ArmL/HandL",
                              "Hips/Spine/Chest/ArmR",
                              "Hips/LegL",
                              "Hips/LegL/FootL",
                              "Hips/LegR"};
constexpr int kBoneCount = static_cast<int>(std::size(kBones));

struct StoredPose {
    int frame;
    int bone;  // in kBones
    float position[3];
    float rotation[4];  // x, y, z, w
    float scale[3];
};

// Recorded from the pose pass as it was first written; see the fixture below for the playback.
const StoredPose kStored[] = {
#include "AnimationStoredPoses.inc"
};

class StoredPoses : public test::AnimTest {
protected:
    StoredPoses() {
        for (const char* path : kBones) {
            const std::string p(path);
            const size_t slash = p.rfind('/');
            Transform* parent = slash == std::string::npos ? &actor.GetTransform()
                                                           : actor.GetTransform().Find(p.substr(0, slash));
            Transform& bone = SceneObject::Create(p.substr(slash == std::string::npos ? 0 : slash + 1)).GetTransform();
            bone.SetParent(parent, false);
            bone.SetLocalPosition(Vector3(0.f, 0.1f, 0.f));
        }
    }

    // Keys at `times` for every bone of `bones`: rotations swinging by up to `swing` degrees (wide
    // enough between keys to take the spherical path), positions and, when `scaled`, scales.
    static std::shared_ptr<AnimationClip> MakeClip(const std::string& name, float length, WrapMode wrap,
                                                   const std::vector<float>& times, const std::vector<int>& bones,
                                                   float swing, float phase, bool scaled) {
        auto clip = AnimationClip::Create(name, length, wrap);
        for (int b : bones) {
            for (size_t k = 0; k < times.size(); ++k) {
                const float t = times[k];
                const float a = phase + 0.7f * b + 6.2831853f * t / length;
                clip->AddRotationKey(kBones[b], t,
                                     Quaternion::Euler(swing * std::sin(a), 0.5f * swing * std::cos(1.3f * a),
                                                       0.25f * swing * std::sin(2.1f * a)));
                if (b % 3 == 0)
                    clip->AddPositionKey(kBones[b], t,
                                         Vector3(0.05f * std::cos(a), 0.1f + 0.03f * std::sin(a), 0.02f * b));
                if (scaled && b % 4 == 1)
                    clip->AddScaleKey(kBones[b], t, Vector3(1.f + 0.1f * std::sin(a), 1.f, 1.f - 0.05f * std::cos(a)));
            }
        }
        return clip;
    }

    void SetUpPlayback() {
        const std::vector<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        anim.AddClip(MakeClip("Walk", 1.f, WrapMode::Loop, {0.f, 0.25f, 0.5f, 0.75f, 1.f}, all, 40.f, 0.f, false));
        anim.AddClip(MakeClip("Run", 0.6f, WrapMode::Loop, {0.f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f}, all, 25.f,
                              1.f, true));
        anim.AddClip(MakeClip("Wave", 0.8f, WrapMode::PingPong, {0.f, 0.13f, 0.4f, 0.55f, 0.8f}, {0, 2, 5, 6, 7},
                              70.f, 2.f, false));
        anim.AddClip(MakeClip("Lean", 2.f, WrapMode::Loop, {0.f, 0.5f, 1.f, 1.5f, 2.f}, {1, 2, 3}, 15.f, 3.f, true));
        anim.AddClip(MakeClip("Flinch", 0.4f, WrapMode::Once, {0.f, 0.2f, 0.4f}, {1, 2, 3, 4}, 30.f, 4.f, false));
        anim["Wave"]->SetLayer(1);
        anim["Wave"]->AddMixingTransform(*actor.GetTransform().Find("Hips/Spine/Chest/ArmL"));
        anim["Wave"]->AddMixingTransform(*actor.GetTransform().Find("Hips/Spine/Chest/ArmR"), false);
        anim["Lean"]->SetLayer(2);
        anim["Lean"]->SetBlendMode(AnimationBlendMode::Additive);
        anim["Flinch"]->SetLayer(3);
        anim.Play("Walk");
    }

    // The playback, frame by frame at 30 frames per second; `visit(frame)` after each frame.
    template <class Visit>
    void Play(Visit visit) {
        SetUpPlayback();
        for (int frame = 1; frame <= 40; ++frame) {
            if (frame == 3) anim.Blend("Wave", 0.6f, 0.2f);
            if (frame == 6) anim.CrossFade("Run", 0.5f);
            if (frame == 8) anim.Blend("Lean", 0.7f, 0.f);
            if (frame == 14) anim.CrossFade("Flinch", 0.2f);
            if (frame == 30) anim.Blend("Wave", 0.f, 0.3f);
            Frames(1);
            visit(frame);
        }
    }
};

TEST_F(StoredPoses, AMixedPlaybackPosesEveryBoneAsStored) {
    if (std::getenv("KORVANTH_RECORD_POSES") != nullptr) {
        Play([&](int frame) {
            if (frame % 3 != 1) return;
            for (int b = 0; b < kBoneCount; ++b) {
                const Transform& t = *actor.GetTransform().Find(kBones[b]);
                const Vector3 p = t.LocalPosition(), s = t.LocalScale();
                const Quaternion r = t.LocalRotation();
                std::printf("    {%d, %d, {%.7g, %.7g, %.7g}, {%.7g, %.7g, %.7g, %.7g}, {%.7g, %.7g, %.7g}},\n",
                            frame, b, p.x, p.y, p.z, r.x, r.y, r.z, r.w, s.x, s.y, s.z);
            }
        });
        return;
    }
    size_t next = 0;
    Play([&](int frame) {
        for (; next < std::size(kStored) && kStored[next].frame == frame; ++next) {
            const StoredPose& row = kStored[next];
            const Transform& t = *actor.GetTransform().Find(kBones[row.bone]);
            const float actual[10] = {t.LocalPosition().x, t.LocalPosition().y, t.LocalPosition().z,
                                      t.LocalRotation().x, t.LocalRotation().y, t.LocalRotation().z,
                                      t.LocalRotation().w, t.LocalScale().x,    t.LocalScale().y,
                                      t.LocalScale().z};
            const float stored[10] = {row.position[0], row.position[1], row.position[2], row.rotation[0],
                                      row.rotation[1], row.rotation[2], row.rotation[3], row.scale[0],
                                      row.scale[1],    row.scale[2]};
            for (int i = 0; i < 10; ++i)
                EXPECT_NEAR(actual[i], stored[i], kTol)
                    << "frame " << frame << ", " << kBones[row.bone] << ", component " << i;
        }
    });
    EXPECT_EQ(next, std::size(kStored));
}

}  // namespace
