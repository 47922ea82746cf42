/*
 * Prepares GLSL text for one variant of a shader. Expand reads a file through the caller's reader
 * and splices its includes into one text, numbering the files as it goes; Assemble puts the
 * version line and the variant's defines in front for one stage. VariantKeywords picks the
 * keywords that become those defines, and VariantKey turns a variant into a string for telling
 * variants apart. File names and keywords are checked before they reach the reader or the text.
 */
#include "engine/render/gl/GlShaderSource.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/RenderState.h"
#include "engine/render/Shader.h"

namespace engine {

namespace {

bool IsIdentifierStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsIdentifierPart(char c) { return IsIdentifierStart(c) || (c >= '0' && c <= '9'); }

// 'name', built by appending (GCC 12 warns falsely about `"'" + std::string(...)`).
std::string Quoted(std::string_view name) {
    std::string out(1, '\'');
    out.append(name);
    out += '\'';
    return out;
}

std::string_view TrimLeft(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    return s;
}

std::string_view TrimRight(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The quoted name of an `#include "name"` line; nullopt for other lines, "" for a malformed one.
std::optional<std::string_view> IncludeName(std::string_view line) {
    line = TrimLeft(line);
    if (line.empty() || line.front() != '#') return std::nullopt;
    line = TrimLeft(line.substr(1));
    constexpr std::string_view kInclude = "include";
    if (line.substr(0, kInclude.size()) != kInclude) return std::nullopt;
    // Trimming the right end also drops the '\r' of CRLF files. Anything else after the closing
    // quote, even a comment, makes the line malformed.
    line = TrimRight(TrimLeft(line.substr(kInclude.size())));
    if (line.size() < 2 || line.front() != '"' || line.back() != '"') return std::string_view();
    return line.substr(1, line.size() - 2);
}

struct Expander {
    const GlShaderSource::Reader& reader;
    std::string* error;
    GlExpandedSource out;

    bool Fail(std::string message) {
        if (error) *error = std::move(message);
        return false;
    }

    // The number is the file's index in out.files, so a compiler message naming source 1 refers to
    // files[1]. A file included twice keeps its first number.
    int SourceNumber(std::string_view name) {
        for (size_t i = 0; i < out.files.size(); ++i)
            if (out.files[i] == name) return static_cast<int>(i);
        out.files.emplace_back(name);
        return static_cast<int>(out.files.size() - 1);
    }

    // Adds one file to out.text, calling itself for each include. Preprocessor conditions are not
    // evaluated, so an include inside an inactive #if is expanded too. A cycle is not detected as
    // such; it ends when the depth passes the limit. The root file is read first and so gets
    // number 0, which Assemble relies on.
    bool Append(std::string_view name, int depth, std::string_view includedFrom) {
        if (depth > GlShaderSource::kMaxIncludeDepth)
            return Fail("includes nest deeper than " + std::to_string(GlShaderSource::kMaxIncludeDepth) + " at " +
                        Quoted(name) + " (an include cycle?)");
        std::optional<std::string> text = reader(name);
        if (!text) {
            if (includedFrom.empty()) return Fail("no file " + Quoted(name));
            return Fail(Quoted(includedFrom) + " includes " + Quoted(name) + ", which does not exist");
        }
        const int number = SourceNumber(name);
        if (depth > 0) out.text += "#line 1 " + std::to_string(number) + "\n";
        size_t start = 0;
        int lineNumber = 1;
        // Using <= gives text ending in a newline one last, empty line, which is dropped below; a
        // last line without a newline gains one, so a following #line starts on its own line.
        while (start <= text->size()) {
            size_t end = text->find('\n', start);
            const bool last = end == std::string::npos;
            if (last) end = text->size();
            const std::string_view line(text->data() + start, end - start);
            if (auto include = IncludeName(line)) {
                if (include->empty() || !GlShaderSource::IsSafeName(*include))
                    return Fail(Quoted(name) + " line " + std::to_string(lineNumber) +
                                ": malformed or unsafe include; write #include \"Folder/File.glsl\"");
                if (!Append(*include, depth + 1, name)) return false;
                out.text += "#line " + std::to_string(lineNumber + 1) + " " + std::to_string(number) + "\n";
            } else if (!(last && line.empty())) {
                out.text.append(line);
                out.text += '\n';
            }
            if (last) break;
            start = end + 1;
            ++lineNumber;
        }
        return true;
    }
};

}  // namespace

std::string GlShaderSource::FileFor(std::string_view shaderName) { return std::string(shaderName) + ".glsl"; }

// Accepts relative names with '/' between non-empty parts, so "Folder/File.glsl" passes while
// "/a", "a//b", "a/" and "../a" fail. The cast to unsigned keeps UTF-8 bytes from counting as
// control characters.
bool GlShaderSource::IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    for (char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == '\\' || c == 0x7f) return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

// The keyword is pasted into a #define line, so it must be one plain identifier. GLSL reserves
// names starting with "GL_" for itself.
bool GlShaderSource::IsValidDefine(std::string_view keyword) {
    if (keyword.empty() || !IsIdentifierStart(keyword.front())) return false;
    if (keyword.substr(0, 3) == "GL_") return false;
    return std::all_of(keyword.begin(), keyword.end(), IsIdentifierPart);
}

// The material's own keywords are taken as they are; a global one counts only if the shader lists
// it. Sorting and removing duplicates makes the same set give the same VariantKey whatever order
// it was enabled in. The material must have a shader.
std::vector<std::string> GlShaderSource::VariantKeywords(const Material& material, const RenderState& global,
                                                         std::vector<std::string>* rejected) {
    std::vector<std::string> out;
    auto add = [&](const std::string& keyword) {
        if (IsValidDefine(keyword)) out.push_back(keyword);
        else if (rejected) rejected->push_back(keyword);
    };
    for (const std::string& k : material.ShaderKeywords()) add(k);
    for (const std::string& k : material.GetShader()->Keywords())
        if (global.IsKeywordEnabled(k)) add(k);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// For example, pass 0 at level 2 of 6 gives "Diffuse|0|2/6|FOG SOFT". Keyword order changes the
// key, so pass them sorted.
std::string GlShaderSource::VariantKey(const GlShaderVariant& variant) {
    std::string key = variant.shaderName;
    key += '|';
    key += std::to_string(variant.pass);
    key += '|';
    key += std::to_string(variant.qualityLevel) + "/" + std::to_string(variant.qualityLevelCount);
    key += '|';
    for (size_t i = 0; i < variant.keywords.size(); ++i) {
        if (i > 0) key += ' ';
        key += variant.keywords[i];
    }
    return key;
}

std::optional<GlExpandedSource> GlShaderSource::Expand(std::string_view fileName, const Reader& reader, std::string* error) {
    if (!IsSafeName(fileName)) {
        if (error) *error = Quoted(fileName) + " is not a plain relative file name";
        return std::nullopt;
    }
    Expander expander{reader, error, {}};
    if (!expander.Append(fileName, 0, {})) return std::nullopt;
    // A member of a local is not moved implicitly; without std::move the whole text would be
    // copied.
    return std::move(expander.out);
}

std::string GlShaderSource::Assemble(GlShaderStage stage, const GlExpandedSource& source, const GlShaderVariant& variant) {
    // GLSL wants #version ahead of everything else, so shader files must not carry their own.
    std::string text = "#version 330 core\n";
    text += stage == GlShaderStage::Vertex ? "#define VERTEX 1\n" : "#define FRAGMENT 1\n";
    text += "#define PASS " + std::to_string(variant.pass) + "\n";
    text += "#define QUALITY_LEVEL " + std::to_string(variant.qualityLevel) + "\n";
    text += "#define QUALITY_LEVEL_COUNT " + std::to_string(variant.qualityLevelCount) + "\n";
    for (const std::string& k : variant.keywords) text += "#define " + k + " 1\n";
    text += "#line 1 0\n";
    text += source.text;
    return text;
}

}  // namespace engine
