#pragma once

#include "engine/cocos2d.h"

#include <functional>
#include <string>
#include <vector>

// The layer the platform draws above the game, whatever scene runs: alerts
// now, and the platform's own views later. While an alert is up it takes
// every touch first; the game keeps running beneath it.
class OverlayLayer : public cocos2d::Layer
{
public:
    // The overlay of the running director, made and put in place on first use.
    static OverlayLayer* getInstance();

    // Shows an alert; `answer` gets the index of the button tapped, and the
    // alert closes. A new alert replaces one that is up.
    void showAlert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                   std::function<void(int)> answer);
    bool isShowingAlert() const { return _alert != nullptr; }

    // Whether a touch falls inside a node's box.
    static bool touchHits(cocos2d::Node* node, cocos2d::Touch* touch);
    // Darkens the visible area beneath a sheet or alert: a shade added to the parent.
    static cocos2d::LayerColor* addShade(cocos2d::Node* parent);

    void onEnter() override;
    void onExit() override;

private:
    static OverlayLayer* create();
    bool onTouchBegan(cocos2d::Touch* touch);
    void onTouchEnded(cocos2d::Touch* touch);
    void closeAlert();

    cocos2d::Node* _alert = nullptr;
    std::vector<cocos2d::Node*> _buttons;
    std::function<void(int)> _answer;
    cocos2d::EventListenerTouchOneByOne* _listener = nullptr;
};
