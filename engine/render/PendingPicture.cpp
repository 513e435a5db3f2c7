/*
 * Decodes a single PNG through a shared WorkAhead that both background jobs and the taker point
 * to. start() picks the queue, request() may later post one job for now, and isDone() and take()
 * read the result.
 */
#include "engine/render/PendingPicture.h"

#include "engine/base/BackgroundWork.h"
#include "engine/base/FirstFrame.h"
#include "engine/base/Log.h"
#include "engine/render/PictureDecoding.h"
#include "engine/render/PngDecoder.h"
#include "engine/render/Texture2D.h"

namespace cocos2d {

PendingPicture::PendingPicture(std::string path)
    : _path(std::move(path)), _decoding(std::make_shared<WorkAhead<Held>>([path = _path] { return decode(path); }))
{}

std::shared_ptr<PendingPicture> PendingPicture::start(const std::string& path, bool soon)
{
    std::shared_ptr<PendingPicture> picture(new PendingPicture(path));
    BackgroundWork& work = BackgroundWork::shared();
    // Before the first frame ends, even pictures wanted now go to the later queue; _requested
    // stays false, so request() can still promote them.
    if (soon || !FirstFrame::isOver()) {
        work.postForLater(WorkAhead<Held>::jobFor(picture->_decoding));
    } else {
        picture->_requested = true;
        work.post(WorkAhead<Held>::jobFor(picture->_decoding));
    }
    return picture;
}

void PendingPicture::request()
{
    // Nothing is posted once decoding has left the waiting state, and exchange lets only the first
    // request post, even across threads.
    if (!_decoding->isWaiting() || _requested.exchange(true))
        return;
    BackgroundWork::shared().post(WorkAhead<Held>::jobFor(_decoding));
}

PendingPicture::Held PendingPicture::decode(const std::string& path)
{
    std::string error;
    Held decoded;
    decoded.pixels.reset(
        Texture2D::intoDrawingFormat(decodePngFile(path, static_cast<int>(kLargestPictureSide), error)));
    if (!decoded.pixels) {
        log("cannot read picture '%s': %s", path.c_str(), error.c_str());
    } else {
        SDL_Surface* pixels = decoded.pixels.get();
        decoded.opaque = Texture2D::everyPixelOpaque(pixels, SDL_Rect{0, 0, pixels->w, pixels->h});
    }
    return decoded;
}

bool PendingPicture::isDone()
{
    return _decoding->isDone();
}

PendingPicture::Decoded PendingPicture::take()
{
    Held held = _decoding->take();
    // release() hands the surface to the caller, so the Held's deleter frees nothing.
    return Decoded{held.pixels.release(), held.opaque};
}

}  // namespace cocos2d
