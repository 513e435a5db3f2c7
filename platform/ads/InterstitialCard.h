#pragma once
// The interstitial's full-screen card: a dark backdrop, the ad's picture with
// its spot written on it, and a close box. It takes every touch while it is
// up; a tap on the close box takes it away.
#include "engine/cocos2d.h"
#include "platform/desktop/ModalOverlay.h"

#include <functional>
#include <string>

class InterstitialCard : public ModalOverlay<cocos2d::LayerColor>
{
public:
    static InterstitialCard* create(const std::string& caption, std::function<void()> closed);

    void onEnter() override;
    const cocos2d::Node* getCloseBox() const { return _close; }

private:
    bool init(const std::string& caption, std::function<void()> closed);
    void close();

    cocos2d::Node* _close = nullptr;
    std::function<void()> _closed;
};
