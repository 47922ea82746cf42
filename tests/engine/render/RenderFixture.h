/*
 * Gives each test a fresh render system over a backend that records calls instead of drawing, with
 * builders that put cameras, quads and materials into the scene. A test builds its objects, steps
 * a frame, then reads the recorded calls through the plain backend pointer kept beside the system.
 */
#pragma once
// A runtime with a render system over the null backend, and builders for small scenes.

#include <memory>
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace test {

class RenderTest : public EngineTest {
protected:
    RenderTest() {
        engine::RenderSystem::ResetGlobals();
        engine::Screen::SetResolution(800, 600);
        auto backend = std::make_unique<engine::NullRenderBackend>();
        // Taken before the move, which leaves backend empty. The pointer owns nothing and is good
        // only while render holds the system.
        null = backend.get();
        render.emplace(std::move(backend));
    }
    ~RenderTest() override {
        // The system goes first, so the globals are not reset under a live one.
        render.reset();
        engine::RenderSystem::ResetGlobals();
    }

    // A unit quad in the XY plane facing -Z (towards a camera on the -Z side), centred on the origin.
    static std::shared_ptr<engine::Mesh> Quad(std::string name = "Quad") {
        auto mesh = engine::Mesh::Create(std::move(name));
        mesh->SetVertices({{-0.5f, -0.5f, 0.f}, {-0.5f, 0.5f, 0.f}, {0.5f, 0.5f, 0.f}, {0.5f, -0.5f, 0.f}});
        // Both triangles share the diagonal from vertex 0 to vertex 2 and wind the same way, so
        // they face the same side.
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        return mesh;
    }

    engine::Camera& MakeCamera(const std::string& name, engine::Vector3 position, float depth = 0.f,
                               bool main = true) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        // A test with several cameras passes false for the others, so that one object carries the
        // tag.
        if (main) object.SetTag("MainCamera");
        object.GetTransform().SetPosition(position);
        auto& camera = object.AddComponent<engine::Camera>();
        camera.SetDepth(depth);
        return camera;
    }

    engine::MeshRenderer& MakeQuad(const std::string& name, engine::Vector3 position,
                                   std::shared_ptr<engine::Material> material, int layer = 0) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        object.SetLayer(layer);
        object.GetTransform().SetPosition(position);
        // The mesh is named after its object: a quad "Button" is recorded with the mesh name
        // "ButtonMesh".
        object.AddComponent<engine::MeshFilter>().SetSharedMesh(Quad(name + "Mesh"));
        auto& renderer = object.AddComponent<engine::MeshRenderer>();
        renderer.SetSharedMaterial(std::move(material));
        return renderer;
    }

    static std::shared_ptr<engine::Material> Opaque(const std::string& name, int queue = -1) {
        auto m = engine::Material::Create("Diffuse");
        m->SetName(name);
        // A negative queue keeps the one that comes with the shader.
        if (queue >= 0) m->SetRenderQueue(queue);
        return m;
    }
    static std::shared_ptr<engine::Material> Transparent(const std::string& name, int queue = -1) {
        auto m = engine::Material::Create("Transparent/Diffuse");
        m->SetName(name);
        if (queue >= 0) m->SetRenderQueue(queue);
        return m;
    }

    engine::NullRenderBackend* null = nullptr;
    std::optional<engine::RenderSystem> render;
};

}  // namespace test
