#include "engine/label/GlyphPageTextures.h"

#include <map>
#include <utility>

#include "engine/render/Texture2D.h"

namespace cocos2d {
namespace text {

namespace {
struct PageTexture {
    Texture2D* texture = nullptr;
    unsigned version = 0;
};
}  // namespace

Texture2D* glyphPageTexture(TrueTypeFont& font, int page)
{
    if (page < 0 || page >= font.atlas().pageCount())
        return nullptr;
    // Fonts live as long as the process, so their textures do too.
    static std::map<std::pair<const TrueTypeFont*, int>, PageTexture> textures;
    PageTexture& entry = textures[std::make_pair(&font, page)];
    const unsigned version = font.atlas().version(page);
    if (entry.texture && entry.version == version)
        return entry.texture;
    // Glyphs never move: only the cells added since are copied.
    if (entry.texture) {
        for (unsigned change = entry.version; change < version; ++change)
            entry.texture->updateRegion(font.atlas().page(page), font.atlas().cell(page, change));
        entry.version = version;
        return entry.texture;
    }
    SDL_Surface* copy = SDL_DuplicateSurface(font.atlas().page(page));
    Texture2D* texture = new Texture2D();
    if (!copy || !texture->initWithSurface(copy)) {
        texture->release();
        return entry.texture;
    }
    // Glyphs drawn ahead are wanted soon, or they would not have been drawn.
    texture->markWantedSoon();
    entry.texture = texture;
    entry.version = version;
    return texture;
}

void makeGlyphPageTexturesAhead()
{
    TrueTypeFont::forEachOpen([](TrueTypeFont& font) {
        font.adoptPreparedIfReady();
        for (int page = 0; page < font.atlas().pageCount(); ++page)
            glyphPageTexture(font, page);
    });
}

}  // namespace text
}  // namespace cocos2d
