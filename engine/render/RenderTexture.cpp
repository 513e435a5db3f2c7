/*
 * A Node that owns a render-target Texture2D. Drawing between begin() and end() goes into it,
 * newImage() reads its pixels back, and saveToFile() queues a renderer command that reads and
 * saves them later. _drawing records whether the target is bound, so that begin and end pair up
 * and the destructor can unbind it.
 */
#include "engine/render/RenderTexture.h"

#include <cstdio>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/platform/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"

namespace cocos2d {

RenderTexture* RenderTexture::create(int width, int height, Texture2D::PixelFormat format)
{
    RenderTexture* texture = new RenderTexture();
    // On failure the object is deleted outright, never autoreleased.
    if (texture->initWithWidthAndHeight(width, height, format)) {
        texture->autorelease();
        return texture;
    }
    delete texture;
    return nullptr;
}

// The pixel format is ignored; initAsRenderTarget decides the target's layout.
bool RenderTexture::initWithWidthAndHeight(int width, int height, Texture2D::PixelFormat /*format*/)
{
    if (!Node::init() || width <= 0 || height <= 0)
        return false;
    Renderer* renderer = Director::getInstance()->getRenderer();
    if (!renderer)
        return false;
    _texture = new Texture2D();
    if (!_texture->initAsRenderTarget(renderer->getSDLRenderer(), width, height)) {
        std::fprintf(stderr, "render texture: cannot make a %dx%d target\n", width, height);
        _texture->release();
        _texture = nullptr;
        return false;
    }
    _width = width;
    _height = height;
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    return true;
}

RenderTexture::~RenderTexture()
{
    // Unbinds the target before the texture is released.
    if (_drawing)
        end();
    if (_texture)
        _texture->release();
}

void RenderTexture::begin()
{
    // A second begin binds nothing; end likewise does nothing unless drawing.
    if (_drawing)
        return;
    Director::getInstance()->getRenderer()->beginRenderTarget(
        _texture, Size(static_cast<float>(_width), static_cast<float>(_height)));
    _drawing = true;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a)
{
    begin();
    // Clamps each channel to 0..1 and rounds: 0.5 becomes 127.5 + 0.5 = 128.
    auto byte = [](float v) { return static_cast<GLubyte>(v <= 0.0f ? 0 : v >= 1.0f ? 255 : v * 255.0f + 0.5f); };
    Director::getInstance()->getRenderer()->clear(Color4B(byte(r), byte(g), byte(b), byte(a)));
}

void RenderTexture::end()
{
    if (!_drawing)
        return;
    Director::getInstance()->getRenderer()->endRenderTarget();
    _drawing = false;
}

Image* RenderTexture::newImage(bool flipImage)
{
    Renderer* renderer = Director::getInstance()->getRenderer();
    const bool wasDrawing = _drawing;
    // The target must be bound for readPixels to read from it; it is unbound afterwards only if it
    // was not bound before.
    begin();
    std::vector<uint8_t> rgba;
    int width = 0;
    int height = 0;
    const bool read = renderer->readPixels(rgba, width, height);
    if (!wasDrawing)
        end();
    if (!read || width <= 0 || height <= 0)
        return nullptr;
    // The read gives the top row first, which is upright; unflipped means bottom row first.
    if (!flipImage) {
        // Row y moves to height - 1 - y: with a height of 3, rows 0, 1, 2 land at 2, 1, 0.
        const size_t row = static_cast<size_t>(width) * 4;
        std::vector<uint8_t> flipped(rgba.size());
        for (int y = 0; y < height; ++y)
            std::copy_n(rgba.begin() + static_cast<long>(row * y), row,
                        flipped.begin() + static_cast<long>(row * (height - 1 - y)));
        rgba.swap(flipped);
    }
    Image* image = new Image();
    if (!image->initWithRawData(rgba.data(), rgba.size(), width, height)) {
        // The image is released, not deleted, because Image is reference counted.
        image->release();
        return nullptr;
    }
    return image;
}

bool RenderTexture::saveToFile(const std::string& fileName, bool isRGB)
{
    const std::string fullPath = FileUtils::getInstance()->getWritablePath() + fileName;
    // Kept alive until the save has run, whoever else lets go of it, and no
    // longer should the frame never come.
    Director::getInstance()->getRenderer()->addCommand(
        [self = RefPtr<RenderTexture>(this), fullPath, isRGB]() { self->onSaveToFile(fullPath, isRGB); });
    // The result only means the save was queued; its outcome reaches saveDoneCallback.
    return true;
}

bool RenderTexture::saveToFile(const std::string& fileName, Image::Format /*format*/, const SaveDoneCallback& callback)
{
    // The format is ignored, because Image::saveToFile chooses by the file name. Setting the
    // callback replaces any earlier one.
    saveDoneCallback = callback;
    saveToFile(fileName, true);
    return true;
}

void RenderTexture::onSaveToFile(const std::string& fullPath, bool isRGB)
{
    // Flipped, so the image starts with its top row, as Image keeps it.
    Image* image = newImage(true);
    const bool saved = image && image->saveToFile(fullPath, isRGB);
    if (saveDoneCallback)
        saveDoneCallback(this, saved ? fullPath : std::string());
    if (image)
        image->release();
}

}  // namespace cocos2d
