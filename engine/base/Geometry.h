/*
 * Value types for 2D geometry in float: Vec2 does the vector arithmetic, Size converts to and from
 * Vec2 through its width and height, and Rect is an origin plus a size from which every edge and
 * midpoint is derived. None of them hold shared state, and every comparison is exact float
 * equality with no tolerance.
 */
#pragma once
// Points, sizes and rectangles in design points (origin bottom-left, y up).
#include <cmath>

namespace cocos2d {

// A plain value with public fields; a default one is (0, 0).
class Vec2
{
public:
    float x = 0.0f;
    float y = 0.0f;

    Vec2() = default;
    Vec2(float xx, float yy) : x(xx), y(yy) {}

    Vec2 operator+(const Vec2& v) const { return Vec2(x + v.x, y + v.y); }
    Vec2 operator-(const Vec2& v) const { return Vec2(x - v.x, y - v.y); }
    Vec2 operator-() const { return Vec2(-x, -y); }
    Vec2 operator*(float s) const { return Vec2(x * s, y * s); }
    Vec2 operator/(float s) const { return Vec2(x / s, y / s); }
    Vec2& operator+=(const Vec2& v)
    {
        x += v.x;
        y += v.y;
        return *this;
    }
    Vec2& operator-=(const Vec2& v)
    {
        x -= v.x;
        y -= v.y;
        return *this;
    }
    Vec2& operator*=(float s)
    {
        x *= s;
        y *= s;
        return *this;
    }
    // Exact comparison: two results that differ only in the last bit of rounding compare unequal.
    bool operator==(const Vec2& v) const { return x == v.x && y == v.y; }
    bool operator!=(const Vec2& v) const { return !(*this == v); }
    bool equals(const Vec2& v) const { return *this == v; }

    float length() const { return std::sqrt(x * x + y * y); }
    // Skips the square root, so comparing two of these orders distances the same way length()
    // would.
    float lengthSquared() const { return x * x + y * y; }
    float getLength() const { return length(); }
    float distance(const Vec2& v) const { return (*this - v).length(); }
    float getDistance(const Vec2& v) const { return distance(v); }
    float dot(const Vec2& v) const { return x * v.x + y * v.y; }
    Vec2 getNormalized() const
    {
        float n = length();
        // A zero vector comes back unchanged instead of being divided by zero; (3, 4) has length 5
        // and becomes (0.6, 0.8).
        return n == 0.0f ? *this : Vec2(x / n, y / n);
    }
    void set(float xx, float yy)
    {
        x = xx;
        y = yy;
    }
    void setPoint(float xx, float yy) { set(xx, yy); }

    static const Vec2 ZERO;
    static const Vec2 ONE;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
    static const Vec2 ANCHOR_TOP_LEFT;
    static const Vec2 ANCHOR_BOTTOM_RIGHT;
    static const Vec2 ANCHOR_TOP_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_LEFT;
    static const Vec2 ANCHOR_MIDDLE_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_TOP;
    static const Vec2 ANCHOR_MIDDLE_BOTTOM;
};

// Lets the scalar come first: 2.0f * v gives the same as v * 2.0f.
inline Vec2 operator*(float s, const Vec2& v)
{
    return v * s;
}

typedef Vec2 Point;

class Size
{
public:
    float width = 0.0f;
    float height = 0.0f;

    Size() = default;
    Size(float w, float h) : width(w), height(h) {}
    // Explicit, so a Vec2 never turns into a Size unasked, while the conversion below lets any
    // Size pass where a Vec2 is expected.
    explicit Size(const Vec2& p) : width(p.x), height(p.y) {}
    operator Vec2() const { return Vec2(width, height); }

    Size operator+(const Size& s) const { return Size(width + s.width, height + s.height); }
    Size operator-(const Size& s) const { return Size(width - s.width, height - s.height); }
    Size operator*(float a) const { return Size(width * a, height * a); }
    Size operator/(float a) const { return Size(width / a, height / a); }
    bool operator==(const Size& s) const { return width == s.width && height == s.height; }
    bool operator!=(const Size& s) const { return !(*this == s); }
    bool equals(const Size& s) const { return *this == s; }
    void setSize(float w, float h)
    {
        width = w;
        height = h;
    }

    static const Size ZERO;
};

// The origin is the corner with the smallest x and y while the size is not negative; Rect(10, 20,
// 30, 40) spans x 10 to 40 (mid 25) and y 20 to 60 (mid 40).
class Rect
{
public:
    Vec2 origin;
    Size size;

    Rect() = default;
    Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width / 2.0f; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height / 2.0f; }
    float getMaxY() const { return origin.y + size.height; }

    /** Edges count as inside. */
    bool containsPoint(const Vec2& p) const
    {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    bool intersectsRect(const Rect& r) const
    {
        // Strict comparisons, so rectangles that only share an edge intersect: Rect(0, 0, 10, 10)
        // and Rect(10, 0, 5, 5) meet at x = 10 and give true.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    bool equals(const Rect& r) const { return origin == r.origin && size == r.size; }
    bool operator==(const Rect& r) const { return equals(r); }
    void setRect(float x, float y, float w, float h) { *this = Rect(x, y, w, h); }

    static const Rect ZERO;
};

}  // namespace cocos2d
