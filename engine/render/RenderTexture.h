#pragma once
// An image cameras and blits draw into. The renderer makes its GPU buffers when it first draws into
// one that IsCreated() (Create() asks for that; drawing into one that is not yet created creates it).
// Temporary textures come from a pool shared by the post-processing passes: GetTemporary hands out
// a free one of the same size and format, or makes one; ReleaseTemporary gives it back; the pool
// drops the ones nobody asked for during a few frames.

#include <memory>
#include <optional>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

enum class RenderTextureFormat { ARGB32, ARGBHalf, RGB565, Depth, Default };

const char* RenderTextureFormatName(RenderTextureFormat format);
std::optional<RenderTextureFormat> ParseRenderTextureFormat(std::string_view name);

class RenderTexture final : public Texture {
public:
    // depthBits: 0, 16 or 24 (other values are rounded to the nearest of those).
    RenderTexture(int width, int height, int depthBits, RenderTextureFormat format = RenderTextureFormat::ARGB32);
    ~RenderTexture() override;
    static std::shared_ptr<RenderTexture> Create(int width, int height, int depthBits,
                                                 RenderTextureFormat format = RenderTextureFormat::ARGB32);

    int DepthBits() const { return m_depthBits; }
    RenderTextureFormat Format() const { return m_format; }
    // Only while not created; otherwise logged and ignored.
    void SetSize(int width, int height);

    // Makes the texture ready to draw into. False (logged, the texture stays not created) when the
    // running render system's backend cannot make it in its size and format.
    bool Create();
    void Release();
    bool IsCreated() const { return m_created; }
    bool IsTemporary() const { return m_temporary; }

    // Never null; owned by the pool, valid until released and collected.
    static RenderTexture* GetTemporary(int width, int height, int depthBits = 0,
                                       RenderTextureFormat format = RenderTextureFormat::ARGB32);
    // Null and non-temporary textures are ignored.
    static void ReleaseTemporary(RenderTexture* texture);
    static int TemporaryCount();
    static int TemporaryInUseCount();
    // Drops free temporaries not asked for during the last `idleFrames` frames (the render pass
    // calls this once per frame).
    static void CollectTemporaries(int idleFrames = 15);
    // Drops the whole pool (only free ones are expected; textures still in use go too).
    static void ReleaseAllTemporaries();

    // The texture drawing goes to; null is the screen.
    static RenderTexture* Active();
    static void SetActive(RenderTexture* texture);

private:
    int m_depthBits = 0;
    RenderTextureFormat m_format = RenderTextureFormat::ARGB32;
    bool m_created = false;
    bool m_temporary = false;
};

}  // namespace engine
