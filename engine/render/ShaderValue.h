#pragma once
// One value a shader reads by property name ("_Color", "_MainTex"): on a material, as a shader's
// default, or as a global value. One struct for every kind keeps the property tables simple; only
// the members of its `type` matter.

#include <map>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine {

class Texture;

enum class ShaderPropertyType { Float, Color, Vector, Matrix, Texture };

const char* ShaderPropertyTypeName(ShaderPropertyType type);

struct ShaderValue {
    ShaderPropertyType type = ShaderPropertyType::Float;
    float number = 0.f;
    Color color;
    Vector4 vector;
    Matrix4x4 matrix = Matrix4x4::Identity();
    std::shared_ptr<Texture> texture;         // may be null (the shader's default then applies)
    Vector2 textureScale = Vector2::One();    // texture coordinates = uv * scale + offset
    Vector2 textureOffset;

    static ShaderValue OfFloat(float value) {
        ShaderValue v;
        v.type = ShaderPropertyType::Float;
        v.number = value;
        return v;
    }
    static ShaderValue OfColor(Color value) {
        ShaderValue v;
        v.type = ShaderPropertyType::Color;
        v.color = value;
        return v;
    }
    static ShaderValue OfVector(Vector4 value) {
        ShaderValue v;
        v.type = ShaderPropertyType::Vector;
        v.vector = value;
        return v;
    }
    static ShaderValue OfMatrix(const Matrix4x4& value) {
        ShaderValue v;
        v.type = ShaderPropertyType::Matrix;
        v.matrix = value;
        return v;
    }
    static ShaderValue OfTexture(std::shared_ptr<Texture> value) {
        ShaderValue v;
        v.type = ShaderPropertyType::Texture;
        v.texture = std::move(value);
        return v;
    }

    // Colours and vectors read as each other (r, g, b, a = x, y, z, w); a float reads as a
    // grey colour / a vector of four equal parts.
    Color AsColor() const;
    Vector4 AsVector() const;
    // A colour or vector reads as its first part.
    float AsFloat() const;
};

// Values by property name; std::less<> allows look-ups by string_view.
using ShaderValueTable = std::map<std::string, ShaderValue, std::less<>>;

}  // namespace engine
