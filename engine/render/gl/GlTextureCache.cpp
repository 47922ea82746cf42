/*
 * Gives a Texture2D or RenderTexture its GL object on first use and keeps it in m_entries until it
 * goes stale or idle. TextureFor uploads plain textures and passes render textures on to
 * TargetFor, which builds a framebuffer through MakeTarget; both stamp the entry with the frame
 * number that Prune reads later. SetQuality makes no GL call: it moves m_samplingStamp, and an
 * entry with an older stamp has its filters set again at its next lookup. A lookup may leave
 * GL_TEXTURE_2D bound to 0, so the caller binds the returned name afterwards.
 */
#include "engine/render/gl/GlTextureCache.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/PlatformLog.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

constexpr GLenum kAnisotropyParameter = 0x84FE;     // GL_TEXTURE_MAX_ANISOTROPY(_EXT)
constexpr GLenum kMaxAnisotropyParameter = 0x84FF;  // GL_MAX_TEXTURE_MAX_ANISOTROPY(_EXT)

// Asked both before mipmaps are generated and when ApplySampling picks a filter, because a mipmap
// filter needs the smaller levels to exist. A trilinear texture gets them even when MipMap() is
// off.
bool UsesMipmaps(const Texture& texture) {
    if (texture.GetFilterMode() == FilterMode::Trilinear) return true;
    const auto* t2 = dynamic_cast<const Texture2D*>(&texture);
    return t2 != nullptr && t2->MipMap();
}

}  // namespace

