// Models from glTF 2.0 files: the hand-made test mannequin (tests/data/models/Resources/Models/
// Walker.gltf and WalkerBinary.glb: a skinned body on nine bones, a rigid hat, clips "walk" and
// "idle"), the prefab that holds it as a child, and damaged files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/ComponentType.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/DataPath.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Model.h"
#include "engine/data/ModelImporter.h"
#include "engine/data/Prefab.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneDocument.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

constexpr float kTolerance = 1e-4f;  // metres

// On the prefab's root: what it saw of the model when it woke, and the footsteps it heard.
class ModelTestProbe : public Component {
public:
    // Looks outwards from the foot, through its parents, for the Animation on the model's holder.
    // The results are stored rather than checked here, because the test can only reach the
    // component once instantiation is over.
    void Awake() override {
        footFoundOnWake = m_Foot.Get() != nullptr;
        const Animation* animation = m_Foot ? m_Foot->Owner().GetComponentInParent<Animation>(true) : nullptr;
        clipsOnWake = animation ? static_cast<int>(animation->m_Animations.size()) : -1;
        meshOnWake = m_Body && m_Body->GetSharedMesh() != nullptr;
    }
    // Both references are filled from the prefab file by the names registered below; the three
    // results after them are not registered and are written by Awake alone.
    Ref<Transform> m_Foot;
    Ref<SkinnedMeshRenderer> m_Body;
    bool footFoundOnWake = false;
    bool meshOnWake = false;
    // The starting value tells three outcomes apart: -2 means Awake did not run, -1 that it found
    // no Animation, and 0 or more is the number of clips.
    int clipsOnWake = -2;
};

// On a model's holder: the clip events sent to it.
class ModelTestFootsteps : public Component {
public:
    // Called by name when a clip event fires, with the event's string parameter as the side.
    void Footstep(std::string side) { steps.push_back(std::move(side)); }
    std::vector<std::string> steps;
};

// Runs while this source file's constants are initialized. Field names must match the keys used in
// the JSON files and texts, and the method name must match the function named by the walk clip's
// events.
const bool s_registered = [] {
    ComponentType<ModelTestProbe>("ModelTestProbe").Field("m_Foot", &ModelTestProbe::m_Foot).Field("m_Body", &ModelTestProbe::m_Body);
    ComponentType<ModelTestFootsteps>("ModelTestFootsteps").Method("Footstep", &ModelTestFootsteps::Footstep);
    return true;
}();

// The data root is tests/data/models while a test runs; the resource cache is emptied around it.
class ModelTest : public test::EngineTest {
protected:
    // The earlier root is saved before it is replaced, and the cache is emptied so that nothing
    // loaded under that root answers for a name under the new one.
    ModelTest() : m_previousRoot(DataPath::Root()) {
        Resources::Clear();
        DataPath::SetRoot(std::filesystem::path(KORVANTH_TEST_DATA_DIR) / "models");
    }
    // Tests may point the root at the game's data in their body without undoing it: this puts back
    // the one saved at the start.
    ~ModelTest() override {
        Resources::Clear();
        DataPath::SetRoot(m_previousRoot);
    }

    // Goes through the resource cache. The result is null when loading fails, so tests assert it
    // before use.
    static std::shared_ptr<Model> Walker() { return Resources::Load<Model>("Models/Walker"); }
    static std::shared_ptr<Model> WalkerBinary() { return Resources::Load<Model>("Models/WalkerBinary"); }

    // Throws when the path does not resolve, so a wrong path ends the test with its name in the
    // message instead of dereferencing null.
    static Transform& Bone(SceneObject& holder, const char* path) {
        Transform* bone = holder.GetTransform().Find(path);
        if (bone == nullptr) throw std::runtime_error(std::string("no bone ") + path);
        return *bone;
    }

private:
    std::filesystem::path m_previousRoot;
};

// Compares axis by axis, so a failure says which coordinate is off; the tolerance is a tenth of a
// millimetre.
void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
}

