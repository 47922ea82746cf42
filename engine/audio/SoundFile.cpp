#include "engine/audio/SoundFile.h"

#include <ogg/ogg.h>
#include <sndfile.h>
#include <vorbis/codec.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

// Frames read per call while decoding.
constexpr sf_count_t kChunkFrames = 4096;

// A read-only file over the bytes, for libsndfile's virtual I/O.
struct MemoryFile {
    std::string_view bytes;
    sf_count_t position = 0;
};

sf_count_t Length(void* user) {
    return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size());
}

sf_count_t Seek(sf_count_t offset, int whence, void* user) {
    auto& file = *static_cast<MemoryFile*>(user);
    const auto size = static_cast<sf_count_t>(file.bytes.size());
    sf_count_t base = 0;
    if (whence == SEEK_CUR)
        base = file.position;
    else if (whence == SEEK_END)
        base = size;
    else if (whence != SEEK_SET)
        return -1;
    // Both within 0..size, so the sum cannot overflow for offsets that make sense; others are refused.
    if (offset < -base || offset > size - base) return -1;
    file.position = base + offset;
    return file.position;
}

sf_count_t Read(void* destination, sf_count_t count, void* user) {
    auto& file = *static_cast<MemoryFile*>(user);
    const auto size = static_cast<sf_count_t>(file.bytes.size());
    if (count <= 0 || file.position >= size) return 0;
    const sf_count_t n = std::min(count, size - file.position);
    std::memcpy(destination, file.bytes.data() + file.position, static_cast<std::size_t>(n));
    file.position += n;
    return n;
}

sf_count_t Write(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t Tell(void* user) {
    return static_cast<MemoryFile*>(user)->position;
}

bool IsKind(SoundFile::Kind kind, int format) {
    const int major = format & SF_FORMAT_TYPEMASK;
    if (kind == SoundFile::Kind::Ogg)
        return major == SF_FORMAT_OGG && (format & SF_FORMAT_SUBMASK) == SF_FORMAT_VORBIS;
    return major == SF_FORMAT_WAV || major == SF_FORMAT_WAVEX || major == SF_FORMAT_RF64;
}

const char* KindName(SoundFile::Kind kind) {
    return kind == SoundFile::Kind::Ogg ? "Ogg" : "WAV";
}

// libsndfile's Ogg Vorbis reader leaks the codec's setup tables when a file's headers are
// damaged (its open fails before it clears them). The three headers of the first stream are
// therefore read here first, with the same codec library, so that only files whose headers parse
// and set up a decoder reach libsndfile.
bool VorbisHeadersReadable(std::string_view bytes, std::string& error) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    ogg_stream_state stream{};
    bool streamStarted = false;
    vorbis_info info;
    vorbis_comment comment;
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
    int headers = 0;
    bool damaged = false;
    if (char* buffer = ogg_sync_buffer(&sync, static_cast<long>(bytes.size())); buffer != nullptr) {
        std::memcpy(buffer, bytes.data(), bytes.size());
        ogg_sync_wrote(&sync, static_cast<long>(bytes.size()));
    }
    ogg_page page;
    int pageResult = 0;
    while (headers < 3 && !damaged && (pageResult = ogg_sync_pageout(&sync, &page)) != 0) {
        if (pageResult < 0) continue;  // bytes skipped up to the next page
        if (!streamStarted) {
            ogg_stream_init(&stream, ogg_page_serialno(&page));
            streamStarted = true;
        }
        if (ogg_page_serialno(&page) != stream.serialno) continue;  // another stream of the file
        if (ogg_stream_pagein(&stream, &page) != 0) {
            damaged = true;
            break;
        }
        ogg_packet packet;
        int packetResult = 0;
        while (headers < 3 && (packetResult = ogg_stream_packetout(&stream, &packet)) != 0) {
            if (packetResult < 0 || vorbis_synthesis_headerin(&info, &comment, &packet) != 0) {
                damaged = true;
                break;
            }
            ++headers;
        }
    }
    bool readable = headers == 3 && !damaged;
    if (readable) {
        vorbis_dsp_state decoder;
        readable = vorbis_synthesis_init(&decoder, &info) == 0;
        if (readable) vorbis_dsp_clear(&decoder);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    if (streamStarted) ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
    if (!readable)
        error = headers == 3 ? "not a readable Ogg Vorbis file (its decoder setup is damaged)"
                             : "not a readable Ogg Vorbis file (its headers are missing or damaged)";
    return readable;
}

// The RIFF (or RF64) WAVE header. Checked first so that libsndfile, which finds the format from the
// bytes, never reads another kind of file (an Ogg one above all) as a WAV file.
bool HasWavHeader(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(8, 4) != "WAVE") return false;
    const std::string_view tag = bytes.substr(0, 4);
    return tag == "RIFF" || tag == "RF64";
}

