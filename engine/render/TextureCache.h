#pragma once
// Loads each picture file once. A picture that is missing or unreadable gives
// a visible placeholder (magenta and black squares) and one log line, never null.
#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"

namespace cocos2d {

class Texture2D;

class TextureCache : public Ref
{
public:
    TextureCache() = default;
    ~TextureCache() override;

    /** The texture for a file name resolved through the search paths; never null. */
    Texture2D* addImage(const std::string& filename);
    /**
     * Starts loading a picture that will be drawn soon but not yet: it is
     * decoded after every picture asked for through addImage, and its texture
     * may be made between frames.
     */
    void prepareImage(const std::string& filename);
    /** How many picture files have been loaded, or started loading. */
    size_t loadedFileCount() const { return _byPath.size(); }
    /** Null when the file has not been loaded. */
    Texture2D* getTextureForKey(const std::string& filename) const;
    void removeAllTextures();

    /** The shared placeholder used for missing pictures. */
    Texture2D* getPlaceholder();

private:
    Texture2D* add(const std::string& filename, bool soon);

    std::unordered_map<std::string, Texture2D*> _byName;
    std::unordered_map<std::string, Texture2D*> _byPath;
    Texture2D* _placeholder = nullptr;
};

}  // namespace cocos2d
