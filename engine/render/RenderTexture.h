#pragma once
// An off-screen picture that node trees can be drawn into, read back as an
// Image, and saved to a file in the next frame's rendering.
#include <functional>
#include <string>

#include "engine/nodes/Node.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

namespace cocos2d {

class RenderTexture : public Node
{
public:
    typedef std::function<void(RenderTexture*, const std::string&)> SaveDoneCallback;

    static RenderTexture* create(int width, int height,
                                 Texture2D::PixelFormat format = Texture2D::PixelFormat::RGBA8888);
    bool initWithWidthAndHeight(int width, int height, Texture2D::PixelFormat format);

    /** Starts drawing into the texture after filling it with the colour (components 0..1). */
    void beginWithClear(float r, float g, float b, float a);
    void begin();
    void end();

    /** The pixels as an Image, upright when flipImage is true; the caller releases it. */
    Image* newImage(bool flipImage = true);

    /**
     * Writes the picture to the writable path + fileName during the next frame's
     * rendering; the file type follows the name (see Image::saveToFile).
     */
    bool saveToFile(const std::string& fileName, bool isRGB = true);
    /**
     * As above, then calls the callback once with this texture and the full path,
     * or an empty path when no picture could be made or written (the file then
     * holds what it held before). The format plays no part: the name decides.
     * The texture stays alive until its save has run, or is dropped unrun with
     * the frame's drawing when the Director resets first. Always answers true.
     */
    bool saveToFile(const std::string& fileName, Image::Format format, const SaveDoneCallback& callback);

    Texture2D* getTexture() const { return _texture; }

    /** Called once the deferred save has run; kept until replaced. */
    SaveDoneCallback saveDoneCallback;

protected:
    RenderTexture() = default;
    ~RenderTexture() override;

    void onSaveToFile(const std::string& fullPath, bool isRGB);

    Texture2D* _texture = nullptr;
    int _width = 0;
    int _height = 0;
    bool _drawing = false;
};

}  // namespace cocos2d
