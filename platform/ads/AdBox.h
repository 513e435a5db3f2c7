#pragma once
// The desktop's stand-in for an ad network's view: a generated picture of the
// network and format with the unit it stands for written on it, sized in
// points (as the network's view is) and drawn above the game.
#include "engine/cocos2d.h"
#include "platform/desktop/ModalOverlay.h"

#include <functional>
#include <string>

class AdBox : public ModalOverlay<cocos2d::Node>
{
public:
    // size: the view's frame in points; scale: a transform about its centre,
    // so the box is drawn size x scale.
    static AdBox* create(const std::string& picture, const std::string& caption, const cocos2d::Size& size,
                         float scale = 1.0f);

    // The size it covers on the screen, in points (the frame times the scale).
    cocos2d::Size getDrawnPoints() const { return _drawnPoints; }
    const std::string& getCaption() const { return _caption; }
    // Covers the rectangle in points (top-left origin) on the design canvas.
    void placeAtPoints(const cocos2d::Rect& drawnRect);
    // From now on the box takes the touches that begin on it while it shows,
    // and a tap on it calls onTap, as the network's view does.
    void takeTaps(std::function<void()> onTap);

    void onEnter() override;

private:
    void listen();

    bool init(const std::string& picture, const std::string& caption, const cocos2d::Size& size, float scale);

    cocos2d::Sprite* _picture = nullptr;
    cocos2d::Label* _label = nullptr;
    cocos2d::Size _drawnPoints;
    std::string _caption;
    std::function<void()> _onTap;
};
