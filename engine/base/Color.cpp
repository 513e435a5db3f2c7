/*
 * Defines the conversions between byte and float colours, and the named colour constants.
 */
#include "engine/base/Color.h"

namespace cocos2d {

// Keeps the three channels and drops alpha.
Color3B::Color3B(const Color4B& c) : r(c.r), g(c.g), b(c.b) {}
// Scales each channel by 255 and truncates toward zero, so 0.5 gives 127, not 128.
Color4B::Color4B(const Color4F& c)
    : r(static_cast<GLubyte>(c.r * 255)), g(static_cast<GLubyte>(c.g * 255)), b(static_cast<GLubyte>(c.b * 255)),
      a(static_cast<GLubyte>(c.a * 255))
{}

const Color3B Color3B::WHITE(255, 255, 255);
const Color3B Color3B::YELLOW(255, 255, 0);
const Color3B Color3B::BLUE(0, 0, 255);
const Color3B Color3B::GREEN(0, 255, 0);
const Color3B Color3B::RED(255, 0, 0);
const Color3B Color3B::MAGENTA(255, 0, 255);
const Color3B Color3B::BLACK(0, 0, 0);
const Color3B Color3B::ORANGE(255, 127, 0);
const Color3B Color3B::GRAY(166, 166, 166);

// The same colours as Color3B, each fully opaque.
const Color4B Color4B::WHITE(255, 255, 255, 255);
const Color4B Color4B::YELLOW(255, 255, 0, 255);
const Color4B Color4B::BLUE(0, 0, 255, 255);
const Color4B Color4B::GREEN(0, 255, 0, 255);
const Color4B Color4B::RED(255, 0, 0, 255);
const Color4B Color4B::MAGENTA(255, 0, 255, 255);
const Color4B Color4B::BLACK(0, 0, 0, 255);
const Color4B Color4B::ORANGE(255, 127, 0, 255);
const Color4B Color4B::GRAY(166, 166, 166, 255);

// Float colours name only white and black, both opaque.
const Color4F Color4F::WHITE(1.0f, 1.0f, 1.0f, 1.0f);
const Color4F Color4F::BLACK(0.0f, 0.0f, 0.0f, 1.0f);

}  // namespace cocos2d