// One body of checks runs on both files, so the text and the binary form are held to the same
// numbers rather than merely compared with each other.
TEST_F(ModelTest, TextAndBinaryFilesGiveTheSameNodesBonesMaterialsAndClips) {
    for (const auto& load : {&ModelTest::Walker, &ModelTest::WalkerBinary}) {
        std::shared_ptr<Model> model = load();
        ASSERT_TRUE(model) << log.Text();
        SCOPED_TRACE(model->Path());
        SceneObject& holder = model->Instantiate();
        EXPECT_EQ(holder.Name(), model->Name() + "(Clone)");

        // Every bone path resolves from the holder, and the model stands on its feet facing +Z
        // with its right leg on +X.
        for (const char* path : {"pelvis", "pelvis/Rthigh/Rcalf/Rfoot", "pelvis/Lthigh/Lcalf/Lfoot", "pelvis/spine/Head",
                                 "pelvis/spine/Head/Hat", "Body"})
            EXPECT_NE(holder.GetTransform().Find(path), nullptr) << path;
        // These positions are in world space and the holder has not been moved, so they equal the
        // positions in the model's own space.
        ExpectNear(Bone(holder, "pelvis").Position(), {0, 0.9f, 0}, "pelvis");
        ExpectNear(Bone(holder, "pelvis/Rthigh/Rcalf/Rfoot").Position(), {0.12f, 0.05f, 0}, "right foot");
        ExpectNear(Bone(holder, "pelvis/Lthigh/Lcalf/Lfoot").Position(), {-0.12f, 0.05f, 0}, "left foot");

        // The skinned body: nine bones in the skin's joint order, bind poses in the mesh.
        auto* body = Bone(holder, "Body").Owner().GetComponent<SkinnedMeshRenderer>();
        ASSERT_NE(body, nullptr);
        std::vector<std::string> boneNames;
        // A missing bone is written as "(null)", so the comparison below shows its place in the
        // list instead of crashing on it.
        for (const Ref<Transform>& bone : body->Bones()) boneNames.push_back(bone ? bone->Owner().Name() : "(null)");
        EXPECT_EQ(boneNames, (std::vector<std::string>{"pelvis", "Rthigh", "Rcalf", "Rfoot", "Lthigh", "Lcalf", "Lfoot",
                                                       "spine", "Head"}));
        ASSERT_NE(body->GetSharedMesh(), nullptr);
        // The 216 vertices fit nine boxes of 24, with four vertices for each of six faces.
        EXPECT_EQ(body->GetSharedMesh()->VertexCount(), 216);
        // One bind pose for each bone in the list above: the two are matched by index.
        EXPECT_EQ(body->GetSharedMesh()->Bindposes().size(), 9u);
        EXPECT_EQ(body->GetSharedMesh()->Colors32().size(), 216u);
        EXPECT_TRUE(body->GetSharedMesh()->IsConsistent());
        // Fronts are wound the engine's way round: normals made from the triangles agree with the
        // file's (the boxes share no vertices between faces).
        Mesh rewound(*body->GetSharedMesh());
        // Recalculated on a copy, because the mesh itself is shared by the instances of the model.
        // A dot product above 0.99 allows about 8 degrees of difference; a triangle wound the
        // wrong way would give about -1.
        rewound.RecalculateNormals();
        for (size_t v = 0; v < rewound.Normals().size(); ++v)
            ASSERT_GT(Vector3::Dot(rewound.Normals()[v], body->GetSharedMesh()->Normals()[v]), 0.99f) << "vertex " << v;
        ASSERT_NE(body->GetSharedMaterial(), nullptr);
        EXPECT_EQ(body->GetSharedMaterial()->GetShader()->ShaderName(), ModelImporter::kModelShader);
        EXPECT_EQ(body->GetSharedMaterial()->MaterialName(), "Skin");

        // The rigid hat: a mesh filter and renderer with the file's base colour.
        SceneObject& hat = Bone(holder, "pelvis/spine/Head/Hat").Owner();
        // The hat hangs from the head bone as an ordinary object, so it needs no skin to follow
        // the head.
        ASSERT_NE(hat.GetComponent<MeshFilter>(), nullptr);
        ASSERT_NE(hat.GetComponent<MeshRenderer>(), nullptr);
        EXPECT_EQ(hat.GetComponent<MeshFilter>()->GetSharedMesh()->MeshName(), "HatMesh");
        const Color hatColor = hat.GetComponent<MeshRenderer>()->GetSharedMaterial()->GetColor();
        EXPECT_NEAR(hatColor.r, 0.8f, 1e-5f);
        EXPECT_NEAR(hatColor.g, 0.1f, 1e-5f);

        // Clips under their own names, with the wrap mode and events of their extras.
        auto* animation = holder.GetComponent<Animation>();
        ASSERT_NE(animation, nullptr);
        EXPECT_EQ(animation->GetClipCount(), 2);
        // The states are looked up by the clips' names in the file, without a prefix from the
        // model.
        ASSERT_NE(animation->State("walk"), nullptr);
        ASSERT_NE(animation->State("idle"), nullptr);
        const std::shared_ptr<AnimationClip> walk = model->FindClip("walk");
        EXPECT_FLOAT_EQ(walk->Length(), 1.f);
        EXPECT_FLOAT_EQ(model->FindClip("idle")->Length(), 2.f);
        EXPECT_EQ(walk->GetWrapMode(), WrapMode::Loop);
        ASSERT_EQ(walk->Events().size(), 2u);
        EXPECT_EQ(walk->Events()[0].functionName, "Footstep");
        EXPECT_EQ(walk->Events()[0].stringParameter, "right");
        EXPECT_FLOAT_EQ(walk->Events()[1].time, 0.75f);
        // Only what the file animates is keyed: the walk moves the pelvis but does not turn it.
        const TransformCurve* pelvis = walk->FindCurve("pelvis");
        ASSERT_NE(pelvis, nullptr);
        // Five position keys, while the rotation and scale lists stay empty. Keys made up for
        // those channels would overwrite whatever else sets them during playback.
        EXPECT_EQ(pelvis->position.size(), 5u);
        EXPECT_TRUE(pelvis->rotation.empty());
        EXPECT_TRUE(pelvis->scale.empty());
        EXPECT_NE(walk->FindCurve("pelvis/Rthigh"), nullptr);
        // A bone the walk leaves alone has no curve at all, not an empty one.
        EXPECT_EQ(walk->FindCurve("pelvis/spine"), nullptr);
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(ModelTest, OnlyTheDefaultScenesNodesAreRead) {
    // The same file whose scene holds the skeleton alone: its one root node is the holder's child.
    std::string text = *DataPath::ReadText("Resources/Models/Walker.gltf");
    const std::string nodes = "\"nodes\": [\n    0,\n    1\n   ]";
    // The search depends on the exact line breaks and indentation of the file, so this stops the
    // test if the file was written out differently. Otherwise the replacement below would have no
    // valid place to work on.
    ASSERT_NE(text.find(nodes), std::string::npos);
    text.replace(text.find(nodes), nodes.size(), "\"nodes\": [1]");
    std::string error;
    // Imported straight from text under a path that names the model: its file name without the
    // extension becomes "Skeleton".
    std::shared_ptr<Model> model = ModelImporter::FromGltf("Resources/Models/Skeleton.gltf", text, &error);
    ASSERT_TRUE(model) << error;
    EXPECT_EQ(model->Name(), "Skeleton");
    SceneObject& holder = model->Instantiate();
    ASSERT_EQ(holder.GetTransform().ChildCount(), 1);
    EXPECT_EQ(holder.GetTransform().GetChild(0)->Owner().Name(), "pelvis");
    ExpectNear(Bone(holder, "pelvis/Rthigh/Rcalf/Rfoot").Position(), {0.12f, 0.05f, 0}, "right foot");
    EXPECT_EQ(holder.GetTransform().Find("Body"), nullptr);
    // The index counts from zero over the nodes that were read. Without the body, the nine bones
    // take 0 to 8 and the hat gets 9.
    EXPECT_EQ(model->FindNode("pelvis/spine/Head/Hat"), 9);
}

TEST_F(ModelTest, APlainSingleRootNodeStandsForTheModel) {
    // The test model's two top nodes under one root "Char", as exporters write a character: unless
    // the root is more than a plain object, paths start below it and the clips play from the holder.
    struct Case {
        // The footPath column carries the expectation: paths start at "pelvis" when the root was
        // folded into the holder and at "Char" when it was kept as an object of its own.
        const char* what;
        nlohmann::json root;  // keys added to {"name": "Char", "children": [0, 1]}
        bool animated;        // a channel of the walk moves the root
        const char* footPath; // from the holder
    };
    // A root is kept when folding it away would lose something: a pose of its own in the second
    // case, a curve that moves it in the third.
    const Case cases[] = {
        {"plain root", nlohmann::json::object(), false, "pelvis/Rthigh/Rcalf/Rfoot"},
        {"root with a pose", {{"translation", {0, 0.5, 0}}}, false, "Char/pelvis/Rthigh/Rcalf/Rfoot"},
        {"root the walk moves", nlohmann::json::object(), true, "Char/pelvis/Rthigh/Rcalf/Rfoot"},
    };
    const nlohmann::json walker = nlohmann::json::parse(*DataPath::ReadText("Resources/Models/Walker.gltf"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case edits a fresh copy, so the changes of one do not reach the next.
        nlohmann::json doc = walker;
        nlohmann::json root = {{"name", "Char"}, {"children", {0, 1}}};
        root.update(c.root);
        // Taken before the push, so it is the index the new node is about to get.
        const size_t rootIndex = doc["nodes"].size();
        doc["nodes"].push_back(root);
        // The new root replaces the two top nodes in the scene's list; they stay reachable as its
        // children.
        doc["scenes"][0]["nodes"] = {rootIndex};
        if (c.animated) {
            nlohmann::json& walk = doc["animations"][0];
            // The animation was picked by position, so its name is checked before its channels are
            // changed.
            ASSERT_EQ(walk["name"], "walk");
            // The pelvis's bob, on the root instead.
            for (nlohmann::json& channel : walk["channels"])
                if (channel["target"]["node"] == 1 && channel["target"]["path"] == "translation") channel["target"]["node"] = rootIndex;
        }
        std::string error;
        std::shared_ptr<Model> model = ModelImporter::FromGltf("Resources/Models/Char.gltf", doc.dump(), &error);
        ASSERT_TRUE(model) << error;
        SceneObject& holder = model->Instantiate(nullptr, "walk");
        ASSERT_NE(holder.GetTransform().Find(c.footPath), nullptr);
        // Read before the first frame, so it is the foot's rest position and the movement below
        // can be measured from it.
        const Vector3 rest = holder.GetTransform().Find(c.footPath)->Position();
        auto* body = holder.GetComponentInChildren<SkinnedMeshRenderer>();
        ASSERT_NE(body, nullptr);
        ASSERT_EQ(body->Bones().size(), 9u);
        // Bone 3 is the right foot in the skin's order. Whichever way the root was treated, the
        // skin must point at the same object that the path finds.
        EXPECT_EQ(body->Bones()[3].Get(), holder.GetTransform().Find(c.footPath));
        // Fifteen frames are a quarter of a second at 60 frames per second, a quarter of the
        // walk's length of 1 s.
        StepFrames(15);
        EXPECT_GT((holder.GetTransform().Find(c.footPath)->Position() - rest).Magnitude(), 0.05f) << "the walk moves the foot";
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.Text();
}

TEST_F(ModelTest, BaseColourTexturesComeEmbeddedOrFromAFileBesideTheModel) {
    // The same picture loaded as a texture in its own right; both models must arrive at its
    // pixels, whether their image is embedded or in a separate file.
    const std::shared_ptr<Texture2D> image = Resources::Load<Texture2D>("Models/Checker");
    ASSERT_TRUE(image);
    for (const char* name : {"Models/TexturedEmbedded", "Models/TexturedFile"}) {
        SCOPED_TRACE(name);
        std::shared_ptr<Model> model = Resources::Load<Model>(name);
        ASSERT_TRUE(model) << log.Text();
        ASSERT_EQ(model->Meshes().size(), 1u);
        // A reference into the model, which stays valid because the shared pointer above keeps it
        // alive for this pass.
        const Model::MeshPart& sign = model->Meshes()[0];
        ASSERT_EQ(sign.materials.size(), 1u);
        EXPECT_EQ(sign.materials[0]->MaterialName(), "Poster");
        // The material holds its texture under a more general type, and the cast gives null if it
        // is anything but a Texture2D.
        auto texture = std::dynamic_pointer_cast<Texture2D>(sign.materials[0]->MainTexture());
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->Pixels32(), image->Pixels32());
        // The file's top-left texture corner (0, 0) is the engine's (0, 1): v counts from the bottom.
        const Mesh& mesh = *sign.mesh;
        ASSERT_EQ(mesh.Uv().size(), 4u);
        // The flip is v to 1 - v: the file's (0, 0) becomes (0, 1) here, and its (1, 1) becomes
        // (1, 0) for the corner below.
        EXPECT_EQ(mesh.Uv()[0], Vector2(0.f, 1.f));
        EXPECT_EQ(mesh.Uv()[2], Vector2(1.f, 0.f));
        // Mirrored: the file's (-0.5, 0.5) corner is at (0.5, 0.5), and the quad still faces +Z.
        ExpectNear(mesh.Vertices()[0], {0.5f, 0.5f, 0.f}, "first corner");
        ExpectNear(mesh.Normals()[0], {0.f, 0.f, 1.f}, "normal");
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(ModelTest, SkinnedVertexMovesWithTheBoneItIsBoundTo) {
    std::shared_ptr<Model> model = Walker();
    ASSERT_TRUE(model);
    SceneObject& holder = model->Instantiate();
    // The holder is moved away from the origin so that mixing up world space and the body's own
    // space would show in the numbers.
    holder.GetTransform().SetPosition({5, 0, 2});
    auto& body = *Bone(holder, "Body").Owner().GetComponent<SkinnedMeshRenderer>();
    const Mesh& bind = *body.GetSharedMesh();

    // The right foot's box: vertices weighted fully to "Rfoot" (bone 3); a head vertex is on bone 8.
    int footVertex = -1, headVertex = -1;
    // Finds the first vertex bound wholly to each bone. A vertex shared between bones would follow
    // a blend of them, and the simple prediction below would not hold for it.
    for (int v = 0; v < bind.VertexCount(); ++v) {
        const BoneWeight& w = bind.BoneWeights()[static_cast<size_t>(v)];
        if (footVertex < 0 && w.boneIndex[0] == 3 && w.weight[0] == 1.f) footVertex = v;
        if (headVertex < 0 && w.boneIndex[0] == 8 && w.weight[0] == 1.f) headVertex = v;
    }
    // Guards the indexing below, since -1 converted to size_t would be far out of range.
    ASSERT_GE(footVertex, 0);
    ASSERT_GE(headVertex, 0);

    Mesh baked;
    // Baking writes the skinned vertices into a separate mesh and leaves the stored one as the
    // reference to compare with.
    body.BakeMesh(baked);
    ExpectNear(baked.Vertices()[static_cast<size_t>(footVertex)], bind.Vertices()[static_cast<size_t>(footVertex)],
               "in the bind pose the mesh is as stored");

    // Swing the right thigh forwards: the foot vertex goes where the foot bone takes it.
    Transform& foot = Bone(holder, "pelvis/Rthigh/Rcalf/Rfoot");
    // Subtracting the foot bone's rest position gives the vertex in the bone's own space. This
    // works because the bone has neither rotation nor scale at rest.
    const Vector3 offset = bind.Vertices()[static_cast<size_t>(footVertex)] - Vector3(0.12f, 0.05f, 0.f);
    Bone(holder, "pelvis/Rthigh").SetLocalRotation(Quaternion::Euler(-60, 0, 0));
    body.BakeMesh(baked);
    // The expected place is computed without the skinning code: from the foot's space to the
    // world, then into the body's space, which is the space of the baked vertices.
    const Vector3 expected = body.GetTransform().InverseTransformPoint(foot.TransformPoint(offset));
    ExpectNear(baked.Vertices()[static_cast<size_t>(footVertex)], expected, "foot vertex after the swing");
    // Measured from the holder, which stands at z = 2; the foot's world position alone would pass
    // without any swing.
    EXPECT_GT(foot.Position().z - holder.GetTransform().Position().z, 0.3f) << "the leg swung forwards";
    ExpectNear(baked.Vertices()[static_cast<size_t>(headVertex)], bind.Vertices()[static_cast<size_t>(headVertex)],
               "the head is not on the thigh");

    // The walk clip moves the same vertex through the bones.
    auto& animation = *holder.GetComponent<Animation>();
    ASSERT_TRUE(animation.Play("walk"));
    // Play selects the clip, the time is set to the middle of its one second, and Sample puts that
    // pose on the bones at once, with no frame step. The foot's transform has to be read after
    // this.
    animation.State("walk")->SetTime(0.5f);
    animation.Sample();
    body.BakeMesh(baked);
    const Vector3 walked = body.GetTransform().InverseTransformPoint(foot.TransformPoint(offset));
    ExpectNear(baked.Vertices()[static_cast<size_t>(footVertex)], walked, "foot vertex in the walk");
    // Without a minimum distance from the bind pose, a clip that moved nothing would still agree
    // with the prediction above.
    EXPECT_GT((walked - bind.Vertices()[static_cast<size_t>(footVertex)]).Magnitude(), 0.1f);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(ModelTest, WalkClipPlaysOnTheModelAndSendsItsFootsteps) {
    std::shared_ptr<Model> model = Walker();
    ASSERT_TRUE(model);
    SceneObject& holder = model->Instantiate(nullptr, "walk");
    // Added to the holder, because the object with the Animation is the one the events are sent
    // to. It has to be there before the first frame so that it misses none.
    auto& steps = holder.AddComponent<ModelTestFootsteps>();
    StepFrames(60);  // 1 s at 60 frames per second: one stride
    EXPECT_TRUE(holder.GetComponent<Animation>()->IsPlaying("walk"));
    // One stride gives one entry for each foot, in the order of the events' times, the second
    // being at 0.75 s. A repeated or lost event would change the list.
    EXPECT_EQ(steps.steps, (std::vector<std::string>{"right", "left"}));
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(ModelTest, PrefabHoldsTheModelAsAChildWithReferencesIntoIt) {
    std::shared_ptr<Prefab> prefab = Resources::Load<Prefab>("Characters/Mannequin");
    ASSERT_TRUE(prefab) << log.Text();
    SceneObject& a = Instantiate(*prefab);
    // The second instance stands 3 m to the side, so a reference into the wrong instance would
    // show in positions as well as addresses.
    SceneObject& b = Instantiate(*prefab, Vector3(3, 0, 0), Quaternion::Identity());
    for (SceneObject* o : {&a, &b}) {
        // The probe ran during Instantiate, so what it stored describes the moment of waking, not
        // the finished state.
        auto& probe = *o->GetComponent<ModelTestProbe>();
        Transform* foot = o->GetTransform().Find("Model/pelvis/Rthigh/Rcalf/Rfoot");
        ASSERT_NE(foot, nullptr);
        EXPECT_EQ(probe.m_Foot.Get(), foot) << "each instance points at its own bone";
        EXPECT_TRUE(probe.footFoundOnWake);
        EXPECT_TRUE(probe.meshOnWake) << "the model's meshes are set before anything wakes";
        // Both clips were already on the Animation when the probe woke: -1 would mean no Animation
        // was found.
        EXPECT_EQ(probe.clipsOnWake, 2);
        // The model's nodes come first, then the file's own children.
        Transform& model = *o->GetTransform().Find("Model");
        // The order of children matters to code that reaches them by index, so both of the model's
        // top nodes are checked by position.
        EXPECT_EQ(model.GetChild(0)->Owner().Name(), "Body");
        EXPECT_EQ(model.GetChild(1)->Owner().Name(), "pelvis");
        EXPECT_NE(o->GetTransform().Find("Shadow"), nullptr);
    }
    // The right foot's 0.12 plus the instance's 3 on x.
    ExpectNear(b.GetTransform().Find("Model/pelvis/Rthigh/Rcalf/Rfoot")->Position(), {3.12f, 0.05f, 0}, "b's foot");
    // Playing on start needs a frame, so the clip is checked after one step.
    Step();
    EXPECT_TRUE(a.GetTransform().Find("Model")->Owner().GetComponent<Animation>()->IsPlaying("walk"))
        << "the file's default clip plays on start";

    // A copy of a live instance points at its own bones too.
    SceneObject& copy = Instantiate(a);
    auto* body = copy.GetTransform().Find("Model/Body")->Owner().GetComponent<SkinnedMeshRenderer>();
    ASSERT_NE(body, nullptr);
    ASSERT_EQ(body->Bones().size(), 9u);
    EXPECT_EQ(body->Bones()[3].Get(), copy.GetTransform().Find("Model/pelvis/Rthigh/Rcalf/Rfoot"));
    // Shows the same for a registered field that refers to a component, not just for the skin's
    // own list.
    EXPECT_EQ(copy.GetComponent<ModelTestProbe>()->m_Body.Get(), body);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(ModelTest, BadModelKeysInAFileAreErrorsNamingTheObject) {
    // A JSON text and a piece of the error it must give; the file name is checked separately for
    // all of them.
    struct Case {
        const char* text;
        const char* fragment;
    };
    const Case cases[] = {
        {R"({"name": "A", "model": "Models/Walker"})", "object 'A' key 'model': expected {\"resource\""},
        {R"({"name": "A", "model": {"resource": "Models/Nothing"}})", "the model 'Models/Nothing' could not be loaded"},
        {R"({"name": "A", "model": {"resource": "Models/Walker", "clip": "run"}})", "has no clip 'run'"},
        {R"({"name": "A", "model": {"resource": "Models/Walker", "speed": 2}})", "unknown key 'speed'"},
        {R"({"name": "A", "model": {"resource": "Models/Walker"}, "components": [{"type": "ModelTestProbe",
            "fields": {"m_Foot": {"ref": "A/pelvis/Nothing"}}}]})", "no object at path 'A/pelvis/Nothing'"},
    };
    // Each text is refused as a whole while it is parsed, so a null document is expected and
    // nothing is instantiated.
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(SceneDocument::Parse(c.text, "Resources/Test.json", SceneDocument::Form::Prefab, error), nullptr) << c.text;
        EXPECT_NE(error.find("Resources/Test.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
    // A holder that declares its own Animation keeps it and its settings; the clips join it.
    {
        std::string error;
        // The model entry asks for the walk as its clip, while the declared component turns
        // playing on start off. The component's own setting has to win.
        auto document = SceneDocument::Parse(R"({"name": "H", "model": {"resource": "Models/Walker", "clip": "walk"},
            "components": [{"type": "Animation", "fields": {"m_PlayAutomatically": false}}]})",
                                             "Resources/H.json", SceneDocument::Form::Prefab, error);
        ASSERT_NE(document, nullptr) << error;
        // Instantiate returns the root objects, and at() throws on an empty list, so a missing
        // root fails the test cleanly.
        SceneObject& holder = *document->Instantiate(SceneManager::ActiveScene(), {}).at(0);
        EXPECT_EQ(holder.GetComponents<Animation>().size(), 1u);
        EXPECT_EQ(holder.GetComponent<Animation>()->GetClipCount(), 2);
        // One step gives automatic playing its chance, without which the check below would prove
        // nothing.
        Step();
        EXPECT_FALSE(holder.GetComponent<Animation>()->IsPlaying()) << "the file said not to play on start";
    }
    // The model held at the prefab's root: bone paths start at the root.
    std::string error;
    // In the file a reference starts with the root's own name, "Z/pelvis/...", while Find starts
    // below the object it is called on, so the same foot is "pelvis/..." there.
    auto document = SceneDocument::Parse(R"({"name": "Z", "model": {"resource": "Models/Walker"}, "components": [
        {"type": "ModelTestProbe", "fields": {"m_Foot": {"ref": "Z/pelvis/Lthigh/Lcalf/Lfoot"}}}]})",
                                         "Resources/Z.json", SceneDocument::Form::Prefab, error);
    ASSERT_NE(document, nullptr) << error;
    std::vector<SceneObject*> roots = document->Instantiate(SceneManager::ActiveScene(), {});
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->GetComponent<ModelTestProbe>()->m_Foot.Get(), roots[0]->GetTransform().Find("pelvis/Lthigh/Lcalf/Lfoot"));
}

TEST_F(ModelTest, NodeEntriesPutComponentsAndChildrenOnTheModelsBones) {
    std::string error;
    // Entries under "nodes" are keyed by the node's path in the model and add to what the model
    // brings. The two probes refer in opposite directions: the root's to the added marker, and the
    // marker's to one of the model's own bones. Both ends must therefore exist before references
    // are resolved.
    auto document = SceneDocument::Parse(R"({"name": "Z", "model": {"resource": "Models/Walker", "nodes": {
        "pelvis/Rthigh/Rcalf": {"components": [{"type": "ModelTestFootsteps"}],
                                "children": [{"name": "Marker", "position": [0, -0.1, 0],
                                              "components": [{"type": "ModelTestProbe",
                                                  "fields": {"m_Foot": {"ref": "Z/pelvis/Rthigh/Rcalf/Rfoot"}}}]}]},
        "Body": {"components": [{"type": "ModelTestFootsteps"}]}}},
      "components": [{"type": "ModelTestProbe", "fields": {"m_Foot": {"ref": "Z/pelvis/Rthigh/Rcalf/Marker"}}}]})",
                                         "Resources/Z.json", SceneDocument::Form::Prefab, error);
    ASSERT_NE(document, nullptr) << error;
    SceneObject& holder = *document->Instantiate(SceneManager::ActiveScene(), {}).at(0);
    Transform& calf = Bone(holder, "pelvis/Rthigh/Rcalf");
    EXPECT_NE(calf.Owner().GetComponent<ModelTestFootsteps>(), nullptr);
    Transform& marker = Bone(holder, "pelvis/Rthigh/Rcalf/Marker");
    // The marker is attached to the calf bone itself, so it moves with the leg.
    EXPECT_EQ(marker.Parent(), &calf);
    // An added child goes after the model's own, so the index of the foot under the calf stays 0.
    EXPECT_EQ(calf.GetChild(0)->Owner().Name(), "Rfoot") << "the model's own nodes come first";
    ExpectNear(marker.LocalPosition(), {0.f, -0.1f, 0.f}, "marker");
    EXPECT_EQ(holder.GetComponent<ModelTestProbe>()->m_Foot.Get(), &marker) << "references reach the children";
    EXPECT_EQ(marker.Owner().GetComponent<ModelTestProbe>()->m_Foot.Get(), &Bone(holder, "pelvis/Rthigh/Rcalf/Rfoot"));
    // The skinned body keeps its renderer and gets the file's component after it.
    SceneObject& body = Bone(holder, "Body").Owner();
    ASSERT_NE(body.GetComponent<SkinnedMeshRenderer>(), nullptr);
    // The added component must not cost the renderer what the model gave it.
    EXPECT_NE(body.GetComponent<SkinnedMeshRenderer>()->GetSharedMesh(), nullptr);
    EXPECT_NE(body.GetComponent<ModelTestFootsteps>(), nullptr);

    struct Case {
        const char* text;
        const char* fragment;
    };
    // A node entry accepts only its two keys, and its path must exist in the model. The scale case
    // shows that a pose cannot be changed this way, and the unknown component is reported with the
    // full path 'A/pelvis' rather than just the holder's name.
    const Case cases[] = {
        {R"({"name": "A", "model": {"resource": "Models/Walker", "nodes": [1]}})", "key 'model' 'nodes': expected"},
        {R"({"name": "A", "model": {"resource": "Models/Walker", "nodes": {"pelvis/Tail": {}}}})",
         "node 'pelvis/Tail': the model has no node at that path"},
        {R"({"name": "A", "model": {"resource": "Models/Walker", "nodes": {"pelvis": {"scale": [1, 1, 1]}}}})",
         "unknown key 'scale' (a node entry has components, children)"},
        {R"({"name": "A", "model": {"resource": "Models/Walker", "nodes": {"pelvis": {"components": [{"type": "Nope"}]}}}})",
         "object 'A/pelvis' component 'Nope'"},
        {R"({"name": "A", "model": {"resource": "Models/Walker", "nodes": {"pelvis": {"children": {}}}}})",
         "node 'pelvis' 'children': expected an array"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SceneDocument::Parse(c.text, "Resources/Test.json", SceneDocument::Form::Prefab, error), nullptr) << c.text;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(ModelTest, DamagedAndUnsupportedFilesGiveOneErrorNamingTheFile) {
    // The name is what a caller loads; the file is the path with its extension that the error must
    // quote.
    struct Case {
        const char* name;
        const char* file;
        const char* fragment;
    };
    // The truncated file is half of what its header promises: 10470 bytes of 20940.
    const Case cases[] = {
        {"Models/Damaged", "Resources/Models/Damaged.gltf", "is not valid glTF JSON"},
        {"Models/Truncated", "Resources/Models/Truncated.glb", "is truncated: its header gives 20940 bytes, the file has 10470"},
        {"Models/Version1", "Resources/Models/Version1.gltf", "is glTF version 1.0; only glTF 2.0 is read"},
        {"Models/MissingBuffer", "Resources/Models/MissingBuffer.gltf", "Missing.bin"},
        {"Models/EscapingBuffer", "Resources/Models/EscapingBuffer.gltf", "could not be read"},
        {"Models/BadAccessor", "Resources/Models/BadAccessor.gltf", "out of range"},
    };
    for (const Case& c : cases) {
        // Clearing before each load makes the count of one error apply to that file alone.
        log.Clear();
        EXPECT_EQ(Resources::Load<Model>(c.name), nullptr) << c.name;
        // Exactly one error: the importer's reason and the loader's statement that there is no
        // model belong to the same entry, as the checks below show.
        EXPECT_EQ(log.ErrorCount(), 1) << log.Text();
        EXPECT_TRUE(log.Contains(std::string("'") + c.file + "'")) << log.Text();
        EXPECT_TRUE(log.Contains(c.fragment)) << log.Text();
        EXPECT_TRUE(log.Contains("the model is not loaded")) << log.Text();
    }
}

TEST_F(ModelTest, BrokenDocumentsAreRefusedWithTheReason) {
    struct Case {
        const char* text;
        const char* fragment;
    };
    // Each text has one reason to be refused: a top level that is no object, a scene index past
    // the end, two nodes that are each other's children, or a reference to a mesh, skin, node or
    // sampler that the file does not have.
    const Case cases[] = {
        {R"([1, 2])", "is not a glTF document"},
        {R"({"nodes": []})", "no \"asset\""},
        {R"({"asset": {"version": "2.0"}, "extensionsRequired": ["KHR_draco_mesh_compression"]})",
         "requires the glTF extension KHR_draco_mesh_compression"},
        {R"({"asset": {"version": "2.0"}, "scene": 3, "scenes": [{"nodes": []}]})", "names scene 3"},
        {R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}], "nodes": [{"name": "A", "children": [1]},
            {"name": "B", "children": [0]}]})", "recursive reference"},
        {R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}], "nodes": [{"name": "A", "mesh": 5}]})", "meshes"},
        {R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}], "nodes": [{"name": "A", "skin": 3, "children": [7]}]})",
         "out of bounds"},
        {R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}], "nodes": [{"name": "A"}], "animations": [{"name": "x",
            "channels": [{"sampler": 4, "target": {"node": 9, "path": "rotation"}}], "samplers": []}]})", "out of bounds"},
    };
    for (const Case& c : cases) {
        std::string error;
        // FromGltf reports to the caller's string, so the log must still be without errors at the
        // end of the test.
        EXPECT_EQ(ModelImporter::FromGltf("Resources/Models/Broken.gltf", c.text, &error), nullptr) << c.text;
        EXPECT_NE(error.find("ModelImporter::FromGltf(): 'Resources/Models/Broken.gltf' "), std::string::npos) << error;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(ModelTest, HostileJsonIsRefusedBeforeAssimpReadsItAndMessagesStayShort) {
    // A hundred thousand arrays inside each other, enough to exhaust the stack of a reader that
    // recurses.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string longName(100000, 'x');
    struct Case {
        std::string text;
        const char* fragment;
    };
    // The second text hides the nesting in "extras", which a model does not need, so the depth
    // limit has to cover the whole document. The number in the third overflows a double, and the
    // last two put a very long string where the message would quote it.
    const Case cases[] = {
        {R"({"asset": {"version": "2.0"}, "extensionsRequired": [)" + deep + "]}", "nest deeper than 64 levels"},
        {R"({"asset": {"version": "2.0"}, "extras": )" + deep + "}", "nest deeper than 64 levels"},
        {R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}], "nodes": [{"translation": [1e400, 0, 0]}]})",
         "number too large"},
        {R"({"asset": {"version": "1.)" + longName + R"("}})", "only glTF 2.0 is read"},
        {R"({"asset": {"version": "2.0"}, "extensionsRequired": [")" + longName + R"("]})", "which is not supported"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(ModelImporter::FromGltf("Resources/Models/Hostile.gltf", c.text, &error), nullptr);
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error.substr(0, 300);
        // The size check is what proves the last two cases, where a message quoting the value in
        // full would still contain the expected fragment.
        EXPECT_LT(error.size(), 400u) << "the message quotes an excerpt, not the value";
    }
}

