#pragma once
// Measures on drawn frames: which pixels a node puts on the screen, found by
// drawing the frame again with the node hidden and shown while time stands
// still. Layout checks compare these masks rather than picture sizes, so a
// picture that is the wrong size, or covered by another, shows up.
#include <algorithm>
#include <cstdint>
#include <ostream>
#include <vector>

#include "engine/cocos2d.h"

namespace zgtest {

/** Frame pixels, row 0 at the top, set where a node changes the frame. */
class PixelMask
{
public:
    struct Box {
        int minX = 0, minY = 0, maxX = -1, maxY = -1;
        bool empty() const { return maxX < minX; }
        bool overlaps(const Box& other) const;
    };

    PixelMask(int width, int height);

    int width() const { return _width; }
    int height() const { return _height; }
    bool at(int x, int y) const;
    void set(int x, int y);
    int count() const;
    Box box() const;
    /** The pixels whose whole square of the given radius lies in this mask: the inside, away from the edge. */
    PixelMask eroded(int radius) const;
    /** How many of this mask's pixels are not in the other. */
    int countOutside(const PixelMask& other) const;
    /** How many pixels the two masks share. */
    int countShared(const PixelMask& other) const;

private:
    int _width;
    int _height;
    std::vector<uint8_t> _bits;
};

/** The frame drawn at this moment, RGBA rows top first; no time passes. */
std::vector<uint8_t> drawNow(int& width, int& height);

/** The pixels the node adds to the frame as it stands now (its visibility is left as it was). */
PixelMask pixelsOf(cocos2d::Node* node);

/**
 * The pixels where a picture is drawn, found by drawing it black and then in
 * its own colours: unlike pixelsOf, a picture whose colours happen to match
 * what lies behind it still counts whole.
 */
PixelMask paintedPixelsOf(cocos2d::Node* node);

/** Shares of near-black pixels along each edge of a frame. */
struct EdgeShares {
    double top = 0, bottom = 0, left = 0, right = 0;
    double largest() const { return std::max({top, bottom, left, right}); }
};
std::ostream& operator<<(std::ostream& out, const EdgeShares& shares);

/**
 * Shares of near-black pixels in the outermost `depth` rows and columns of
 * the frame drawn now: a black bar along a screen that should fill it.
 */
EdgeShares blackShareAtEdges(int depth);

/** Frame pixels per design point. */
float pixelsPerPoint();

/** The frame row of a design y (origin at the bottom). */
int frameRow(float designY);

}  // namespace zgtest
