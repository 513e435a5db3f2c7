/*
 * Finds which frame pixels a node accounts for by drawing the frame twice with the director
 * paused, once with the node hidden or black and once shown or white, and marking each pixel whose
 * colour moves by more than a noise threshold. PixelMask holds those marks as one byte per pixel,
 * row-major with row 0 at the top, and offers counts, a bounding box and erosion so tests can
 * compare shapes. Every frame comes through drawNow, which draws without advancing time and
 * restores the pause state. The edge and row helpers convert between design points and frame rows
 * using the view's vertical scale.
 */
#include "tests/support/FrameProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

USING_NS_CC;

namespace zgtest {

namespace {

// Colour steps below this (summed over red, green and blue) are blending noise, not drawing.
constexpr int kChangeThreshold = 24;

// Sums the absolute red, green and blue differences and ignores alpha: (100,100,100) against
// (110,110,110) sums to 30, above 24, so it counts as a change, while a step of 8 per channel sums
// to exactly 24 and does not.
bool differs(const uint8_t* a, const uint8_t* b)
{
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > kChangeThreshold;
}

}  // namespace

// Ranges are closed, so two boxes sharing one edge column or row overlap; an empty box overlaps
// nothing, not even itself.
bool PixelMask::Box::overlaps(const Box& other) const
{
    return !empty() && !other.empty() && minX <= other.maxX && other.minX <= maxX && minY <= other.maxY &&
           other.minY <= maxY;
}

// Every bit starts clear; the size is multiplied in size_t so a large frame cannot overflow int.
PixelMask::PixelMask(int width, int height)
    : _width(width), _height(height), _bits(static_cast<size_t>(width) * height, 0)
{}

bool PixelMask::at(int x, int y) const
{
    // Points outside the mask read as unset, which lets eroded and the comparisons probe past the
    // border without their own checks.
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        return false;
    return _bits[static_cast<size_t>(y) * _width + x] != 0;
}

void PixelMask::set(int x, int y)
{
    // The caller must pass a point inside the mask; only at checks its bounds.
    _bits[static_cast<size_t>(y) * _width + x] = 1;
}

int PixelMask::count() const
{
    // set only ever stores 1, so counting ones gives the number of marked pixels.
    return static_cast<int>(std::count(_bits.begin(), _bits.end(), 1));
}

PixelMask::Box PixelMask::box() const
{
    // Min starts at the far corner and max at -1 so the first marked pixel replaces all four.
    Box b{_width, _height, -1, -1};
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x)
            if (at(x, y)) {
                b.minX = std::min(b.minX, x);
                b.minY = std::min(b.minY, y);
                b.maxX = std::max(b.maxX, x);
                b.maxY = std::max(b.maxY, y);
            }
    // A maxX still at -1 means nothing was marked, and the default Box (maxX -1 below minX 0)
    // reads as empty.
    if (b.maxX < 0)
        return Box{};
    return b;
}

// A pixel survives only when all pixels within radius along its row, and then along its column,
// are set, which together covers the full square of side 2r+1; pixels near the frame border drop
// out because outside reads as unset. With radius 1 a bar five pixels wide shrinks to three;
// radius 0 gives a copy.
PixelMask PixelMask::eroded(int radius) const
{
    // Two passes of a running window: first along rows, then along columns.
    PixelMask rows(_width, _height);
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            bool all = true;
            // The window stops at the first unset neighbour.
            for (int dx = -radius; dx <= radius && all; ++dx)
                all = at(x + dx, y);
            if (all)
                rows.set(x, y);
        }
    PixelMask result(_width, _height);
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            bool all = true;
            for (int dy = -radius; dy <= radius && all; ++dy)
                all = rows.at(x, y + dy);
            if (all)
                result.set(x, y);
        }
    return result;
}

int PixelMask::countOutside(const PixelMask& other) const
{
    // Both masks are walked over this mask's size; where the other is smaller, its at reads as
    // unset and those pixels count as outside.
    int outside = 0;
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x)
            if (at(x, y) && !other.at(x, y))
                ++outside;
    return outside;
}

int PixelMask::countShared(const PixelMask& other) const
{
    // Walked over this mask's size, with pixels past the other's edge never shared.
    int shared = 0;
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x)
            if (at(x, y) && other.at(x, y))
                ++shared;
    return shared;
}

