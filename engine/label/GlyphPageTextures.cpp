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
    // The picture reads the atlas page's own pixels rather than a copy of
    // them: pages live as long as their font.
    SDL_Surface* atlasPage = font.atlas().page(page);
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(atlasPage->pixels, atlasPage->w, atlasPage->h, 32,
                                                           atlasPage->pitch, atlasPage->format->format);
    Texture2D* texture = new Texture2D();
    if (!view || !texture->initWithSurface(view)) {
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
