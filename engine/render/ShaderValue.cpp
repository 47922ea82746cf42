/*
 * Names shader property types and reads a stored value as a colour, vector or float, converting by
 * its `type` tag.
 */
#include "engine/render/ShaderValue.h"

namespace engine {

const char* ShaderPropertyTypeName(ShaderPropertyType type) {
    switch (type) {
        case ShaderPropertyType::Float: return "Float";
        case ShaderPropertyType::Color: return "Color";
        case ShaderPropertyType::Vector: return "Vector";
        case ShaderPropertyType::Matrix: return "Matrix";
        case ShaderPropertyType::Texture: return "Texture";
    }
    // Reached only by a value outside the enum; the switch covers every declared type.
    return "Float";
}

Color ShaderValue::AsColor() const {
    switch (type) {
        case ShaderPropertyType::Color: return color;
        case ShaderPropertyType::Vector: return {vector.x, vector.y, vector.z, vector.w};
        // The number fills alpha too: 0.5 reads as (0.5, 0.5, 0.5, 0.5), not as an opaque grey.
        case ShaderPropertyType::Float: return {number, number, number, number};
        // Matrix and Texture values have no colour reading, so they give a default-made Color
        // rather than failing.
        default: return {};
    }
}

Vector4 ShaderValue::AsVector() const {
    switch (type) {
        case ShaderPropertyType::Vector: return vector;
        case ShaderPropertyType::Color: return {color.r, color.g, color.b, color.a};
        case ShaderPropertyType::Float: return {number, number, number, number};
        default: return {};
    }
}

float ShaderValue::AsFloat() const {
    switch (type) {
        case ShaderPropertyType::Float: return number;
        case ShaderPropertyType::Color: return color.r;
        case ShaderPropertyType::Vector: return vector.x;
        default: return 0.f;
    }
}

}  // namespace engine
