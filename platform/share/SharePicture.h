#pragma once

#include <string>
#include <vector>

namespace cocos2d {
class Texture2D;
}

// The picture of a share item, read once when the item is set, so a later
// screenshot over the same file does not change a post already prepared. It is
// held as PNG data whatever it was read from; empty when there is none.
class SharePicture
{
public:
    SharePicture() = default;

    // The picture in the file at path, or else the resource of that name; an
    // empty picture when neither holds one.
    static SharePicture load(const std::string& pathOrResourceName);
    // The picture in the file at path; empty when it holds none.
    static SharePicture fromFile(const std::string& path);

    bool empty() const { return _png.empty(); }
    const std::vector<unsigned char>& png() const { return _png; }
    int width() const { return _width; }
    int height() const { return _height; }

    // A new texture of the picture (the caller releases it); null when empty.
    cocos2d::Texture2D* newTexture() const;
    // Writes the PNG data as the whole file at path; false with the reason when it could not.
    bool writeTo(const std::string& path, std::string& problem) const;

private:
    static SharePicture fromBytes(std::vector<unsigned char> bytes);

    std::vector<unsigned char> _png;
    int _width = 0;
    int _height = 0;
};
