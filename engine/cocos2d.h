#pragma once
// The engine's umbrella header: game code includes it and writes USING_NS_CC;
// Our own implementation, on SDL2, of the parts of the cocos2d-x 3.x API the game uses.

// base
#include "base/AffineTransform.h"
#include "base/Color.h"
#include "base/Geometry.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "base/Scheduler.h"
#include "base/UserDefault.h"
#include "base/Vector.h"
#include "base/WallClock.h"
#include "base/base64.h"
#include "base/ccMacros.h"

// nodes
#include "nodes/Layer.h"
#include "nodes/Node.h"
#include "nodes/Scene.h"
#include "nodes/Sprite.h"
#include "nodes/SpriteFrame.h"

// actions
#include "actions/Action.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInstant.h"
#include "actions/ActionManager.h"
#include "actions/ActionMotion.h"
#include "actions/Animation.h"

// events
#include "events/Event.h"
#include "events/EventDispatcher.h"
#include "events/EventKeyboard.h"
#include "events/EventListener.h"
#include "events/Touch.h"

// render
#include "render/Renderer.h"
#include "render/Texture2D.h"
#include "render/TextureCache.h"

// text, menus and widgets
#include "label/Label.h"
#include "label/LabelAtlas.h"
#include "menu/Menu.h"
#include "menu/MenuItem.h"
#include "misc/ProgressTimer.h"
#include "render/Image.h"
#include "render/RenderTexture.h"

// transitions
#include "transitions/TransitionScene.h"

// platform
#include "platform/Application.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/GLView.h"
