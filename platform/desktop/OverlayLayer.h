#pragma once

#include "engine/cocos2d.h"
#include "platform/desktop/ModalOverlay.h"

#include <functional>
#include <string>
#include <vector>

// The layer the platform draws above the game, whatever scene runs: alerts
// now, and the platform's own views later. While an alert is up it takes
// every touch first; the game keeps running beneath it.
class OverlayLayer : public ModalOverlay<cocos2d::Layer>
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
    // Closes the alert with this title, if it is still up, without an answer:
    // what it told no longer holds.
    void withdrawAlert(const std::string& title);

    void onEnter() override;

private:
    CREATE_FUNC(OverlayLayer);
    void onTouchEnded(cocos2d::Touch* touch);
    void closeAlert();

    cocos2d::Node* _alert = nullptr;
    std::string _alertTitle;
    std::vector<cocos2d::Node*> _buttons;
    std::function<void(int)> _answer;
};
