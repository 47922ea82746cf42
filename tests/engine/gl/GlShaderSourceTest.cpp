/*
 * Checks how shader text is put together: includes are expanded into one source, keywords are
 * gathered from the material and the global state, and a generated header of defines goes on top.
 * Files come from an in-memory map through the reader callback, so the expansion tests touch no
 * disk. Whole strings are compared because the order of defines and the line directives are part
 * of the result.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/RenderState.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/GlShaderSource.h"

using namespace engine;

namespace {

// The lambda holds its own copy of the map, so the reader stays valid after a temporary argument
// is gone. An absent name gives nullopt, which Expand() reports as a file that does not exist.
GlShaderSource::Reader FilesOf(const std::map<std::string, std::string>& files) {
    return [files](std::string_view name) -> std::optional<std::string> {
        auto it = files.find(std::string(name));
        if (it == files.end()) return std::nullopt;
        return it->second;
    };
}

TEST(GlShaderSource, AssemblyPutsVersionStageAndVariantDefinesBeforeTheFile) {
    GlExpandedSource source{"uniform vec4 _Color;\n", {"Unlit/Color.glsl"}};
    GlShaderVariant variant{"Unlit/Color", 1, 2, 3, {"FOG_OFF", "SOFT_EDGES"}};

    const std::string vertex = GlShaderSource::Assemble(GlShaderStage::Vertex, source, variant);
    EXPECT_EQ(vertex,
              "#version 330 core\n#define VERTEX 1\n#define PASS 1\n#define QUALITY_LEVEL 2\n#define QUALITY_LEVEL_COUNT 3\n"
              "#define FOG_OFF 1\n#define SOFT_EDGES 1\n#line 1 0\nuniform vec4 _Color;\n");
    const std::string fragment = GlShaderSource::Assemble(GlShaderStage::Fragment, source, variant);
    EXPECT_NE(fragment.find("#define FRAGMENT 1\n"), std::string::npos);
    EXPECT_EQ(fragment.find("VERTEX"), std::string::npos);
}

TEST(GlShaderSource, KeywordsComeFromTheMaterialAndFromGlobalsTheShaderDeclares) {
    auto shader = Shader::Create("Test/Keyworded", {}, {"DETAIL_LOW", "DETAIL_HIGH"});
    Material material(shader);
    material.EnableKeyword("Z_LAST");
    material.EnableKeyword("A_FIRST");
    material.EnableKeyword("not valid");
    material.EnableKeyword("GL_RESERVED");
    RenderState global;
    // The shader declares DETAIL_HIGH, so it gets through. UNDECLARED_GLOBAL is dropped without
    // being listed as rejected, unlike the material's malformed names.
    global.EnableKeyword("DETAIL_HIGH");
    global.EnableKeyword("UNDECLARED_GLOBAL");

    std::vector<std::string> rejected;
    EXPECT_EQ(GlShaderSource::VariantKeywords(material, global, &rejected),
              (std::vector<std::string>{"A_FIRST", "DETAIL_HIGH", "Z_LAST"}));
    // Rejected names come in the order they were enabled, not sorted: sorting would put
    // GL_RESERVED first.
    EXPECT_EQ(rejected, (std::vector<std::string>{"not valid", "GL_RESERVED"}));

    // Enabled on both sides: one define.
    material.EnableKeyword("DETAIL_HIGH");
    EXPECT_EQ(GlShaderSource::VariantKeywords(material, global), (std::vector<std::string>{"A_FIRST", "DETAIL_HIGH", "Z_LAST"}));
}

TEST(GlShaderSource, VariantKeysTellVariantsApart) {
    GlShaderVariant a{"Particles/Additive", 0, 2, 3, {"A", "B"}};
    // The key reads as name, pass, quality level over level count, then the keywords parted by
    // spaces.
    EXPECT_EQ(GlShaderSource::VariantKey(a), "Particles/Additive|0|2/3|A B");
    GlShaderVariant otherPass = a, otherQuality = a, otherKeywords = a;
    otherPass.pass = 1;
    otherQuality.qualityLevel = 0;
    otherKeywords.keywords = {"A"};
    for (const GlShaderVariant& v : {otherPass, otherQuality, otherKeywords})
        EXPECT_NE(GlShaderSource::VariantKey(v), GlShaderSource::VariantKey(a));
}

TEST(GlShaderSource, NamesAndDefines) {
    EXPECT_EQ(GlShaderSource::FileFor("Particles/Alpha Blended"), "Particles/Alpha Blended.glsl");
    for (const char* good : {"Diffuse.glsl", "Include/Fog.glsl", "GUI/Text Shader.glsl"})
        EXPECT_TRUE(GlShaderSource::IsSafeName(good)) << good;
    // Refused are the empty name, a leading slash, empty, "." or ".." path parts, backslashes and
    // newlines.
    for (const char* bad : {"", "/etc/passwd", "../x.glsl", "A/../../x", "A//B", "./A", "A\\B", "A\nB"})
        EXPECT_FALSE(GlShaderSource::IsSafeName(bad)) << bad;
    for (const char* good : {"_A", "SOFT_EDGES", "k2"}) EXPECT_TRUE(GlShaderSource::IsValidDefine(good)) << good;
    for (const char* bad : {"", "2K", "A-B", "A B", "GL_X"}) EXPECT_FALSE(GlShaderSource::IsValidDefine(bad)) << bad;
}

TEST(GlShaderSource, IncludesExpandWithLineDirectivesPerSourceString) {
    const auto reader = FilesOf({
        {"Main.glsl", "// main\n#include \"Include/A.glsl\"\nvoid main() {}\n  #  include \"Include/A.glsl\"\n"},
        {"Include/A.glsl", "float a;\n#include \"Include/B.glsl\"\n"},
        {"Include/B.glsl", "float b;"},
    });
    std::string error;
    auto source = GlShaderSource::Expand("Main.glsl", reader, &error);
    ASSERT_TRUE(source) << error;
    EXPECT_EQ(source->files, (std::vector<std::string>{"Main.glsl", "Include/A.glsl", "Include/B.glsl"}));
    EXPECT_EQ(source->text,
              "// main\n"
              "#line 1 1\nfloat a;\n#line 1 2\nfloat b;\n#line 3 1\n#line 3 0\n"
              "void main() {}\n"
              "#line 1 1\nfloat a;\n#line 1 2\nfloat b;\n#line 3 1\n#line 5 0\n");
}

TEST(GlShaderSource, BrokenIncludesAreReportedNotExpanded) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> files;
        const char* errorPart;
    };
    // The file that includes itself is stopped by the nesting limit, so its error speaks of depth.
    const Case cases[] = {
        {"missing file", {}, "no file 'Main.glsl'"},
        {"missing include", {{"Main.glsl", "#include \"Gone.glsl\"\n"}}, "includes 'Gone.glsl', which does not exist"},
        {"unquoted include", {{"Main.glsl", "#include <Common.glsl>\n"}}, "line 1: malformed or unsafe include"},
        {"escaping include", {{"Main.glsl", "x\n#include \"../secret\"\n"}}, "line 2: malformed or unsafe include"},
        {"cycle", {{"Main.glsl", "#include \"Main.glsl\"\n"}}, "nest deeper than 8"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(GlShaderSource::Expand("Main.glsl", FilesOf(c.files), &error)) << c.what;
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.what << ": " << error;
    }
}

}  // namespace
