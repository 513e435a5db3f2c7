#pragma once

#include "platform/webview/WebPage.h"

#include "engine/cocos2d.h"

#include <SDL.h>

// A small rendering of a page inside a rectangle of the canvas: the page's
// first picture scaled in, or else its title, on a transparent background
// (red in debug mode). A tap inside opens the page's first link in the
// system browser; the game beneath never sees it.
class WebPageView : public cocos2d::Node
{
public:
    static WebPageView* create(bool debugMode);

    // Takes the picture (may be null).
    void setPage(const WebPage& page, SDL_Surface* picture);
    // The rectangle in design units; the content is laid out again only when
    // the size changes, so moving every frame stays cheap.
    void setFrameRect(const cocos2d::Rect& rect);
    const cocos2d::Rect& frameRect() const { return _rect; }
    const std::string& link() const { return _link; }
    bool showsPicture() const { return _picture != nullptr; }
    const std::string& shownTitle() const;

    void onEnter() override;
    void onExit() override;

private:
    bool initView(bool debugMode);
    void layoutContent();
    bool isOnScreen() const;
    bool contains(cocos2d::Touch* touch) const;

    cocos2d::Rect _rect;
    std::string _link;
    cocos2d::LayerColor* _background = nullptr;
    cocos2d::Sprite* _picture = nullptr;
    cocos2d::Label* _title = nullptr;
    cocos2d::EventListenerTouchOneByOne* _listener = nullptr;
};