TEST_F(ModelTest, AnimationExtrasBeyondFloatRangeAreSkippedWithAShortWarning) {
    const std::optional<std::string> text = DataPath::ReadText("Resources/Models/Walker.gltf");
    ASSERT_TRUE(text);
    nlohmann::json doc = nlohmann::json::parse(*text);
    // 1e39 is a valid double and so survives the JSON parser, but it is beyond a float. The first
    // event fails on its time, the second on its argument, and the third is in order. The file's
    // own events are replaced.
    doc["animations"][0]["extras"]["events"] = nlohmann::json::parse(R"([
        {"time": 1e39, "function": "Footstep"},
        {"time": 0.25, "function": "Footstep", "float": -1e39},
        {"time": 0.5, "function": "Footstep", "float": 2.5}])");
    // A fourth event, with a time out of range and a very long name, so that its warning must cut
    // what it quotes.
    doc["animations"][0]["extras"]["events"].push_back({{"time", 1e39}, {"function", std::string(100000, 'F')}});
    // The second animation gets a wrap mode that does not exist; it costs a warning but not the
    // model.
    doc["animations"][1]["extras"]["wrapMode"] = std::string(100000, 'W');
    std::string error;
    const auto model = ModelImporter::FromGltf("Resources/Models/Walker.gltf", doc.dump(), &error);
    ASSERT_NE(model, nullptr) << error;
    const auto walk = model->FindClip("walk");
    ASSERT_NE(walk, nullptr);
    ASSERT_EQ(walk->Events().size(), 1u) << "only the event in range is kept";
    EXPECT_EQ(walk->Events()[0].floatParameter, 2.5f);
    // One warning for each refused entry: the times of events one and four, the argument of event
    // two, and the wrap mode.
    EXPECT_EQ(log.Count(LogLevel::Warning), 4) << log.Text().substr(0, 2000);
    EXPECT_TRUE(log.Contains("outside the clip's")) << log.Text().substr(0, 2000);
    EXPECT_TRUE(log.Contains("beyond float range")) << log.Text().substr(0, 2000);
    // Four warnings in fewer than 2000 characters, although two of the refused strings have 100000
    // each.
    EXPECT_LT(log.Text().size(), 2000u) << "messages quote excerpts, not the values";
}

