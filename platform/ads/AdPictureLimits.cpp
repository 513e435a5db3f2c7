/*
 * Keeps one shared table of the decoded bytes each named holder has admitted, and checks a picture
 * against the limits before it is decoded. admit reads only the header. It refuses a side over the
 * limit or a total over the budget, and otherwise replaces the holder's entry. release removes the
 * entry and heldBytes sums the table. All three go through one mutex.
 */
#include "platform/ads/AdPictureLimits.h"

#include "engine/cocos2d.h"
#include "engine/render/PictureHeader.h"

#include <map>
#include <mutex>

namespace {

const std::size_t kBytesPerPixel = 4;

// The decoded bytes each holder holds. Pictures come and go on the main
// thread, but a lock costs nothing beside a decode.
struct Holders {
    std::mutex mutex;
    std::map<std::string, std::size_t> bytes;

    std::size_t total() const
    {
        std::size_t sum = 0;
        for (const auto& [holder, held] : bytes)
            sum += held;
        return sum;
    }
};

Holders& holders()
{
    static Holders shared;
    return shared;
}

}  // namespace

bool AdPictureLimits::admit(const std::string& holder, const unsigned char* data, std::size_t size,
                            const std::string& name)
{
    const cocos2d::PictureHeader header = cocos2d::readPictureHeader(data, size);
    // Unknown formats pass uncounted.
    if (header.format == cocos2d::PictureFormat::OTHER)
        return true;
    if (header.width > kLargestSide || header.height > kLargestSide) {
        cocos2d::log("ads picture %s claims %ldx%ld, more than an ad is drawn at (%ldx%ld); not taken", name.c_str(),
                     header.width, header.height, kLargestSide, kLargestSide);
        return false;
    }
    // Widened to size_t before multiplying. Example: 2048 x 2048 gives 16 MB, so four such holders
    // fill the 64 MB budget exactly and a fifth is refused.
    const std::size_t bytes =
        static_cast<std::size_t>(header.width) * static_cast<std::size_t>(header.height) * kBytesPerPixel;
    Holders& all = holders();
    std::lock_guard<std::mutex> lock(all.mutex);
    const auto own = all.bytes.find(holder);
    // The holder's earlier picture is left out because the new one replaces it, so a holder
    // swapping in a same-size picture at full budget still passes.
    const std::size_t others = all.total() - (own == all.bytes.end() ? 0 : own->second);
    if (others + bytes > kHeldBytes) {
        cocos2d::log("ads picture %s (%ldx%ld) would take the ads pictures held past %zu MB; not taken", name.c_str(),
                     header.width, header.height, kHeldBytes >> 20);
        return false;
    }
    // Recorded only on success; a refused picture leaves the holder's earlier entry in place.
    all.bytes[holder] = bytes;
    return true;
}

void AdPictureLimits::release(const std::string& holder)
{
    Holders& all = holders();
    std::lock_guard<std::mutex> lock(all.mutex);
    // Erasing an unknown holder does nothing.
    all.bytes.erase(holder);
}

std::size_t AdPictureLimits::heldBytes()
{
    Holders& all = holders();
    std::lock_guard<std::mutex> lock(all.mutex);
    return all.total();
}
