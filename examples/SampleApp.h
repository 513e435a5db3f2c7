/*
 * SampleApp's launch makes a window, fixes a 640 by 960 design resolution by width, asks for 60
 * frames a second and runs a scene holding one SampleScene layer. SampleScene builds a background,
 * two animated panels and a touch marker, all sized from the window size read during init.
 * Animation stops when the app goes to the background and restarts when it returns.
 */
#pragma once
// A small engine sample shown by the desktop program until the game takes over:
// coloured panels that move, fade, tint and follow a tap.
#include "cocos2d.h"

namespace examples {

class SampleScene : public cocos2d::Layer
{
public:
    CREATE_FUNC(SampleScene);

    static cocos2d::Scene* createScene()
    {
        cocos2d::Scene* scene = cocos2d::Scene::create();
        scene->addChild(SampleScene::create());
        return scene;
    }

    bool init() override
    {
        using namespace cocos2d;
        if (!Layer::init()) return false;
        const Size size = Director::getInstance()->getWinSize();
        // At z -1 it sits below every other panel.
        addChild(LayerColor::create(Color4B(30, 60, 110, 255)), -1);

        LayerColor* mover = LayerColor::create(Color4B(240, 200, 40, 255), 120, 120);
        mover->setPosition(40, size.height / 2);
        addChild(mover);
        // The panel moves right by size.width - 200 and back again, over 1.5 s each way. In a
        // 640-wide window it moves 440 units, so its left edge goes from 40 to 480 and its
        // 120-wide body stops at 600.
        mover->runAction(RepeatForever::create(Sequence::create(
            MoveBy::create(1.5f, Vec2(size.width - 200, 0)), MoveBy::create(1.5f, Vec2(-(size.width - 200), 0)),
            nullptr)));

        LayerColor* pulse = LayerColor::create(Color4B(200, 60, 60, 255), 200, 80);
        pulse->setPosition(size.width / 2 - 100, 120);
        addChild(pulse);
        // The two TintBy steps are exact opposites, so each cycle ends on the starting colour:
        // 200,60,60 goes to 100,140,120 and back.
        pulse->runAction(RepeatForever::create(
            Sequence::create(FadeOut::create(1.0f), FadeIn::create(1.0f), TintBy::create(0.5f, -100, 80, 60),
                             TintBy::create(0.5f, 100, -80, -60), nullptr)));

        _marker = LayerColor::create(Color4B(255, 255, 255, 255), 24, 24);
        _marker->setVisible(false);
        // At z 1 it is drawn above the panels, and it stays hidden until the first touch.
        addChild(_marker, 1);

        auto listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](Touch* touch, Event*) {
            _marker->setVisible(true);
            // Subtracting half of its 24-unit side centres the marker on the finger.
            _marker->setPosition(touch->getLocation() - Vec2(12, 12));
            // Returning true claims the touch, so the following moves reach onTouchMoved.
            return true;
        };
        listener->onTouchMoved = [this](Touch* touch, Event*) {
            _marker->setPosition(touch->getLocation() - Vec2(12, 12));
        };
        // The listener is registered with the priority of this layer's place in the scene graph.
        _eventDispatcher->addEventListenerWithSceneGraphPriority(listener, this);
        return true;
    }

private:
    cocos2d::LayerColor* _marker = nullptr;
};

class SampleApp : public cocos2d::Application
{
public:
    bool applicationDidFinishLaunching() override
    {
        using namespace cocos2d;
        Director* director = Director::getInstance();
        GLView* view = GLView::create("Zephyrgap engine sample");
        // Without a view, the launch reports failure.
        if (view == nullptr) return false;
        director->setOpenGLView(view);
        view->setDesignResolutionSize(640, 960, ResolutionPolicy::FIXED_WIDTH);
        // Dividing the double 1.0 by 60 gives a frame interval of 60 per second.
        director->setAnimationInterval(1.0 / 60);
        director->runWithScene(SampleScene::createScene());
        return true;
    }
    void applicationDidEnterBackground() override { cocos2d::Director::getInstance()->stopAnimation(); }
    void applicationWillEnterForeground() override { cocos2d::Director::getInstance()->startAnimation(); }
};

}  // namespace examples
