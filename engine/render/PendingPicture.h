#pragma once
// A picture file being decoded on a worker thread. Whoever needs its pixels
// first takes them: waiting while a worker decodes it, or decoding it at once
// when no worker has started on it yet.
#include <SDL.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

namespace cocos2d {

class PendingPicture
{
public:
    /**
     * Starts decoding a PNG file on the engine's threads; a picture wanted
     * `soon` waits behind every picture wanted now.
     */
    static std::shared_ptr<PendingPicture> start(const std::string& path, bool soon);
    ~PendingPicture();

    struct Decoded {
        /** In the drawing layout, owned by the taker; null when the file did not decode (logged). */
        SDL_Surface* pixels = nullptr;
        /** Found on the worker, so the main thread need not look at every pixel. */
        bool opaque = false;
    };
    /** The decoded pixels, now the caller's. */
    Decoded take();
    /** Whether the pixels are decoded, so that take() will not wait. */
    bool isDone();
    /** The file the pixels come from. */
    const std::string& path() const { return _path; }

private:
    enum class State { Waiting, Decoding, Done };

    explicit PendingPicture(std::string path);
    /** Decodes unless someone already has; false when it was not this caller's turn. */
    bool decodeIfWaiting();

    const std::string _path;
    std::mutex _mutex;
    std::condition_variable _done;
    State _state = State::Waiting;
    Decoded _decoded;
};

}  // namespace cocos2d
