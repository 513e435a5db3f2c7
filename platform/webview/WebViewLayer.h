#pragma once

#include "platform/webview/WebPage.h"

#include "engine/cocos2d.h"
#include "platform/desktop/ModalOverlay.h"

#include <functional>
#include <vector>

// What the in-app browser draws on the overlay: a toolbar with Close, Back
// and Forward, the page's title, its links as rows and a busy line while a
// page loads. While it is up it takes every touch.
class WebViewLayer : public ModalOverlay<cocos2d::Layer>
{
public:
    struct Actions {
        std::function<void()> close;
        std::function<void()> back;
        std::function<void()> forward;
        std::function<void(const std::string& address)> follow;
    };

    static WebViewLayer* create(Actions actions);

    void showPage(const WebPage& page);
    void setBusy(bool busy);

    // Where the rows and buttons are, for taps (and tests).
    cocos2d::Rect closeButtonRect() const;
    cocos2d::Rect backButtonRect() const;
    cocos2d::Rect forwardButtonRect() const;
    cocos2d::Rect rowRect(std::size_t row) const;
    std::size_t rowCount() const { return _links.size(); }
    std::string titleText() const;

    void onEnter() override;

private:
    bool initLayer(Actions actions);
    cocos2d::Rect toolbarButtonRect(int slot) const;
    void tapAt(const cocos2d::Vec2& point);

    Actions _actions;
    std::vector<PageLink> _links;
    cocos2d::Label* _title = nullptr;
    cocos2d::Label* _busy = nullptr;
    cocos2d::Node* _rows = nullptr;
};
