#pragma once

#include "platform/webview/WebPage.h"

#include "engine/cocos2d.h"
#include "platform/desktop/ModalOverlay.h"

#include <SDL.h>

// A small rendering of a page inside a rectangle of the canvas: the page's
// first picture scaled in, or else its title, on a transparent background
// (red in debug mode). A tap on the picture opens the link it lies in, as
// the page lays them out, in the system browser; the game beneath never
// sees a tap inside the frame.
class WebPageView : public ModalOverlay<cocos2d::Node>
{
public:
    static WebPageView* create(bool debugMode);

    // Takes the picture (may be null).
    void setPage(const WebPage& page, SDL_Surface* picture);
    // The rectangle in design units; the content is laid out again only when
    // the size changes, so moving every frame stays cheap.
    void setFrameRect(const cocos2d::Rect& rect);
    const cocos2d::Rect& frameRect() const { return _rect; }
    // The address a tap at the point (in the view's own units) opens; empty
    // where no link lies.
    std::string linkAt(const cocos2d::Vec2& local) const;
    bool showsPicture() const { return _picture != nullptr; }
    const std::string& shownTitle() const;

    void onEnter() override;

private:
    bool initView(bool debugMode);
    void layoutContent();

    cocos2d::Rect _rect;
    std::string _pictureLink;
    cocos2d::LayerColor* _background = nullptr;
    cocos2d::Sprite* _picture = nullptr;
    cocos2d::Label* _title = nullptr;
};
