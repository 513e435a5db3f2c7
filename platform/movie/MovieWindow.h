#pragma once

#include "engine/cocos2d.h"
#include "platform/desktop/ModalOverlay.h"

// The rewarded video's own window: a full-window layer on the platform
// overlay, above every scene, hidden except while a video plays. While shown
// it takes every touch, so nothing reaches the game, which keeps running
// beneath it. Videos are presented in its root view.
class MovieWindow : public ModalOverlay<cocos2d::Layer>
{
public:
    static MovieWindow* create();

    // The window that is shown and takes input, if any; networks that are not
    // handed a view present their videos there.
    static MovieWindow* keyWindow();

    void makeKeyAndVisible();
    void hide();
    cocos2d::Node* rootView() const { return _rootView; }

    void onEnter() override;
    ~MovieWindow() override;

private:
    MovieWindow() = default;
    bool init() override;

    cocos2d::Node* _rootView = nullptr;
};
