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
    // alert closes. A new alert replaces one that is up. buttonIcons, when
    // given, names a picture for the left end of each button ("" for none).
    void showAlert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                   std::function<void(int)> answer, const std::vector<std::string>& buttonIcons = {});
    bool isShowingAlert() const { return _alert != nullptr; }

    // Whether a touch falls inside a node's box.
    static bool touchHits(cocos2d::Node* node, cocos2d::Touch* touch);
    // Darkens the visible area beneath a sheet or alert: a shade added to the parent.
    static cocos2d::LayerColor* addShade(cocos2d::Node* parent);
    // The node and every parent of it are visible.
    static bool isShown(const cocos2d::Node* node);
    // A touch listener for a view on the overlay, after the alerts and before
    // the scenes: it takes every touch that begins on the view while the view
    // is shown, and calls onTap with each that ends on it. The caller removes it.
    static cocos2d::EventListenerTouchOneByOne* listenForTaps(cocos2d::Node* view,
                                                              std::function<void(cocos2d::Touch*)> onTap);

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