// width and height are zeroed before the read so a failed read leaves a 0x0 frame with an empty
// vector beside the test failure.
std::vector<uint8_t> drawNow(int& width, int& height)
{
    // A paused director draws without moving anything on.
    Director* director = Director::getInstance();
    // Remembered so a test that paused the director itself still finds it paused afterwards.
    const bool wasPaused = director->isPaused();
    director->pause();
    director->drawScene(0.0f, true);
    if (!wasPaused)
        director->resume();
    std::vector<uint8_t> pixels;
    width = height = 0;
    // Reading through the director draws the frame a headless run left pending.
    if (!director->readFramePixels(pixels, width, height))
        ADD_FAILURE() << "cannot read the frame";
    return pixels;
}

namespace {

// Pixels are four RGBA bytes, so pixel (x, y) starts at byte (y*width + x)*4; in a 640-wide frame
// (2, 1) starts at byte 2568. Frames of different sizes give an empty mask.
PixelMask changedPixels(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after, int width, int height)
{
    PixelMask mask(width, height);
    if (before.size() != after.size())
        return mask;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const size_t i = (static_cast<size_t>(y) * width + x) * 4;
            if (differs(&before[i], &after[i]))
                mask.set(x, y);
        }
    return mask;
}

}  // namespace

// The difference between the frame without the node and with it is what the node adds over
// whatever lies behind; a hidden node is measured as if shown, then hidden again. The frame size
// comes from the second draw.
PixelMask pixelsOf(Node* node)
{
    const bool wasVisible = node->isVisible();
    int width = 0, height = 0;
    node->setVisible(false);
    const std::vector<uint8_t> without = drawNow(width, height);
    node->setVisible(true);
    const std::vector<uint8_t> with = drawNow(width, height);
    node->setVisible(wasVisible);
    return changedPixels(without, with, width, height);
}

// Drawing with a black tint and then a white one makes the biggest colour step on every pixel that
// follows the node's tint; the node's own colour is put back afterwards.
PixelMask paintedPixelsOf(Node* node)
{
    const Color3B colour = node->getColor();
    int width = 0, height = 0;
    node->setColor(Color3B::BLACK);
    const std::vector<uint8_t> dark = drawNow(width, height);
    node->setColor(Color3B::WHITE);
    const std::vector<uint8_t> lit = drawNow(width, height);
    node->setColor(colour);
    return changedPixels(dark, lit, width, height);
}

namespace {

bool nearBlack(const uint8_t* p)
{
    // Red, green and blue summing under 30 count, so dark grey passes as well as pure black.
    return p[0] + p[1] + p[2] < 30;
}

/** Share of near-black pixels in the rectangle [x0, x1) x [y0, y1) of the frame. */
double blackShare(const std::vector<uint8_t>& frame, int width, int x0, int y0, int x1, int y1)
{
    int black = 0, all = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++all)
            black += nearBlack(&frame[(static_cast<size_t>(y) * width + x) * 4]) ? 1 : 0;
    // An empty rectangle reports 1.0, so a depth of zero reads as fully black on every edge.
    return all == 0 ? 1.0 : static_cast<double>(black) / all;
}

}  // namespace

// Each edge strip runs the full length of the frame, so the corners fall in both a row strip and a
// column strip: depth 4 on a 640x960 frame gives top and bottom strips of 2560 pixels and side
// strips of 3840.
EdgeShares blackShareAtEdges(int depth)
{
    int width = 0, height = 0;
    const std::vector<uint8_t> frame = drawNow(width, height);
    EdgeShares shares;
    shares.top = blackShare(frame, width, 0, 0, width, depth);
    shares.bottom = blackShare(frame, width, 0, height - depth, width, height);
    shares.left = blackShare(frame, width, 0, 0, depth, height);
    shares.right = blackShare(frame, width, width - depth, 0, width, height);
    return shares;
}

std::ostream& operator<<(std::ostream& out, const EdgeShares& shares)
{
    return out << "black at the top " << shares.top << ", bottom " << shares.bottom << ", left " << shares.left
               << ", right " << shares.right;
}

float pixelsPerPoint()
{
    // The vertical scale, the same one frameRow uses.
    return Director::getInstance()->getOpenGLView()->getScaleY();
}

// Design y grows upward and frame rows downward, so the row is floor((design height - y) *
// scaleY): with design height 960 and scale 1.5, y 960 is row 0 and y 0 is row 1440.
int frameRow(float designY)
{
    GLView* view = Director::getInstance()->getOpenGLView();
    return static_cast<int>(std::floor((view->getDesignResolutionSize().height - designY) * view->getScaleY()));
}

}  // namespace zgtest
