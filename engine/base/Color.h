/*
 * Declares three colour value types that convert into one another only explicitly, except Color3B
 * into Color4B, which needs an alpha; bytes become floats by dividing by 255.
 */
#pragma once
// Colours: bytes (Color3B, Color4B) and floats (Color4F).
#include <cstdint>

namespace cocos2d {

typedef uint8_t GLubyte;
typedef int16_t GLshort;

// Declared ahead so Color3B and Color4B can name constructors from types defined below them; those
// two are defined in Color.cpp.
struct Color4B;
struct Color4F;

struct Color3B {
    GLubyte r = 0, g = 0, b = 0;

    Color3B() = default;
    Color3B(GLubyte rr, GLubyte gg, GLubyte bb) : r(rr), g(gg), b(bb) {}
    explicit Color3B(const Color4B& c);
    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color3B& o) const { return !(*this == o); }
    bool equals(const Color3B& o) const { return *this == o; }

    static const Color3B WHITE, YELLOW, BLUE, GREEN, RED, MAGENTA, BLACK, ORANGE, GRAY;
};

struct Color4B {
    // All fields start at zero, so a default Color4B is fully transparent black.
    GLubyte r = 0, g = 0, b = 0, a = 0;

    Color4B() = default;
    Color4B(GLubyte rr, GLubyte gg, GLubyte bb, GLubyte aa) : r(rr), g(gg), b(bb), a(aa) {}
    Color4B(const Color3B& c, GLubyte aa) : r(c.r), g(c.g), b(c.b), a(aa) {}
    explicit Color4B(const Color4F& c);
    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4B& o) const { return !(*this == o); }

    static const Color4B WHITE, YELLOW, BLUE, GREEN, RED, MAGENTA, BLACK, ORANGE, GRAY;
};

struct Color4F {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;

    Color4F() = default;
    Color4F(float rr, float gg, float bb, float aa) : r(rr), g(gg), b(bb), a(aa) {}
    // Alpha is fully opaque since Color3B carries none; for example (255, 128, 0) gives (1, about
    // 0.502, 0, 1).
    explicit Color4F(const Color3B& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(1.0f) {}
    explicit Color4F(const Color4B& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}
    // Compares floats exactly, with no tolerance.
    bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }

    static const Color4F WHITE, BLACK;
};

}  // namespace cocos2d
