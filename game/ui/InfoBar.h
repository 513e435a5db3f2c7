#pragma once
// The play scene's message bar: it rests just above the top edge of the
// screen, slides down with a short text, stays a moment and slides back up.
// Messages that overlap add their moves up, so the bar can go down further.
#include <string>

#include "engine/cocos2d.h"

class CustomLabel;
class GameData;

class InfoBar : public cocos2d::Node
{
public:
    static InfoBar* create();

    void setup();
    /** Replaces the text at once and runs one more down-wait-up sequence. */
    void showMessage(const std::string& text);

    CustomLabel* getMessageLabel() const { return messageLabel; }

protected:
    InfoBar() = default;
    ~InfoBar() override = default;

private:
    GameData* gameData = nullptr;
    CustomLabel* messageLabel = nullptr;
};