struct Closer {
    SNDFILE* file = nullptr;
    ~Closer() {
        if (file != nullptr) sf_close(file);
    }
};

}  // namespace

bool SoundFile::Decode(Kind kind, std::string_view bytes, Decoded& out, std::string& error) {
    out = Decoded{};
    if (kind == Kind::Ogg && !VorbisHeadersReadable(bytes, error)) return false;
    if (kind == Kind::Wav && !HasWavHeader(bytes)) {
        error = "not a readable WAV file (no RIFF WAVE header)";
        return false;
    }
    MemoryFile memory{bytes};
    SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
    SF_INFO info{};
    Closer file{sf_open_virtual(&io, SFM_READ, &info, &memory)};
    if (file.file == nullptr) {
        error = std::string("not a readable ") + KindName(kind) + " file (" + sf_strerror(nullptr) + ")";
        return false;
    }
    if (!IsKind(kind, info.format)) {
        error = std::string("not a ") + KindName(kind) + " file (the bytes hold another sound format)";
        return false;
    }
    if (info.channels < 1 || info.channels > kMaxChannels || info.samplerate < 1 ||
        info.samplerate > kMaxFrequency) {
        error = "unsupported layout: " + std::to_string(info.channels) + " channels at " +
                std::to_string(info.samplerate) + " Hz (1..8 channels, up to 384 kHz)";
        return false;
    }
    const auto channels = static_cast<std::size_t>(info.channels);
    // The declared length is only a hint: it comes from the file and may be anything.
    const std::size_t limit =
        std::min(kMaxValues, std::max<std::size_t>(bytes.size(), 1) * kMaxValuesPerByte);
    if (info.frames > 0) {
        const auto declared = static_cast<std::size_t>(std::min<sf_count_t>(info.frames, kMaxValues));
        out.samples.reserve(std::min(declared * channels, limit));
    }
    std::vector<float> chunk(static_cast<std::size_t>(kChunkFrames) * channels);
    for (;;) {
        const sf_count_t frames = sf_readf_float(file.file, chunk.data(), kChunkFrames);
        if (frames <= 0) break;
        const std::size_t values = static_cast<std::size_t>(frames) * channels;
        if (out.samples.size() + values > limit) {
            error = "decodes to more than " + std::to_string(limit / channels) +
                    " frames, more than a file of its size can hold";
            out = Decoded{};
            return false;
        }
        out.samples.insert(out.samples.end(), chunk.begin(),
                           chunk.begin() + static_cast<std::ptrdiff_t>(values));
    }
    if (const int code = sf_error(file.file); code != SF_ERR_NO_ERROR) {
        error = std::string("damaged part way (") + sf_error_number(code) + ")";
        out = Decoded{};
        return false;
    }
    for (float& s : out.samples) {
        if (s >= -1.f && s <= 1.f) continue;
        s = std::isnan(s) ? 0.f : std::clamp(s, -1.f, 1.f);
        ++out.clampedSamples;
    }
    out.channels = info.channels;
    out.frequency = info.samplerate;
    return true;
}

}  // namespace engine
