#pragma once
// GLSL text of the programs the OpenGL renderer draws with, before any GL call: which file holds a
// shader's program, which defines a draw asks for, and the text handed to the compiler.
//
// A program lives in one file, "<shader name>.glsl" under a shader folder ("Particles/Additive" ->
// "Particles/Additive.glsl"), holding both stages: the vertex stage inside `#ifdef VERTEX`, the
// fragment stage inside `#ifdef FRAGMENT`. The file has no `#version` line; it may pull in shared
// text with `#include "Include/Fog.glsl"` lines (paths relative to the shader folder, at most
// kMaxIncludeDepth deep). Assembly puts, in this order: `#version 330 core`, the stage define, the
// variant's defines (`PASS`, `QUALITY_LEVEL`, `QUALITY_LEVEL_COUNT`, then one `#define K 1` per
// keyword), and the file with its includes expanded. `#line` directives keep compiler messages
// pointing at the right file (source string 0 is the shader's file, 1.. the includes in the
// order they were first met) and line.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Material;
class RenderState;

enum class GlShaderStage { Vertex, Fragment };

// What picks one compiled program of a shader.
struct GlShaderVariant {
    std::string shaderName;
    int pass = 0;                       // 0..PassCount()-1
    int qualityLevel = 0;               // QualitySettings index
    int qualityLevelCount = 1;
    std::vector<std::string> keywords;  // sorted, unique, valid identifiers

    bool operator==(const GlShaderVariant&) const = default;
};

// A file's text with its includes expanded.
struct GlExpandedSource {
    std::string text;
    // Files by source string number: [0] the shader's own file, then each include.
    std::vector<std::string> files;
};

class GlShaderSource {
public:
    static constexpr int kMaxIncludeDepth = 8;

    // Returns the file's text, or nullopt when there is no such file. `name` is relative to the
    // shader folder ("Include/Fog.glsl").
    using Reader = std::function<std::optional<std::string>(std::string_view name)>;

    // "Particles/Additive" -> "Particles/Additive.glsl".
    static std::string FileFor(std::string_view shaderName);
    // True for names a shader folder may hold: relative, '/'-separated, no "." or ".." parts, no
    // backslash or control character.
    static bool IsSafeName(std::string_view name);
    // [A-Za-z_][A-Za-z0-9_]*, and not starting with "GL_" (reserved by GLSL).
    static bool IsValidDefine(std::string_view keyword);

    // The defines of a draw: every keyword of the material, and the global keywords the shader
    // declares (Shader::Keywords()); invalid names are left out (listed in `rejected` when given).
    static std::vector<std::string> VariantKeywords(const Material& material, const RenderState& global,
                                                    std::vector<std::string>* rejected = nullptr);
    // One string per variant, for cache maps: "Particles/Additive|1|2/3|KEY_A KEY_B".
    static std::string VariantKey(const GlShaderVariant& variant);

    // Expands `#include "..."` lines of `fileName` through `reader`. Nullopt with `error` set when
    // the file or an include is missing, an include line is malformed, names an unsafe path, or
    // includes nest deeper than kMaxIncludeDepth (a cycle ends there too).
    static std::optional<GlExpandedSource> Expand(std::string_view fileName, const Reader& reader, std::string* error);
    // The full text of one stage for the compiler.
    static std::string Assemble(GlShaderStage stage, const GlExpandedSource& source, const GlShaderVariant& variant);
};

}  // namespace engine
