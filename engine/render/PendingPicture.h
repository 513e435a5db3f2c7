#pragma once
// A picture file being decoded on a worker thread. Whoever needs its pixels
// first takes them: waiting while a worker decodes it, or decoding it at once
// when no worker has started on it yet.
#include <SDL.h>

#include <atomic>
#include <memory>
#include <string>

#include "engine/base/WorkAhead.h"

namespace cocos2d {

class PendingPicture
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
    struct FreeSurface {
        void operator()(SDL_Surface* pixels) const { SDL_FreeSurface(pixels); }
    };
    /** Decoded, as held until taken: pixels not taken go with the picture. */
    struct Held {
        std::unique_ptr<SDL_Surface, FreeSurface> pixels;
        bool opaque = false;
    };

    explicit PendingPicture(std::string path);
    /** Decodes the file into the layout every texture draws from, off the main thread. */
    static Held decode(const std::string& path);

    const std::string _path;
    const std::shared_ptr<WorkAhead<Held>> _decoding;
    // A job for now is posted for it: a request adds none.
    std::atomic<bool> _requested{false};
};

}  // namespace cocos2d
