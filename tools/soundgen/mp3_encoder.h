// MP3 encoding through libmp3lame.
#pragma once

#include <cstdint>
#include <vector>

#include "synth.h"

namespace soundgen {

// Encodes mono samples (-1..1) at kSampleRate as a constant-bit-rate MP3 whose
// first frame carries the LAME tag: decoders that honour it (mpg123, and so
// SDL_mixer) drop the encoder delay and padding, so the decoded sound has
// exactly the input's length and a loop restarts without a gap.
// Throws std::runtime_error when the encoder fails.
std::vector<std::uint8_t> encodeMp3(const Samples& samples);

}  // namespace soundgen
