#pragma once
// The engine's umbrella header: game code includes it and writes USING_NS_CC;
// Our own implementation, on SDL2, of the parts of the cocos2d-x 3.x API the game uses.

// base
#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Scheduler.h"
#include "engine/base/UserDefault.h"
#include "engine/base/Vector.h"
#include "engine/base/WallClock.h"
#include "engine/base/WeakRef.h"
#include "engine/base/base64.h"
#include "engine/base/ccMacros.h"

// nodes
#include "engine/nodes/Layer.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteFrame.h"

// actions
#include "engine/actions/Action.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/ActionMotion.h"
#include "engine/actions/Animation.h"
#include "engine/actions/AnimationCache.h"

// events
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"

// render
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

// text, menus and widgets
#include "engine/label/Label.h"
#include "engine/label/LabelAtlas.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/misc/ProgressTimer.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"

// transitions
#include "engine/transitions/TransitionScene.h"

// platform
#include "engine/platform/Application.h"
#include "engine/platform/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GLView.h"
