#pragma once

#include "engine/cocos2d.h"
#include "platform/desktop/ModalOverlay.h"

#include <string>

// What a simulated network plays: a few seconds of the game's own art under
// the network's name.
struct VideoClip {
    std::string networkName;
    float length = 6;
    // The close box comes once this much has played.
    float skippableAfter = 3;
    // Which room, hero job and boss of the game's art the video shows.
    int artIndex = 0;
};

class VideoPlayerListener
{
public:
    virtual void videoStarted() = 0;
    // Played to the end, or closed early having played `watched` (0 to 1).
    virtual void videoEnded(float watched, bool toTheEnd) = 0;
    virtual void videoClosed() = 0;
    virtual void videoClicked() = 0;

protected:
    ~VideoPlayerListener() = default;
};

// One video on the full window: the animation, a progress bar and, once
// skipping is allowed, a close box. It reports to its listener and takes
// itself away when the video closes; a tap beside the close box is a click.
class VideoPlayer : public ModalOverlay<cocos2d::Node>
{
public:
    static VideoPlayer* create(const VideoClip& clip, VideoPlayerListener* listener);

    // Takes the video away without a word to the listener (the network was stopped).
    void stop();
    // Where the close box sits, in the window's points.
    cocos2d::Vec2 closeBoxPosition() const;
    bool isSkippable() const;
    const VideoClip& clip() const { return _clip; }

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

private:
    VideoPlayer() = default;
    bool init(const VideoClip& clip, VideoPlayerListener* listener);
    void addAnimation();
    void addChrome();
    void onTap(const cocos2d::Vec2& point);
    void finish(bool toTheEnd);

    VideoClip _clip;
    VideoPlayerListener* _listener = nullptr;
    float _played = 0;
    bool _started = false;
    cocos2d::LayerColor* _progressFill = nullptr;
    cocos2d::Sprite* _closeBox = nullptr;
};
