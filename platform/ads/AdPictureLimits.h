#pragma once
// Pictures the maker's server points the game at (the house ad, the icons, the
// pictures of the web-page ad frames) are held decoded while they may show,
// and a server may name pictures of any size: seven of 4096 x 4096, a few
// hundred kilobytes as files, would take over half a gigabyte. Each is looked
// at by its header before a pixel is decoded, and one with a side past what an
// ad is ever drawn at, or one that would take the downloaded pictures held at
// once past their total, is a failed download.
#include <cstddef>
#include <string>

namespace AdPictureLimits {

// The largest ad covers the screen of the largest profile, the tablet's
// 768 x 1024 design points; twice that for a HiDPI display.
constexpr long kLargestSide = 2048;

// Decoded bytes (four a pixel) of every downloaded picture held at once: four
// pictures of the largest side. What drawing them adds keeps the whole under
// about 100 MB.
constexpr std::size_t kHeldBytes = std::size_t{64} << 20;

// Whether the picture in the bytes may be decoded and held by `holder` in place
// of what that holder held before; counted when it may, one log line naming
// `name` when not. Bytes that are no picture of a known kind pass: the decoder
// refuses them with its own line.
bool admit(const std::string& holder, const unsigned char* data, std::size_t size, const std::string& name);

// The holder holds no picture any more.
void release(const std::string& holder);

// The decoded bytes all holders hold.
std::size_t heldBytes();

}  // namespace AdPictureLimits
