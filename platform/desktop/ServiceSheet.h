#pragma once

#include "engine/cocos2d.h"
#include "platform/desktop/ModalOverlay.h"

#include <functional>
#include <string>
#include <vector>

// A service's own screen drawn on the overlay above the game: a title, lines
// of text (each one line: keep them short) and a row of buttons (a progress
// indicator has none). While it is up
// it takes every touch. A button closes it and then answers its index.
class ServiceSheet : public ModalOverlay<cocos2d::Layer>
{
public:
    struct Content {
        std::string title;
        std::vector<std::string> lines;
        std::vector<std::string> buttons;
    };

    static ServiceSheet* present(const Content& content, std::function<void(int button)> answer);

    // Closes the sheet and answers the button's index.
    void press(int button);
    // Closes the sheet without an answer.
    void dismiss();
    // Closes a sheet its holder retained, gives it up and forgets it; nothing when null.
    static void dismissHeld(ServiceSheet*& held);

    const Content& content() const { return _content; }
    cocos2d::Node* button(int index) const { return _buttons.at(index); }

    void onEnter() override;

private:
    bool init(const Content& content, std::function<void(int)> answer);
    void build();
    void addLines(float top);
    void addButtons();

    Content _content;
    std::function<void(int)> _answer;
    cocos2d::Node* _panel = nullptr;
    std::vector<cocos2d::Node*> _buttons;
};
