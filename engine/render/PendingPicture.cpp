#include "engine/render/PendingPicture.h"

#include <atomic>

#include "engine/base/BackgroundWork.h"
#include "engine/base/Log.h"
#include "engine/render/PngDecoder.h"
#include "engine/render/Texture2D.h"

namespace cocos2d {

namespace {

std::atomic<long> decoded{0};

}  // namespace

PendingPicture::PendingPicture(std::string path, int largestSide) : _path(std::move(path)), _largestSide(largestSide)
{
}

PendingPicture::~PendingPicture()
{
    if (_surface != nullptr) SDL_FreeSurface(_surface);
}

std::shared_ptr<PendingPicture> PendingPicture::start(const std::string& path, int largestSide, bool soon)
{
    std::shared_ptr<PendingPicture> picture(new PendingPicture(path, largestSide));
    // The job keeps only a weak hold: a picture dropped before its turn is never decoded.
    std::weak_ptr<PendingPicture> held = picture;
    auto job = [held] {
        if (std::shared_ptr<PendingPicture> wanted = held.lock()) wanted->decodeIfWaiting();
    };
    if (soon)
        BackgroundWork::shared().postForLater(job);
    else
        BackgroundWork::shared().post(job);
    return picture;
}

long PendingPicture::decodedCount() { return decoded.load(); }

bool PendingPicture::decodeIfWaiting()
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (_state != State::Waiting) return false;
        _state = State::Decoding;
    }
    std::string error;
    // Converted here, off the main thread, into the layout every texture draws from.
    SDL_Surface* surface = Texture2D::intoDrawingFormat(decodePngFile(_path, _largestSide, error));
    ++decoded;
    if (surface == nullptr) log("cannot read picture '%s': %s", _path.c_str(), error.c_str());
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _surface = surface;
        _state = State::Done;
    }
    _done.notify_all();
    return true;
}

SDL_Surface* PendingPicture::take()
{
    decodeIfWaiting();
    std::unique_lock<std::mutex> lock(_mutex);
    _done.wait(lock, [this] { return _state == State::Done; });
    SDL_Surface* surface = _surface;
    _surface = nullptr;
    return surface;
}

}  // namespace cocos2d