TEST_F(ModelTest, EveryCutOfABinaryFileIsRefusedWithoutHarm) {
    const std::optional<std::string> bytes = DataPath::ReadText("Resources/Models/WalkerBinary.glb");
    ASSERT_TRUE(bytes);
    // A multiple of four plus one, so successive cuts move through all positions within a
    // four-byte word. The binary format is aligned to four bytes, and a rounder step would only
    // cut at its boundaries.
    constexpr size_t kStep = 97;  // bytes between cuts
    // Starts with no bytes at all and stops short of the full file, so each piece is incomplete
    // and must be refused.
    for (size_t length = 0; length < bytes->size(); length += kStep) {
        std::string error;
        EXPECT_EQ(ModelImporter::FromGltf("Resources/Models/Cut.glb", bytes->substr(0, length), &error), nullptr) << length;
        EXPECT_NE(error.find("'Resources/Models/Cut.glb'"), std::string::npos) << error;
    }
    // Garbage in the binary chunk (past the JSON) still loads or fails cleanly, never crashes.
    std::string scrambled = *bytes;
    // Changes every thirteenth byte in the second half of the file; a nonzero mask under exclusive
    // or alters each byte it touches. The file keeps its length and its headers, so the size
    // checks pass and the damaged values reach the code that uses them.
    for (size_t i = scrambled.size() / 2; i < scrambled.size(); i += 13) scrambled[i] = static_cast<char>(scrambled[i] ^ 0x5a);
    std::string error;
    (void)ModelImporter::FromGltf("Resources/Models/Scrambled.glb", scrambled, &error);
    // The result of the scrambled import is deliberately open, since some damage only shifts
    // numbers. What must hold is that the importer returns and logs no errors.
    EXPECT_EQ(log.ErrorCount(), 0) << "errors went to the caller's string";
}

