/*
 * Encodes mono float samples as a 128 kbps constant-rate MP3 through libmp3lame. The encoder is
 * set up, fed the samples in chunks, and flushed. Its first frame is then overwritten with the
 * finished tag. The handle is closed by LameCloser on every exit, including when check throws.
 */
#include "mp3_encoder.h"

#include <lame/lame.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace soundgen {
namespace {

constexpr int kBitRateKbps = 128;

struct LameCloser {
    void operator()(lame_global_flags* flags) const { lame_close(flags); }
};

// A negative status is LAME's sign of failure; any other value, even 0, lets encoding go on.
void check(int status, const char* what)
{
    if (status < 0)
        throw std::runtime_error(std::string("lame: ") + what + " failed");
}

}  // namespace

std::vector<std::uint8_t> encodeMp3(const Samples& samples)
{
    std::unique_ptr<lame_global_flags, LameCloser> lame(lame_init());
    if (!lame)
        throw std::runtime_error("lame: no encoder");
    lame_global_flags* gf = lame.get();
    lame_set_num_channels(gf, 1);
    lame_set_in_samplerate(gf, kSampleRate);
    lame_set_out_samplerate(gf, kSampleRate);
    lame_set_mode(gf, MONO);
    lame_set_VBR(gf, vbr_off);
    lame_set_brate(gf, kBitRateKbps);
    lame_set_quality(gf, 2);
    // Asks for a tag frame even without VBR, so the first frame is kept free for the delay and
    // padding written at the end.
    lame_set_bWriteVbrTag(gf, 1);
    check(lame_init_params(gf), "init");

    std::vector<std::uint8_t> out;
    constexpr std::size_t kChunk = 8192;
    // 1.25 times the chunk plus 7200 bytes is the worst-case output size for one chunk, so a
    // single call never runs out of room.
    std::vector<unsigned char> buffer(kChunk * 5 / 4 + 7200);
    for (std::size_t at = 0; at < samples.size(); at += kChunk) {
        const int n = static_cast<int>(std::min(kChunk, samples.size() - at));
        // The same data is passed as both channels; with one channel set, only the mono signal is
        // encoded.
        const int written = lame_encode_buffer_ieee_float(gf, samples.data() + at, samples.data() + at, n,
                                                          buffer.data(), static_cast<int>(buffer.size()));
        check(written, "encode");
        out.insert(out.end(), buffer.begin(), buffer.begin() + written);
    }
    const int flushed = lame_encode_flush(gf, buffer.data(), static_cast<int>(buffer.size()));
    check(flushed, "flush");
    out.insert(out.end(), buffer.begin(), buffer.begin() + flushed);

    // The encoder wrote a placeholder first frame; now that the delay and padding
    // are known, put the finished tag in its place.
    const std::size_t tagSize = lame_get_lametag_frame(gf, buffer.data(), buffer.size());
    // A tag that is missing or larger than the encoded output cannot replace the first frame, so
    // the encode fails rather than writing a broken file.
    if (tagSize == 0 || tagSize > out.size())
        throw std::runtime_error("lame: no tag frame");
    std::copy(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(tagSize), out.begin());
    return out;
}

}  // namespace soundgen
