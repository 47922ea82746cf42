#pragma once
// Makes its object pulse in size: the local scale becomes Center + ScalePeek x sin (or cos) of
// pi x ScaleTime, where ScaleTime runs at Speed half-cycles per second while the object's renderer
// is seen by a camera (always, when it has no renderer). With the defaults a scale of 1 swings
// between 3 and -1: a negative scale mirrors the object, as the level data that uses it expects.
//
// Level data: {"type": "ScaleAnimationOnObject", "fields": {"ScalePeek": [0.1, 0.1, 0], "Speed": 2}}.

#include "game/foundation/Engine.h"

namespace game {

class ScaleAnimationOnObject : public Component {
public:
    enum class Scaletype { Coserp = 0, Sinerp = 1 };

    Vector3 ScalePeek{2.f, 2.f, 2.f};  // amplitude per axis
    Scaletype Type = Scaletype::Sinerp;
    float Speed = 1.f;  // half-cycles per second
    Vector3 Center;     // the local scale at creation
    Ref<Renderer> Mesh;
    Ref<Transform> MyTransform;
    float ScaleTime = 0.f;  // seconds of visible time x Speed

    void Awake() override;
    void Update() override;
};

}  // namespace game