// An accessor of another type than its use needs (a translation read from a VEC4) is refused
// before the glTF reader sees it; the reader would leak what it read before giving up, which the
// sanitizer build reports at exit.
TEST_F(ModelTest, AccessorsOfTheWrongTypeForTheirUseAreRefused) {
    const std::optional<std::string> text = DataPath::ReadText("Resources/Models/Walker.gltf");
    ASSERT_TRUE(text);
    struct Case {
        // A JSON pointer from the top of the document, for example /skins/0/inverseBindMatrices.
        // The value found there is the index of an accessor.
        const char* pointer;  // the accessor reference whose accessor's type is changed
        const char* type;
        const char* fragment;
    };
    // The fragments name the use, not just the accessor, since the same accessor type can be right
    // in one place and wrong in another. Colours are the one entry here with two permitted types.
    const Case cases[] = {
        {"/animations/0/samplers/0/output", "VEC3", "where animation 0 channel 0 (rotation) output needs VEC4"},
        {"/animations/0/samplers/0/input", "VEC2", "where animation 0 sampler 0 input needs SCALAR"},
        {"/meshes/0/primitives/0/attributes/POSITION", "VEC4", "where mesh 0 primitive 0 attribute POSITION needs VEC3"},
        {"/meshes/0/primitives/0/attributes/JOINTS_0", "SCALAR", "attribute JOINTS_0 needs VEC4"},
        {"/meshes/0/primitives/0/attributes/WEIGHTS_0", "VEC3", "attribute WEIGHTS_0 needs VEC4"},
        {"/meshes/0/primitives/0/attributes/COLOR_0", "VEC2", "attribute COLOR_0 needs VEC3 or VEC4"},
        {"/meshes/0/primitives/0/indices", "VEC3", "primitive 0 indices needs SCALAR"},
        {"/skins/0/inverseBindMatrices", "MAT3", "where skin 0 inverseBindMatrices needs MAT4"},
    };
    for (const Case& c : cases) {
        nlohmann::json doc = nlohmann::json::parse(*text);
        // Follows the reference to its index and then changes the type of that accessor, leaving
        // the reference as it was.
        const size_t accessor = doc.at(nlohmann::json::json_pointer(c.pointer)).get<size_t>();
        doc["accessors"][accessor]["type"] = c.type;
        std::string error;
        EXPECT_EQ(ModelImporter::FromGltf("Resources/Models/Typed.gltf", doc.dump(), &error), nullptr) << c.pointer;
        // The trailing space ends the type in the message, so VEC3 cannot match as the start of a
        // longer word.
        EXPECT_NE(error.find("'Resources/Models/Typed.gltf' gives accessor " + std::to_string(accessor) + " the type " +
                             c.type + " "),
                  std::string::npos)
            << error;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }

    // A shipped weapon with one token changed: the output of its first translation channel as VEC4.
    DataPath::SetRoot(KORVANTH_DATA_DIR);
    std::optional<std::string> bytes = DataPath::ReadText("Resources/Models/Weapons/M4.glb");
    ASSERT_TRUE(bytes);
    // Must match the file byte for byte, as the JSON part of the binary file is searched as plain
    // text; the assertion below stops the test if the asset was exported anew with other numbers.
    const std::string accessor17 = R"({"bufferView":12,"byteOffset":76,"componentType":5126,"count":1,"type":"VEC3"})";
    const size_t at = bytes->find(accessor17);
    ASSERT_NE(at, std::string::npos);
    // The text ends in "VEC3" with its quotes and a closing brace, seven characters, so the
    // replacement starts seven from the end and covers the six of the quoted type. The new type is
    // just as long, which keeps the lengths and offsets stored in the binary file right.
    bytes->replace(at + accessor17.size() - 7, 6, "\"VEC4\"");
    std::string error;
    EXPECT_EQ(ModelImporter::FromGltf("Resources/Models/Weapons/M4.glb", *bytes, &error), nullptr);
    EXPECT_NE(error.find("gives accessor 17 the type VEC4 where animation 0 channel "), std::string::npos) << error;
    EXPECT_NE(error.find("(translation) output needs VEC3"), std::string::npos) << error;
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

// An image's or buffer's data address with a long or odd media type is refused before the glTF
// reader, which leaks on a long one; the usual ones load.
TEST_F(ModelTest, DataAddressesNeedAShortPlainMediaType) {
    const std::optional<std::string> text = DataPath::ReadText("Resources/Models/TexturedEmbedded.gltf");
    ASSERT_TRUE(text);
    struct Case {
        std::string type;  // in place of "image/png"
        bool loads;
    };
    // The empty type is allowed because a data address may leave it out. The refused ones are too
    // long in different ways, have no slash, or have nothing in front of it.
    const Case cases[] = {
        {"image/png", true},
        {"", true},
        {std::string(120, '(') + "image/png", false},
        {"image/" + std::string(100, 'p'), false},
        {"image png", false},
        {"/png", false},
    };
    for (const Case& c : cases) {
        std::string changed = *text;
        const size_t at = changed.find("data:image/png;");
        ASSERT_NE(at, std::string::npos);
        // Skips the five characters of "data:" and replaces the nine of "image/png", leaving the
        // semicolon and the encoded image in place.
        changed.replace(at + 5, 9, c.type);
        std::string error;
        const auto model = ModelImporter::FromGltf("Resources/Models/Addressed.gltf", changed, &error);
        // Compares both ways at once: a refused type that loads fails just like a permitted one
        // that does not.
        EXPECT_EQ(model != nullptr, c.loads) << c.type << ": " << error;
        if (!c.loads) {
            EXPECT_NE(error.find("gives image 0 the data address"), std::string::npos) << error;
        }
    }
}

// A triangle skinned to six joints through two sets of joints and weights: its first vertex has five
// influences, its second six, its third one. Each vertex keeps the four heaviest, scaled to sum 1.
// The heaviest weights sit on the later joints, so keeping the first four read would show.
std::string SixJointTriangle() {
    std::string bytes;
    // Copies the values as they lie in memory. glTF buffers are little-endian, so this needs a
    // little-endian machine.
    const auto put = [&bytes](const void* data, size_t size) { bytes.append(static_cast<const char*>(data), size); };
    const float positions[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    // Each row of four belongs to one vertex, and the second set continues the first. The first
    // vertex has joints 0 to 4 with weights 0.1, 0.15, 0.2, 0.25 and 0.3; the second has joints 0
    // to 5 with 0.05, 0.1, 0.15, 0.2, 0.22 and 0.28. Both sum to 1. Unused places name joint 0
    // with weight 0.
    const uint8_t joints0[12] = {0, 1, 2, 3, 0, 1, 2, 3, 0, 0, 0, 0};
    const uint8_t joints1[12] = {4, 5, 0, 0, 4, 5, 0, 0, 0, 0, 0, 0};
    const float weights0[12] = {0.1f, 0.15f, 0.2f, 0.25f, 0.05f, 0.1f, 0.15f, 0.2f, 1.f, 0.f, 0.f, 0.f};
    const float weights1[12] = {0.3f, 0.f, 0.f, 0.f, 0.22f, 0.28f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f};
    // The order of these writes is the order of the buffer views below; the table of sizes there
    // must follow any change here.
    put(positions, sizeof positions);
    put(joints0, sizeof joints0);
    put(joints1, sizeof joints1);
    put(weights0, sizeof weights0);
    put(weights1, sizeof weights1);
    for (int j = 0; j < 6; ++j) {
        // The joints have no pose of their own, so the matrix that undoes it is the identity for
        // all six.
        const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        put(identity, sizeof identity);
    }
    static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string base64;
    // Base64 by hand: three bytes become one 24-bit number, which is written as four digits of six
    // bits. Missing bytes count as zero, and n bytes give n + 1 digits, so a single left-over byte
    // would give two digits and two equals signs. The 540 bytes here divide by three, which makes
    // 720 digits and no padding.
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - i);
        uint32_t v = 0;
        for (size_t k = 0; k < 3; ++k) v = v << 8 | (k < n ? static_cast<uint8_t>(bytes[i + k]) : 0u);
        for (size_t k = 0; k < 4; ++k) base64 += k <= n ? kDigits[(v >> (18 - 6 * k)) & 63] : '=';
    }
    nlohmann::json doc = {{"asset", {{"version", "2.0"}}}, {"scene", 0}, {"scenes", {{{"nodes", {0}}}}}};
    // Node 0 is the root, 1 to 6 are the joints and 7 is the body. The children list, the skin's
    // joints and the pushes below all rely on this numbering.
    doc["nodes"] = {{{"name", "Root"}, {"children", {1, 2, 3, 4, 5, 6, 7}}}};
    for (int j = 0; j < 6; ++j) doc["nodes"].push_back({{"name", "J" + std::to_string(j)}});
    doc["nodes"].push_back({{"name", "Body"}, {"mesh", 0}, {"skin", 0}});
    doc["skins"] = {{{"joints", {1, 2, 3, 4, 5, 6}}, {"inverseBindMatrices", 5}}};
    nlohmann::json primitive;
    primitive["attributes"] = {{"POSITION", 0}, {"JOINTS_0", 1}, {"JOINTS_1", 2}, {"WEIGHTS_0", 3}, {"WEIGHTS_1", 4}};
    nlohmann::json mesh;
    mesh["name"] = "Body";
    // A one-element list in braces can be taken as a plain copy of the element, depending on the
    // compiler; json::array makes it an array for certain.
    mesh["primitives"] = nlohmann::json::array({primitive});
    doc["meshes"] = nlohmann::json::array({mesh});
    // Bytes in each block: 9 floats are 36, 12 byte-sized joints are 12, 12 weights are 48, and
    // six matrices of 16 floats are 384. The three tables are read by the same index, which is
    // also the accessor number used by the attributes and the skin.
    const size_t sizes[] = {36, 12, 12, 48, 48, 384};
    const char* const types[] = {"VEC3", "VEC4", "VEC4", "VEC4", "VEC4", "MAT4"};
    const int components[] = {5126, 5121, 5121, 5126, 5126, 5126};
    size_t offset = 0;
    for (size_t i = 0; i < 6; ++i) {
        doc["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", offset}, {"byteLength", sizes[i]}});
        // The last accessor counts six matrices; the others count the three vertices.
        nlohmann::json accessor = {{"bufferView", i}, {"componentType", components[i]}, {"count", i == 5 ? 6 : 3}, {"type", types[i]}};
        // glTF requires the bounds on a position accessor, so they are given for the first one
        // only; they are those of the three corners.
        if (i == 0) {
            accessor["min"] = {0, 0, 0};
            accessor["max"] = {1, 1, 0};
        }
        doc["accessors"].push_back(accessor);
        // The blocks follow each other without gaps, so they start at 0, 36, 48, 60, 108 and 156
        // and end at 540, the length of the buffer.
        offset += sizes[i];
    }
    doc["buffers"] = {{{"byteLength", bytes.size()}, {"uri", "data:application/octet-stream;base64," + base64}}};
    return doc.dump();
}

