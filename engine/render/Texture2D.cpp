/*
 * Keeps the RGBA8 pixels of an image in memory, changes them, and builds such images from encoded
 * files, JSON descriptions or built-in names. The pixel array is either empty, which reads as
 * opaque white, or holds exactly Width() * Height() values; Resize and LoadImage replace size and
 * array together to keep it so. Writes set a pending flag, and Apply() clears it and moves the
 * version. The loaders are registered with Resources while statics are initialised, and each turns
 * bytes into a finished texture or null.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/PlatformLog.h"
#include "engine/data/JsonFile.h"
#include "engine/data/Resources.h"
#include "engine/render/ImageDecoder.h"

namespace engine {

namespace {

constexpr int kMaxDescribedSide = 16384;
const Color32 kWhite(255, 255, 255, 255);

// Maps a coordinate into 0 to size - 1; size must be at least 1. Repeating needs the extra step
// because % keeps the sign of the value in C++: with size 4, 5 gives 1, while -1 first gives -1
// and then 3.
int WrapCoordinate(int value, int size, TextureWrapMode mode) {
    if (mode == TextureWrapMode::Clamp) return std::clamp(value, 0, size - 1);
    const int m = value % size;
    return m < 0 ? m + size : m;
}

std::shared_ptr<Resource> LoadImageResource(std::string_view path, const std::string& bytes) {
    return Texture2D::FromImage(path, bytes);
}

const bool s_loaders = [] {
    // The lambda runs for its side effect during static initialisation, so RegisterLoader must be
    // usable that early.
    for (const char* suffix : {".png", ".jpg", ".jpeg", ".tga"})
        Resources::RegisterLoader(ResourceLoader{suffix, &LoadImageResource});
    // FromDescription puts ".texture.json" back on the path in its messages, so it expects the
    // path without that suffix.
    Resources::RegisterLoader(ResourceLoader{".texture.json", [](std::string_view path, const std::string& bytes) {
                                                 return std::shared_ptr<Resource>(Texture2D::FromDescription(path, bytes));
                                             }});
    return true;
}();

}  // namespace

const char* TextureFormatName(TextureFormat format) {
    switch (format) {
        case TextureFormat::RGBA32: return "RGBA32";
        case TextureFormat::RGB24: return "RGB24";
        case TextureFormat::Alpha8: return "Alpha8";
    }
    return "RGBA32";
}

// Matches the exact, case-sensitive text of TextureFormatName(), so a new format needs an entry
// both in that switch and in the list here.
std::optional<TextureFormat> ParseTextureFormat(std::string_view name) {
    for (TextureFormat f : {TextureFormat::RGBA32, TextureFormat::RGB24, TextureFormat::Alpha8})
        if (name == TextureFormatName(f)) return f;
    return std::nullopt;
}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipmap)
    : Texture(width, height), m_format(format), m_mipmap(mipmap) {
    // Filled from the size the base class settled on, not from the arguments, so the array agrees
    // with Width() and Height().
    EnsurePixels();
}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, TextureFormat format, bool mipmap) {
    return std::make_shared<Texture2D>(width, height, format, mipmap);
}

// Rows follow each other from the bottom: in an image 4 wide, (1, 2) is 2 * 4 + 1 = 9. There is no
// range check, so callers wrap or test the coordinates first.
size_t Texture2D::Index(int x, int y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(Width()) + static_cast<size_t>(x);
}

// Fills only an empty array. Existing pixels stay as they are even if the size has changed, which
// is why Resize clears them first.
void Texture2D::EnsurePixels() {
    if (m_pixels.empty()) m_pixels.assign(static_cast<size_t>(Width()) * static_cast<size_t>(Height()), kWhite);
}

Color Texture2D::GetPixel(int x, int y) const {
    if (m_pixels.empty()) return Color(kWhite);
    x = WrapCoordinate(x, Width(), GetWrapMode());
    y = WrapCoordinate(y, Height(), GetWrapMode());
    return Color(m_pixels[Index(x, y)]);
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    // Texel centres lie at half coordinates, hence the - 0.5. With width 4, u = 0.5 gives 1.5, an
    // even mix of texels 1 and 2; u = 0 gives -0.5, a mix of texels -1 and 0, and GetPixel turns
    // -1 into 3 when repeating or 0 when clamping.
    const float fx = u * static_cast<float>(Width()) - 0.5f;
    const float fy = v * static_cast<float>(Height()) - 0.5f;
    const int x0 = Mathf::FloorToInt(fx), y0 = Mathf::FloorToInt(fy);
    const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    const Color bottom = Color::LerpUnclamped(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    const Color top = Color::LerpUnclamped(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return Color::LerpUnclamped(bottom, top, ty);
}

void Texture2D::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    // The first write to a described texture creates the whole image, white apart from this pixel.
    EnsurePixels();
    m_pixels[Index(x, y)] = color.ToColor32();
    m_pending = true;
}

std::vector<Color> Texture2D::GetPixels() const {
    // Starting from white means an empty pixel array needs no case of its own: the loop then
    // copies nothing.
    std::vector<Color> out(static_cast<size_t>(Width()) * static_cast<size_t>(Height()), Color(kWhite));
    for (size_t i = 0; i < m_pixels.size(); ++i) out[i] = Color(m_pixels[i]);
    return out;
}

std::vector<Color32> Texture2D::GetPixels32() const {
    if (m_pixels.empty()) return std::vector<Color32>(static_cast<size_t>(Width()) * static_cast<size_t>(Height()), kWhite);
    return m_pixels;
}

// Converts to 8 bits per channel and leaves the count check, the error and the pending flag to
// SetPixels32.
bool Texture2D::SetPixels(const std::vector<Color>& pixels) {
    std::vector<Color32> bytes;
    bytes.reserve(pixels.size());
    for (const Color& c : pixels) bytes.push_back(c.ToColor32());
    return SetPixels32(std::move(bytes));
}

bool Texture2D::SetPixels32(std::vector<Color32> pixels) {
    const size_t expected = static_cast<size_t>(Width()) * static_cast<size_t>(Height());
    // Checked before the move, so a wrong count leaves the old pixels and the pending flag as they
    // were.
    if (pixels.size() != expected) {
        PlatformLog::Error("Texture2D::SetPixels() ... texture '" + TextureName() + "' is " + std::to_string(Width()) +
                           " x " + std::to_string(Height()) + " and needs " + std::to_string(expected) +
                           " pixels, got " + std::to_string(pixels.size()));
        return false;
    }
    m_pixels = std::move(pixels);
    m_pending = true;
    return true;
}

void Texture2D::Apply() {
    m_pending = false;
    BumpVersion();
}

void Texture2D::Resize(int width, int height) {
    // The new size must be in place before EnsurePixels, which reads it, and the old pixels must
    // be gone or it would keep them.
    SetSize(width, height);
    m_pixels.clear();
    EnsurePixels();
    m_pending = true;
}

bool Texture2D::LoadImage(const std::string& bytes, std::string_view sourceName) {
    std::string error;
    std::optional<DecodedImage> image = ImageDecoder::Decode(bytes, &error);
    if (!image) {
        PlatformLog::Error("Texture2D::LoadImage() ... " + std::string(sourceName) + ": " + error);
        return false;
    }
    // Nothing is touched until decoding has succeeded. The format becomes RGBA32 whatever the
    // texture was made with, while the mipmap flag keeps its value.
    SetSize(image->width, image->height);
    m_pixels = std::move(image->pixels);
    m_format = TextureFormat::RGBA32;
    m_pending = false;
    return true;
}

std::shared_ptr<Texture2D> Texture2D::FromImage(std::string_view path, const std::string& bytes) {
    auto texture = std::make_shared<Texture2D>(1, 1);
    if (!texture->LoadImage(bytes, "texture '" + std::string(path) + "'")) return nullptr;
    // The name is the part after the last slash: "ui/icons/sword" becomes "sword", and a path
    // without a slash is used whole.
    const size_t slash = path.rfind('/');
    texture->SetName(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
    return texture;
}

std::shared_ptr<Texture2D> Texture2D::FromDescription(std::string_view path, const std::string& bytes) {
    using nlohmann::json;
    const std::string where = "texture description '" + std::string(path) + ".texture.json'";
    json doc;
    std::string jsonError;
    if (!JsonFile::Parse(bytes, doc, jsonError) || !doc.is_object()) {
        PlatformLog::Error("Texture2D ... " + where + " is not a JSON object" +
                           (jsonError.empty() ? std::string() : " (" + jsonError + ")"));
        return nullptr;
    }
    // A bad side is logged and counts as 1 instead of failing the load; only text that is not a
    // JSON object makes the whole description null.
    auto side = [&](const char* key) {
        auto it = doc.find(key);
        if (it == doc.end()) return 1;
        // The type is tested before the value is read, so 4.0 or "4" is refused without a
        // conversion. The range is tested in 64 bits, so 5000000000 is refused rather than cut
        // down to an int.
        if (!it->is_number_integer() || it->get<int64_t>() < 1 || it->get<int64_t>() > kMaxDescribedSide) {
            PlatformLog::Error("Texture2D ... " + where + ": \"" + key + "\" must be an integer from 1 to " +
                               std::to_string(kMaxDescribedSide) + "; 1 used");
            return 1;
        }
        return it->get<int>();
    };
    // Gives nullopt both for an absent key and for a value of the wrong type; either way the
    // caller keeps its default.
    auto name = [&](const char* key) -> std::optional<std::string> {
        auto it = doc.find(key);
        if (it == doc.end()) return std::nullopt;
        if (!it->is_string()) {
            PlatformLog::Error("Texture2D ... " + where + ": \"" + key + "\" must be a string");
            return std::nullopt;
        }
        return it->get<std::string>();
    };
    TextureFormat format = TextureFormat::RGBA32;
    if (auto text = name("format")) {
        if (auto f = ParseTextureFormat(*text)) format = *f;
        else PlatformLog::Error("Texture2D ... " + where + ": unknown \"format\" '" + *text + "' (RGBA32, RGB24, Alpha8)");
    }
    bool mipmap = false;
    if (auto it = doc.find("mipmap"); it != doc.end()) {
        if (it->is_boolean()) mipmap = it->get<bool>();
        else PlatformLog::Error("Texture2D ... " + where + ": \"mipmap\" must be true or false");
    }
    auto texture = std::make_shared<Texture2D>(side("width"), side("height"), format, mipmap);
    // The constructor has filled the array with white; emptying it makes HasPixels() false until
    // something is written.
    texture->m_pixels.clear();  // described only
    if (auto text = name("filterMode")) {
        if (auto f = ParseFilterMode(*text)) texture->SetFilterMode(*f);
        else PlatformLog::Error("Texture2D ... " + where + ": unknown \"filterMode\" '" + *text + "' (Point, Bilinear, Trilinear)");
    }
    if (auto text = name("wrapMode")) {
        if (auto w = ParseTextureWrapMode(*text)) texture->SetWrapMode(*w);
        else PlatformLog::Error("Texture2D ... " + where + ": unknown \"wrapMode\" '" + *text + "' (Repeat, Clamp)");
    }
    const size_t slash = path.rfind('/');
    texture->SetName(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
    return texture;
}

// Makes each texture on first request and hands the same object to every later caller, so writing
// to one changes it for all its holders. "grey" is renamed before the lookup and shares the entry
// of "gray".
std::shared_ptr<Texture2D> Texture2D::BuiltIn(std::string_view name) {
    static std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> textures;
    if (name == "grey") name = "gray";
    if (auto it = textures.find(name); it != textures.end()) return it->second;
    Color color;
    if (name == "white") color = Color::White();
    else if (name == "black") color = Color::Black();
    else if (name == "gray") color = Color(0.5f, 0.5f, 0.5f, 1.f);
    else if (name == "bump") color = Color(0.5f, 0.5f, 1.f, 1.f);
    else if (name == "red") color = Color::Red();
    else return nullptr;
    auto texture = std::make_shared<Texture2D>(4, 4);
    texture->SetName(std::string(name));
    texture->m_pixels.assign(16, color.ToColor32());
    textures.emplace(std::string(name), texture);
    return texture;
}

}  // namespace engine
