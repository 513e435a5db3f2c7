#pragma once
// A picture file being decoded on a worker thread. Whoever needs its pixels
// first takes them: waiting while a worker decodes it, or decoding it at once
// when no worker has started on it yet.
#include <SDL.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace cocos2d {

class PendingPicture : public std::enable_shared_from_this<PendingPicture>
{
public:
    /**
     * Starts decoding a PNG file on the engine's threads; a picture wanted
     * `soon` waits behind every picture wanted now. Until the first frame is
     * over (FirstFrame), every picture waits with those
     * wanted soon until a frame asks for it (request): the first frame's
     * pictures are decoded first, and the rest only after that frame.
     */
    static std::shared_ptr<PendingPicture> start(const std::string& path, bool soon);
    ~PendingPicture();

    struct Decoded {
        /** In the drawing layout, owned by the taker; null when the file did not decode (logged). */
        SDL_Surface* pixels = nullptr;
        /** Found on the worker, so the main thread need not look at every pixel. */
        bool opaque = false;
    };
    /** A frame is about to draw it: its decoding, unless under way, goes ahead of every job for later. */
    void request();
    /** The decoded pixels, now the caller's. */
    Decoded take();
    /** Whether the pixels are decoded, so that take() will not wait. */
    bool isDone();
    /** The file the pixels come from. */
    const std::string& path() const { return _path; }

private:
    enum class State { Waiting, Decoding, Done };

    explicit PendingPicture(std::string path);
    /** A job for the engine's threads that decodes the picture if it is still wanted and waiting. */
    static std::function<void()> decodingJob(const std::shared_ptr<PendingPicture>& picture);
    /** Decodes unless someone already has; false when it was not this caller's turn. */
    bool decodeIfWaiting();

    const std::string _path;
    std::mutex _mutex;
    std::condition_variable _done;
    State _state = State::Waiting;
    // A job for now is posted for it: a request adds none.
    bool _requested = false;
    Decoded _decoded;
};

}  // namespace cocos2d