TEST_F(ModelTest, AVertexWithFiveOrSixInfluencesKeepsTheFourHeaviestSummingToOne) {
    std::string error;
    const std::shared_ptr<Model> model = ModelImporter::FromGltf("Resources/Models/SixJoints.gltf", SixJointTriangle(), &error);
    ASSERT_TRUE(model) << error;
    SceneObject& holder = model->Instantiate();
    const auto renderers = holder.GetComponentsInChildren<SkinnedMeshRenderer>(true);
    ASSERT_EQ(renderers.size(), 1u);
    const SkinnedMeshRenderer& body = *renderers[0];
    const Mesh& mesh = *body.GetSharedMesh();
    ASSERT_EQ(mesh.VertexCount(), 3);
    // The weights are keyed by bone name, because neither the order of the bones nor that of a
    // vertex's four places is part of what is tested.
    struct Row {
        Vector3 position;  // in the engine's space: x mirrored
        std::map<std::string, float> weights;
    };
    // The first vertex loses J0 with 0.1, leaving 0.9, so J4 ends at 0.3 / 0.9, about 0.333. The
    // second loses J0 and J1, together 0.15, and its rest is divided by 0.85. The third has a
    // single influence and stays as it is.
    const Row rows[] = {
        {{0, 0, 0}, {{"J1", 0.15f / 0.9f}, {"J2", 0.2f / 0.9f}, {"J3", 0.25f / 0.9f}, {"J4", 0.3f / 0.9f}}},
        {{-1, 0, 0}, {{"J2", 0.15f / 0.85f}, {"J3", 0.2f / 0.85f}, {"J4", 0.22f / 0.85f}, {"J5", 0.28f / 0.85f}}},
        {{0, 1, 0}, {{"J0", 1.f}}},
    };
    for (const Row& row : rows) {
        // The vertex is found by its position, so the importer is free to reorder the triangle's
        // corners.
        int vertex = -1;
        for (int v = 0; v < mesh.VertexCount(); ++v)
            if ((mesh.Vertices()[static_cast<size_t>(v)] - row.position).Magnitude() < kTolerance) vertex = v;
        ASSERT_GE(vertex, 0) << row.position.x << " " << row.position.y;
        const BoneWeight& w = mesh.BoneWeights()[static_cast<size_t>(vertex)];
        std::map<std::string, float> got;
        float total = 0.f;
        for (size_t k = 0; k < 4; ++k) {
            // The sum takes in all four places, including those skipped on the next line, before
            // the weights are looked at one by one.
            total += w.weight[k];
            // Empty places still carry a bone index, so without this the third vertex could show a
            // bone with weight 0 and fail the count.
            if (w.weight[k] == 0.f) continue;
            const Transform* bone = body.Bones().at(static_cast<size_t>(w.boneIndex[k])).Get();
            ASSERT_NE(bone, nullptr);
            got[bone->Owner().Name()] += w.weight[k];
        }
        EXPECT_NEAR(total, 1.f, 1e-5f) << vertex;
        // The count rules out an extra bone; a missing one would read as 0 in the comparison
        // below.
        ASSERT_EQ(got.size(), row.weights.size()) << vertex;
        for (const auto& [name, weight] : row.weights) EXPECT_NEAR(got[name], weight, 1e-5f) << vertex << " " << name;
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(ModelTest, EveryShippedModelLoadsAndInstantiatesCleanly) {
    DataPath::SetRoot(KORVANTH_DATA_DIR);
    const std::filesystem::path resources = std::filesystem::path(KORVANTH_DATA_DIR) / "Resources";
    // Paths the characters' and weapons' code looks up from the object that holds the model.
    const std::map<std::string, std::vector<std::string>> pathsByFolder = {
        {"Models/Zombies", {"pelvis", "pelvis/Rthigh/Rcalf/Rfoot", "pelvis/Lthigh/Lcalf/Lfoot", "pelvis/Spine01"}},
        {"Models/Player", {"Hands", "Hands/Spine02", "Hands/WeaponDummy"}},
        {"Models/Weapons", {"Body", "Muzzle"}},
        {"Models/Items", {"Body"}},
        {"Models/Level", {}},  // the level props: one mesh node each, looked up by nothing
        {"Models/City", {}},   // the city map's ground, town, buildings and icon parts: one mesh node each
        {"Models/Mall", {}},   // the mall's hall, shop fronts and props: one mesh node each
    };
    // Each entry is a full path from the object that holds the model, so the list also fixes how
    // the parts are nested, not just their names.
    const std::vector<std::string> gun = {"Base", "Base/Neck", "Base/Neck/Barrel", "Base/Neck/Barrel/Muzzle"};
    const std::map<std::string, std::vector<std::string>> pathsByModel = {
        {"Models/Items/Turret", gun},
        {"Models/Items/LaserTurret", gun},
    };
    int models = 0;
    // Walks the whole resource tree, so a newly added model is tested without being listed here.
    for (const auto& item : std::filesystem::recursive_directory_iterator(resources)) {
        const std::string suffix = item.path().extension().string();
        if (!item.is_regular_file() || (suffix != ".gltf" && suffix != ".glb")) continue;
        // Turns the file's path into the name that Resources::Load takes: relative to the resource
        // folder, without the extension and with forward slashes on any platform. Weapons/M4.glb
        // under Models becomes "Models/Weapons/M4".
        std::string name = std::filesystem::relative(item.path(), resources).replace_extension().generic_string();
        SCOPED_TRACE(name);
        std::shared_ptr<Model> model = Resources::Load<Model>(name);
        ASSERT_TRUE(model) << log.Text();
        EXPECT_FALSE(model->Nodes().empty());
        SceneObject& instance = model->Instantiate();
        EXPECT_GT(instance.GetTransform().ChildCount(), 0);
        const auto paths = pathsByFolder.find(std::filesystem::path(name).parent_path().generic_string());
        // A model in a new folder fails here until the folder is listed with the paths its code
        // needs. An empty list is a valid entry and asks for none.
        ASSERT_NE(paths, pathsByFolder.end()) << "a model folder this test does not know";
        // The sentry guns' templates name their base, turning head and muzzle flash instead of a body.
        const auto own = pathsByModel.find(name);
        // A model's own list takes the place of its folder's, so the turrets are not asked for the
        // "Body" that other items must have.
        for (const std::string& path : own != pathsByModel.end() ? own->second : paths->second)
            EXPECT_NE(instance.GetTransform().Find(path), nullptr) << path;
        // Every curve of every clip moves an object of the instance, and every skin bone is there.
        for (const std::shared_ptr<AnimationClip>& clip : model->Clips()) {
            // A curve names its target by path from the holder, so a renamed or folded node would
            // leave the clip moving nothing. The same check covers the clips of all models.
            for (const TransformCurve& curve : clip->Curves())
                ASSERT_NE(instance.GetTransform().Find(curve.path), nullptr) << clip->Name() << " animates " << curve.path;
            // The animation states' events take an integer.
            for (const AnimationEvent& event : clip->Events()) {
                // Only events for this function are held to the integer argument; others may carry
                // what they like.
                if (event.functionName == "HandleAnimationEvent") {
                    EXPECT_EQ(event.argument, AnimationEventArgument::Int) << clip->Name();
                }
            }
        }
        for (const SkinnedMeshRenderer* skin : instance.GetComponentsInChildren<SkinnedMeshRenderer>())
            for (const Ref<Transform>& bone : skin->Bones()) EXPECT_TRUE(bone) << skin->Owner().Name();
        // Removed at once, so the instances do not pile up in the scene; the reference must not be
        // used after this.
        DestroyImmediate(instance);
        ++models;
    }
    // Has to be changed whenever a model is added or removed. It also keeps the test from passing
    // because the folder walk found nothing.
    EXPECT_EQ(models, 130);  // with the two pickups, the five thrown gadgets, the rocket, the five cutter parts, the two sentry guns, the mine, the mortar and its shell, the levels' props, the city map's models and the casino's slot machine
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.Text();
}

TEST_F(ModelTest, RecordedDrawsUseTheMannequinShadersAndTheFadeValuesAreReady) {
    // Global render state is reset before the test and again at its end, so nothing set here
    // reaches another test.
    RenderSystem::ResetGlobals();
    Screen::SetResolution(800, 600);
    auto backend = std::make_unique<NullRenderBackend>();
    // Taken before the pointer is moved into the render system, which owns the backend from then
    // on; the reference is valid until the system is destroyed.
    NullRenderBackend& null = *backend;
    // Held in an optional so that the system can be destroyed at a chosen point, before the final
    // reset, rather than at the end of the scope.
    std::optional<RenderSystem> render;
    render.emplace(std::move(backend));

    SceneObject& cameraObject = SceneObject::Create("Camera");
    cameraObject.SetTag("MainCamera");
    // The camera stands 4 m in front of the model and is turned by 180 degrees to look back at the
    // origin, where the model stands facing it.
    cameraObject.GetTransform().SetPosition({0, 1, 4});
    cameraObject.GetTransform().SetRotation(Quaternion::Euler(0, 180, 0));
    cameraObject.AddComponent<Camera>();
    std::shared_ptr<Model> model = Walker();
    ASSERT_TRUE(model);
    SceneObject& holder = model->Instantiate(nullptr, "walk");
    Step();
    std::vector<std::string> drawn = null.DrawnObjects();
    // Sorted, because the order of drawing is not what this checks.
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<std::string>{"Body", "Hat"}));
    for (const RenderCall* call : null.Of(RenderCallType::DrawMesh)) EXPECT_EQ(call->shaderName, "Mannequin/Lit");

    // The fade-out material as the agent sets it: its values are the shader's own properties.
    auto& body = *holder.GetTransform().Find("Body")->Owner().GetComponent<SkinnedMeshRenderer>();
    // Replaces the material on this one renderer, so the hat goes on using the lit shader.
    body.SetMaterial(Material::Create("Mannequin/Dissolve"));
    const std::shared_ptr<Material> fade = body.GetMaterial();
    // Setting a value by name needs the shader to have that property, so the names used for the
    // fade are checked first.
    for (const char* property : {"_TimeOffs", "_Invert", "_Duration", "_FXColor", "_Params", "_Color", "_MainTex"})
        EXPECT_TRUE(fade->HasProperty(property)) << property;
    EXPECT_TRUE(body.GetSharedMaterial()->HasProperty("_Params")) << "the first-person flag is there before a fade";
    fade->SetFloat("_TimeOffs", -Time::TimeSinceLevelLoad());
    fade->SetFloat("_Duration", 2.f);
    Step();
    bool fadeDrawn = false;
    // Takes the shader of the last draw of the body in the list, so a draw recorded before the
    // change of material does not decide the result.
    for (const RenderCall* call : null.Of(RenderCallType::DrawMesh))
        if (call->objectName == "Body") fadeDrawn = call->shaderName == "Mannequin/Dissolve";
    EXPECT_TRUE(fadeDrawn);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
    // Ends the render system, and the backend it owns, while the test can still reset the globals
    // after it.
    render.reset();
    RenderSystem::ResetGlobals();
}

}  // namespace
