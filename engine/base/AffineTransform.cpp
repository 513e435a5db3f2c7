/*
 * Builds, applies, combines and inverts 2D affine transforms; points and rectangles go through the
 * same formula, so a rectangle becomes the box around its mapped corners.
 */
#include "engine/base/AffineTransform.h"

#include <algorithm>

namespace cocos2d {

const AffineTransform AffineTransform::IDENTITY = {1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};

AffineTransform AffineTransformMake(float a, float b, float c, float d, float tx, float ty)
{
    return AffineTransform{a, b, c, d, tx, ty};
}

Vec2 PointApplyAffineTransform(const Vec2& p, const AffineTransform& t)
{
    return Vec2(t.a * p.x + t.c * p.y + t.tx, t.b * p.x + t.d * p.y + t.ty);
}

Rect RectApplyAffineTransform(const Rect& rect, const AffineTransform& t)
{
    const float left = rect.getMinX(), right = rect.getMaxX();
    const float bottom = rect.getMinY(), top = rect.getMaxY();
    // All four corners are needed because rotation or shear can move any of them to an extreme: a
    // quarter turn (a=0, b=1, c=-1, d=0) maps rect (0,0,2,1) to (0,0), (0,2), (-1,0), (-1,2),
    // giving box (-1,0,1,2).
    const Vec2 corners[4] = {
        PointApplyAffineTransform(Vec2(left, bottom), t), PointApplyAffineTransform(Vec2(right, bottom), t),
        PointApplyAffineTransform(Vec2(left, top), t), PointApplyAffineTransform(Vec2(right, top), t)};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

AffineTransform AffineTransformConcat(const AffineTransform& t1, const AffineTransform& t2)
{
    // t1 comes first: the result's matrix is t1's times t2's in this row form, and t1's
    // translation passes through t2's matrix before t2's own is added.
    return AffineTransform{t1.a * t2.a + t1.b * t2.c,           t1.a * t2.b + t1.b * t2.d,
                           t1.c * t2.a + t1.d * t2.c,           t1.c * t2.b + t1.d * t2.d,
                           t1.tx * t2.a + t1.ty * t2.c + t2.tx, t1.tx * t2.b + t1.ty * t2.d + t2.ty};
}

AffineTransform AffineTransformInvert(const AffineTransform& t)
{
    const float det = t.a * t.d - t.b * t.c;
    // A transform with zero determinant has no inverse, so it comes back unchanged.
    if (det == 0.0f) {
        return t;
    }
    const float inv = 1.0f / det;
    return AffineTransform{
        inv * t.d, -inv * t.b, -inv * t.c, inv * t.a, inv * (t.c * t.ty - t.d * t.tx), inv * (t.b * t.tx - t.a * t.ty)};
}

}  // namespace cocos2d
