#include "engine/render/PendingPicture.h"

#include "engine/base/BackgroundWork.h"
#include "engine/base/FirstFrame.h"
#include "engine/base/Log.h"
#include "engine/render/PictureDecoding.h"
#include "engine/render/PngDecoder.h"
#include "engine/render/Texture2D.h"

namespace cocos2d {

PendingPicture::PendingPicture(std::string path) : _path(std::move(path)) {}

PendingPicture::~PendingPicture()
{
    if (_decoded.pixels != nullptr)
        SDL_FreeSurface(_decoded.pixels);
}

std::function<void()> PendingPicture::decodingJob(const std::shared_ptr<PendingPicture>& picture)
{
    // The job keeps only a weak hold: a picture dropped before its turn is never decoded.
    std::weak_ptr<PendingPicture> held = picture;
    return [held] {
        if (std::shared_ptr<PendingPicture> wanted = held.lock())
            wanted->decodeIfWaiting();
    };
}

std::shared_ptr<PendingPicture> PendingPicture::start(const std::string& path, bool soon)
{
    std::shared_ptr<PendingPicture> picture(new PendingPicture(path));
    BackgroundWork& work = BackgroundWork::shared();
    if (soon || !FirstFrame::isOver()) {
        work.postForLater(decodingJob(picture));
    } else {
        picture->_requested = true;
        work.post(decodingJob(picture));
    }
    return picture;
}

void PendingPicture::request()
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (_state != State::Waiting || _requested)
            return;
        _requested = true;
    }
    BackgroundWork::shared().post(decodingJob(shared_from_this()));
}

bool PendingPicture::decodeIfWaiting()
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (_state != State::Waiting)
            return false;
        _state = State::Decoding;
    }
    std::string error;
    // Converted here, off the main thread, into the layout every texture draws from.
    Decoded decoded;
    decoded.pixels = Texture2D::intoDrawingFormat(decodePngFile(_path, static_cast<int>(kLargestPictureSide), error));
    if (decoded.pixels == nullptr)
        log("cannot read picture '%s': %s", _path.c_str(), error.c_str());
    else
        decoded.opaque =
            Texture2D::everyPixelOpaque(decoded.pixels, SDL_Rect{0, 0, decoded.pixels->w, decoded.pixels->h});
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _decoded = decoded;
        _state = State::Done;
    }
    _done.notify_all();
    return true;
}

bool PendingPicture::isDone()
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _state == State::Done;
}

PendingPicture::Decoded PendingPicture::take()
{
    decodeIfWaiting();
    std::unique_lock<std::mutex> lock(_mutex);
    _done.wait(lock, [this] { return _state == State::Done; });
    const Decoded decoded = _decoded;
    _decoded = Decoded{};
    return decoded;
}

}  // namespace cocos2d