// The white texel belongs to the cache and is handed out by TextureFor for null and for unknown
// texture types, so a caller must not delete it.
GlTextureCache::GlTextureCache() {
    const Color32 white(255, 255, 255, 255);
    glGenTextures(1, &m_white);
    glBindTexture(GL_TEXTURE_2D, m_white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
    // Anisotropic filtering became core in OpenGL 4.6; below that one of the two extensions must
    // be there, or setting the parameter is a GL error.
    m_anisotropy = epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") ||
                   epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic") || epoxy_gl_version() >= 46;
    if (m_anisotropy) glGetFloatv(kMaxAnisotropyParameter, &m_maxAnisotropy);
}

GlTextureCache::~GlTextureCache() {
    for (auto& [texture, entry] : m_entries) Destroy(entry);
    glDeleteTextures(1, &m_white);
}

void GlTextureCache::Destroy(Entry& entry) {
    if (entry.isTarget) {
        // For a target, entry.texture is the same GL name as target.color, so only one of the two
        // branches may delete it.
        DestroyTarget(entry.target);
    } else if (entry.texture != 0) {
        glDeleteTextures(1, &entry.texture);
    }
    entry = Entry{};
}

// Leaves texture, renderbuffer and framebuffer bindings at 0, so a caller in the middle of drawing
// has to bind its own framebuffer again. An incomplete framebuffer is logged and still returned;
// the caller owns the result and frees it with DestroyTarget.
GlTextureCache::Target GlTextureCache::MakeTarget(int width, int height, int depthBits, bool halfFloat) {
    Target t;
    t.width = std::max(1, width);
    t.height = std::max(1, height);
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexImage2D(GL_TEXTURE_2D, 0, halfFloat ? GL_RGBA16F : GL_RGBA8, t.width, t.height, 0, GL_RGBA,
                 halfFloat ? GL_FLOAT : GL_UNSIGNED_BYTE, nullptr);
    // Only level 0 exists, while GL's default minifying filter expects a full mipmap chain;
    // without this line a target larger than 1 x 1 could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &t.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    if (depthBits > 0) {
        glGenRenderbuffers(1, &t.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
        // Asking for 24 bits gives a combined depth and stencil buffer, 16 or fewer gives plain
        // 16-bit depth without stencil. The attachment point below has to match the format chosen
        // here.
        const bool deep = depthBits > 16;
        glRenderbufferStorage(GL_RENDERBUFFER, deep ? GL_DEPTH24_STENCIL8 : GL_DEPTH_COMPONENT16, t.width, t.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, deep ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
                                  GL_RENDERBUFFER, t.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
    }
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE)
        PlatformLog::Error("GlTextureCache ... a " + std::to_string(t.width) + " x " + std::to_string(t.height) +
                           " render target is incomplete (status 0x" + [&] {
                               char hex[16];
                               std::snprintf(hex, sizeof hex, "%x", static_cast<unsigned>(status));
                               return std::string(hex);
                           }() + "); drawing into it shows nothing");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return t;
}

void GlTextureCache::DestroyTarget(Target& target) {
    if (target.framebuffer != 0) glDeleteFramebuffers(1, &target.framebuffer);
    if (target.color != 0) glDeleteTextures(1, &target.color);
    if (target.depth != 0) glDeleteRenderbuffers(1, &target.depth);
    target = Target{};
}

void GlTextureCache::SetQuality(int level, int count) {
    if (level == m_qualityLevel && count == m_qualityCount) return;
    m_qualityLevel = level;
    m_qualityCount = count;
    // Entries keep the stamp they were last sampled under, so one increment marks all of them
    // outdated without walking the map.
    ++m_samplingStamp;
}

// Works on whatever texture is bound to GL_TEXTURE_2D, so the caller binds the entry's texture
// first. Render targets have no mipmaps and get the plain filters even when set to trilinear.
void GlTextureCache::ApplySampling(Entry& entry, const Texture& texture) {
    // Level 0 counts as lowest only when there are several levels; with a single level nothing is
    // lowered.
    const bool lowest = m_qualityCount > 1 && m_qualityLevel == 0;
    const bool mipmaps = !entry.isTarget && UsesMipmaps(texture);
    GLint minFilter = GL_LINEAR, magFilter = GL_LINEAR;
    switch (texture.GetFilterMode()) {
        case FilterMode::Point:
            minFilter = mipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
            magFilter = GL_NEAREST;
            break;
        case FilterMode::Bilinear:
            minFilter = mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
            break;
        case FilterMode::Trilinear:
            minFilter = mipmaps ? (lowest ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR) : GL_LINEAR;
            break;
    }
    const GLint wrap = texture.GetWrapMode() == TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (m_anisotropy) {
        // An AnisoLevel() of 0 becomes 1, the smallest value GL accepts, and the top is what the
        // driver reported.
        const float level = lowest ? 1.f : std::clamp(static_cast<float>(texture.AnisoLevel()), 1.f, m_maxAnisotropy);
        glTexParameterf(GL_TEXTURE_2D, kAnisotropyParameter, level);
    }
    entry.samplingStamp = m_samplingStamp;
}

unsigned GlTextureCache::TextureFor(const Texture* texture, int frame) {
    if (texture == nullptr) return m_white;
    // Sampling a render texture may have to create it first, which is why the const is cast away
    // here.
    if (auto* rt = dynamic_cast<const RenderTexture*>(texture))
        return TargetFor(const_cast<RenderTexture&>(*rt), frame).color;
    const auto* t2 = dynamic_cast<const Texture2D*>(texture);
    if (t2 == nullptr) return m_white;

    Entry& e = m_entries[texture];
    e.lastFrame = frame;
    // The buffer's address is compared as part of the staleness test, not its contents: pixels
    // edited in place are noticed only through Version().
    const void* pixels = t2->HasPixels() ? static_cast<const void*>(t2->Pixels32().data()) : nullptr;
    const bool stale = e.texture == 0 || e.version != t2->Version() || e.width != t2->Width() ||
                       e.height != t2->Height() || e.pixels != pixels || e.isTarget;
    if (stale) {
        if (e.isTarget) Destroy(e);
        if (e.texture == 0) glGenTextures(1, &e.texture);
        glBindTexture(GL_TEXTURE_2D, e.texture);
        // Rows of four-byte texels fit an alignment of 4 at any width, so no padding is needed;
        // setting it here replaces a value left by another upload.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        if (pixels != nullptr) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t2->Width(), t2->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        } else {
            // Described without pixels: it reads as opaque white.
            const Color32 white(255, 255, 255, 255);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
        }
        if (UsesMipmaps(*t2)) glGenerateMipmap(GL_TEXTURE_2D);
        e.version = t2->Version();
        e.width = t2->Width();
        e.height = t2->Height();
        e.pixels = pixels;
        ApplySampling(e, *t2);
        glBindTexture(GL_TEXTURE_2D, 0);
    } else if (e.samplingStamp != m_samplingStamp) {
        glBindTexture(GL_TEXTURE_2D, e.texture);
        ApplySampling(e, *t2);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    return e.texture;
}

// The reference points into the map: it survives the adding of other entries, but not Prune
// dropping this one, and a rebuild changes the names inside it.
const GlTextureCache::Target& GlTextureCache::TargetFor(RenderTexture& texture, int frame) {
    if (!texture.IsCreated()) texture.Create();
    Entry& e = m_entries[&texture];
    e.lastFrame = frame;
    const bool stale = !e.isTarget || e.version != texture.Version() || e.width != texture.Width() ||
                       e.height != texture.Height();
    if (stale) {
        Destroy(e);
        // Destroy reset the whole entry, including lastFrame; without this line Prune would take
        // the new target for one last used in frame 0.
        e.lastFrame = frame;
        e.isTarget = true;
        // A depth-format texture gets 24 bits whatever DepthBits() says, and still has a colour
        // texture beside it.
        const int depth = texture.Format() == RenderTextureFormat::Depth ? 24 : texture.DepthBits();
        e.target = MakeTarget(texture.Width(), texture.Height(), depth, texture.Format() == RenderTextureFormat::ARGBHalf);
        e.texture = e.target.color;
        e.version = texture.Version();
        e.width = texture.Width();
        e.height = texture.Height();
        glBindTexture(GL_TEXTURE_2D, e.texture);
        ApplySampling(e, texture);
        glBindTexture(GL_TEXTURE_2D, 0);
    } else if (e.samplingStamp != m_samplingStamp) {
        glBindTexture(GL_TEXTURE_2D, e.texture);
        ApplySampling(e, texture);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    return e.target;
}

void GlTextureCache::Prune(int frame, int idleFrames) {
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        // A render target's image is its content: it is kept ten times longer.
        const int idle = it->second.isTarget ? idleFrames * 10 : idleFrames;
        // With idleFrames 60, a texture last used in frame 100 goes at frame 161 and a render
        // target at frame 701. A frame number below lastFrame means the count started again, and
        // the entry goes at once.
        if (frame - it->second.lastFrame > idle || frame < it->second.lastFrame) {
            Destroy(it->second);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
