/*
 * Keeps the created state of render textures, the active render target, and a pool of temporaries
 * that image effects borrow and return. The pool and the active pointer are one process-wide state
 * behind S(). A temporary is handed out by GetTemporary, marked free by ReleaseTemporary, and
 * destroyed by CollectTemporaries once it has been idle long enough. Making a texture active also
 * creates it if needed, and creation asks the current render system's backend whether size and
 * format are possible.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <vector>

#include "engine/core/PlatformLog.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {

// The pool owns the texture; callers of GetTemporary get a raw pointer. lastUsedFrame is the frame
// of the latest hand-out or return.
struct PoolEntry {
    std::shared_ptr<RenderTexture> texture;
    bool inUse = false;
    int lastUsedFrame = 0;
};

struct RenderTargetState {
    std::vector<PoolEntry> pool;
    RenderTexture* active = nullptr;
};

// Built on first use, so it is ready even for calls made during static initialization.
RenderTargetState& S() {
    static RenderTargetState state;
    return state;
}

// Rounds to the nearest of 0, 16 and 24, with ties going down: 8 gives 0, 9 gives 16, 20 gives 16
// and 21 gives 24.
int RoundDepth(int bits) {
    if (bits <= 8) return 0;
    if (bits <= 20) return 16;
    return 24;
}

}  // namespace

const char* RenderTextureFormatName(RenderTextureFormat format) {
    switch (format) {
        case RenderTextureFormat::ARGB32: return "ARGB32";
        case RenderTextureFormat::ARGBHalf: return "ARGBHalf";
        case RenderTextureFormat::RGB565: return "RGB565";
        case RenderTextureFormat::Depth: return "Depth";
        case RenderTextureFormat::Default: return "Default";
    }
    return "ARGB32";
}

// Matches exactly, including case, by comparing with RenderTextureFormatName. A new format has to
// be added to this list as well as to that switch, or its name will not parse.
std::optional<RenderTextureFormat> ParseRenderTextureFormat(std::string_view name) {
    for (RenderTextureFormat f : {RenderTextureFormat::ARGB32, RenderTextureFormat::ARGBHalf, RenderTextureFormat::RGB565,
                                  RenderTextureFormat::Depth, RenderTextureFormat::Default})
        if (name == RenderTextureFormatName(f)) return f;
    return std::nullopt;
}

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : Texture(width, height), m_depthBits(RoundDepth(depthBits)), m_format(format) {
    SetWrapMode(TextureWrapMode::Clamp);
}

RenderTexture::~RenderTexture() {
    // Keeps Active() from returning a pointer to a destroyed texture.
    if (S().active == this) S().active = nullptr;
}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, int depthBits, RenderTextureFormat format) {
    return std::make_shared<RenderTexture>(width, height, depthBits, format);
}

void RenderTexture::SetSize(int width, int height) {
    if (m_created) {
        PlatformLog::Error("RenderTexture::SetSize() ... '" + TextureName() +
                           "' is created; Release() it before changing its size");
        return;
    }
    Texture::SetSize(width, height);
}

bool RenderTexture::Create() {
    if (m_created) return true;
    RenderSystem* system = RenderSystem::Current();
    // Without a render system there is nobody to ask, so creation succeeds. A refusal is not
    // remembered: the next call asks again.
    if ((system != nullptr && !system->Backend().CanMakeRenderTexture(Width(), Height(), m_depthBits, m_format))) {
        PlatformLog::Error("RenderTexture::Create() ... '" + TextureName() + "' of " + std::to_string(Width()) + " x " +
                           std::to_string(Height()) + " (" + RenderTextureFormatName(m_format) +
                           ") is more than the renderer can make; it stays not created");
        return false;
    }
    m_created = true;
    // The version changes on creation and on release, but not when a call finds nothing to do.
    BumpVersion();
    return true;
}

void RenderTexture::Release() {
    if (m_created) {
        m_created = false;
        BumpVersion();
    }
}

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depthBits, RenderTextureFormat format) {
    width = std::max(1, width);
    height = std::max(1, height);
    // Rounded before the search because stored textures hold rounded depths; a request for 32 bits
    // has to look for 24 to find its match.
    depthBits = RoundDepth(depthBits);
    for (PoolEntry& e : S().pool) {
        RenderTexture& t = *e.texture;
        // All four properties must match exactly. A reused texture is returned as it was left,
        // since nothing here clears it.
        if (!e.inUse && t.Width() == width && t.Height() == height && t.m_depthBits == depthBits && t.m_format == format) {
            e.inUse = true;
            e.lastUsedFrame = Time::FrameCount();
            return &t;
        }
    }
    PoolEntry entry;
    entry.texture = std::make_shared<RenderTexture>(width, height, depthBits, format);
    entry.texture->m_temporary = true;
    entry.texture->SetName("TempBuffer " + std::to_string(S().pool.size()) + " " + std::to_string(width) + "x" +
                           std::to_string(height));
    entry.texture->Create();
    entry.inUse = true;
    entry.lastUsedFrame = Time::FrameCount();
    S().pool.push_back(std::move(entry));
    // The pointer stays valid when the pool vector grows or is compacted, because the texture
    // itself lives on the heap.
    return S().pool.back().texture.get();
}

// Only marks the entry free; the texture lives on for reuse until it is collected.
void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
    if (texture == nullptr) return;
    for (PoolEntry& e : S().pool) {
        if (e.texture.get() == texture) {
            e.inUse = false;
            e.lastUsedFrame = Time::FrameCount();
            return;
        }
    }
}

int RenderTexture::TemporaryCount() { return static_cast<int>(S().pool.size()); }

int RenderTexture::TemporaryInUseCount() {
    return static_cast<int>(std::count_if(S().pool.begin(), S().pool.end(), [](const PoolEntry& e) { return e.inUse; }));
}

void RenderTexture::CollectTemporaries(int idleFrames) {
    const int now = Time::FrameCount();
    // With the default of 15 idle frames, an entry last used in frame 100 is kept in frame 114 and
    // dropped in frame 115. Entries in use stay, whatever their age.
    std::erase_if(S().pool, [&](const PoolEntry& e) {
        // A frame counter that went back (a new runtime) makes every free entry old.
        return !e.inUse && (now - e.lastUsedFrame >= idleFrames || now < e.lastUsedFrame);
    });
}

void RenderTexture::ReleaseAllTemporaries() {
    std::vector<PoolEntry> old;
    // Swapped out first, so the shared pool is already empty when the textures are destroyed at
    // the end of the function.
    old.swap(S().pool);
}

RenderTexture* RenderTexture::Active() { return S().active; }

void RenderTexture::SetActive(RenderTexture* texture) {
    // Created before it becomes the target. The result is not checked, so a texture the backend
    // refused still becomes the active one.
    if (texture != nullptr && !texture->IsCreated()) texture->Create();
    S().active = texture;
}

}  // namespace engine
