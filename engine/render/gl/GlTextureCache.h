#pragma once
// The GPU copies of the render model's textures: a GL texture per Texture2D (uploaded again when
// its Version() moves), and a framebuffer with a colour texture and, when it has depth bits, a
// depth buffer per RenderTexture (made again when its Version() moves, i.e. on Create/Release).
// Needs a current OpenGL 3.3 context; main thread only.
//
// Entries are keyed by the texture's address. Since an address can be reused by a later texture,
// an entry also remembers the size and the pixel buffer it was made from and is made again when
// they differ; entries not used for `idleFrames` frames (ten times that for render targets, whose
// image is their content) are dropped (Prune).
//
// Sampling follows the texture's filter, wrap and anisotropy settings, lowered at the lowest
// quality level of several (trilinear becomes bilinear, no anisotropy).

#include <cstdint>
#include <unordered_map>

namespace engine {

class RenderTexture;
class Texture;

class GlTextureCache {
public:
    struct Target {
        unsigned framebuffer = 0;
        unsigned color = 0;          // the colour texture
        unsigned depth = 0;          // renderbuffer; 0 without depth
        int width = 1;
        int height = 1;
    };

    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // The GL texture to sample for `texture` (a Texture2D or a RenderTexture); null gives a 1 x 1
    // white texture. `frame` marks the entry as used.
    unsigned TextureFor(const Texture* texture, int frame);
    // The framebuffer to draw into `texture`, made when needed.
    const Target& TargetFor(RenderTexture& texture, int frame);

    // Quality level for sampling settings (QualitySettings index and count).
    void SetQuality(int level, int count);
    void Prune(int frame, int idleFrames);
    int EntryCount() const { return static_cast<int>(m_entries.size()); }

    // A colour-plus-depth framebuffer of the given size (the backend's image of the screen).
    static Target MakeTarget(int width, int height, int depthBits, bool halfFloat);
    static void DestroyTarget(Target& target);

private:
    struct Entry {
        unsigned texture = 0;
        Target target;               // render textures only
        bool isTarget = false;
        uint64_t version = 0;
        int width = 0;
        int height = 0;
        const void* pixels = nullptr;
        unsigned samplingStamp = 0;  // m_samplingStamp when the sampling settings were applied
        int lastFrame = 0;
    };
    void Destroy(Entry& entry);
    void ApplySampling(Entry& entry, const Texture& texture);

    std::unordered_map<const Texture*, Entry> m_entries;
    unsigned m_white = 0;
    int m_qualityLevel = 0;
    int m_qualityCount = 1;
    unsigned m_samplingStamp = 1;
    bool m_anisotropy = false;
    float m_maxAnisotropy = 1.f;
};

}  // namespace engine
