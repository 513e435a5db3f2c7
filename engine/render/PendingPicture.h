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
    static std::shared_ptr<PendingPicture> start(const std::string& path, int largestSide, bool soon);
    ~PendingPicture();

    /** The decoded RGBA surface, now owned by the caller; null when the file did not decode (logged). */
    SDL_Surface* take();

    /** Pictures decoded in this process so far, on any thread. */
    static long decodedCount();

private:
    enum class State { Waiting, Decoding, Done };

    PendingPicture(std::string path, int largestSide);
    /** Decodes unless someone already has; false when it was not this caller's turn. */
    bool decodeIfWaiting();

    const std::string _path;
    const int _largestSide;
    std::mutex _mutex;
    std::condition_variable _done;
    State _state = State::Waiting;
    SDL_Surface* _surface = nullptr;
};

}  // namespace cocos2d
