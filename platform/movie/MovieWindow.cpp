/*
 * A hidden full-screen layer whose root view covers the visible area. Showing it makes it the
 * window keyWindow returns; hiding or destroying it clears that only when it is the one recorded,
 * so an old window never stays key.
 */
#include "platform/movie/MovieWindow.h"

USING_NS_CC;

namespace {

MovieWindow* shownWindow = nullptr;

}  // namespace

MovieWindow* MovieWindow::create()
{
    auto* window = new MovieWindow();
    if (window->init()) {
        window->autorelease();
        return window;
    }
    delete window;
    return nullptr;
}

MovieWindow* MovieWindow::keyWindow()
{
    return shownWindow;
}

bool MovieWindow::init()
{
    if (!Layer::init())
        return false;
    _rootView = Node::create();
    _rootView->setPosition(Director::getInstance()->getVisibleOrigin());
    _rootView->setContentSize(Director::getInstance()->getVisibleSize());
    addChild(_rootView);
    setVisible(false);
    return true;
}

MovieWindow::~MovieWindow()
{
    if (shownWindow == this)
        shownWindow = nullptr;
}

void MovieWindow::makeKeyAndVisible()
{
    setVisible(true);
    shownWindow = this;
}

void MovieWindow::hide()
{
    setVisible(false);
    if (shownWindow == this)
        shownWindow = nullptr;
}

void MovieWindow::onEnter()
{
    Layer::onEnter();
    // Touches are swallowed only while the window is visible, so a hidden window lets input
    // through to the game.
    swallowTouches(OverlayLevel::FullScreen, [this](Touch*) { return isVisible(); });
}
