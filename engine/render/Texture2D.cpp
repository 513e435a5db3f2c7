#include "engine/render/Texture2D.h"

#include <unordered_set>

#include "engine/base/Log.h"
#include "engine/render/PendingPicture.h"
#include "engine/render/PlaceholderPixels.h"

namespace cocos2d {

namespace {
// Both sets are never destroyed: a picture may go in another object's
// destructor at exit, after a set of this file would have gone.

// Every picture alive, so a renderer that goes can take its textures along.
std::unordered_set<Texture2D*>& livePictures()
{
    static auto* pictures = new std::unordered_set<Texture2D*>();
    return *pictures;
}

// Pictures wanted soon that may still lack a texture, so the time between
// frames looks at these only, not at every picture alive. An entry that has
// its texture, or cannot have one, leaves when next looked at.
std::unordered_set<Texture2D*>& awaitingTextures()
{
    static auto* pictures = new std::unordered_set<Texture2D*>();
    return *pictures;
}

long madeTextures = 0;

}  // namespace

bool Texture2D::everyPixelOpaque(const SDL_Surface* pixels, const SDL_Rect& area)
{
    const Uint32 alpha = pixels->format->Amask;
    for (int y = area.y; y < area.y + area.h; ++y) {
        const Uint32* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch);
        for (int x = area.x; x < area.x + area.w; ++x) {
            if ((row[x] & alpha) != alpha)
                return false;
        }
    }
    return true;
}

Texture2D::Texture2D()
{
    livePictures().insert(this);
}

void Texture2D::forgetRenderer(SDL_Renderer* renderer)
{
    for (Texture2D* picture : livePictures()) {
        if (picture->_textureOwner == renderer) {
            picture->_texture = nullptr;
            picture->_textureOwner = nullptr;
            if (picture->_wantedSoon)
                awaitingTextures().insert(picture);
        }
    }
}

Texture2D::~Texture2D()
{
    destroyTexture();
    awaitingTextures().erase(this);
    livePictures().erase(this);
    if (_surface != nullptr)
        SDL_FreeSurface(_surface);
}

void Texture2D::requestPixels()
{
    if (_pending)
        _pending->request();
}

void Texture2D::markWantedSoon()
{
    _wantedSoon = true;
    if (_texture == nullptr)
        awaitingTextures().insert(this);
}

void Texture2D::destroyTexture()
{
    if (_texture != nullptr)
        SDL_DestroyTexture(_texture);
    _texture = nullptr;
    _textureOwner = nullptr;
    if (_wantedSoon)
        awaitingTextures().insert(this);
}

bool Texture2D::initWithSurface(SDL_Surface* surface)
{
    if (surface == nullptr)
        return false;
    SDL_Surface* pixels = intoDrawingFormat(surface);
    if (pixels == nullptr) {
        log("Texture2D: cannot convert a picture: %s", SDL_GetError());
        return false;
    }
    _pending.reset();
    setSurface(pixels);
    return true;
}

SDL_Surface* Texture2D::intoDrawingFormat(SDL_Surface* surface)
{
    // A picture already in the drawing layout is kept as it is, not copied.
    if (surface == nullptr || surface->format->format == kDrawingFormat)
        return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, kDrawingFormat, 0);
    SDL_FreeSurface(surface);
    return converted;
}

void Texture2D::setSurface(SDL_Surface* pixels)
{
    setSurface(pixels, everyPixelOpaque(pixels, SDL_Rect{0, 0, pixels->w, pixels->h}));
}

void Texture2D::setSurface(SDL_Surface* pixels, bool opaque)
{
    destroyTexture();
    if (_surface != nullptr)
        SDL_FreeSurface(_surface);
    _file.clear();
    _surface = pixels;
    _pixelsWide = pixels->w;
    _pixelsHigh = pixels->h;
    _opaque = opaque;
    _textureFailed = false;
}

void Texture2D::initWithPendingPicture(std::shared_ptr<PendingPicture> pending, int pixelsWide, int pixelsHigh)
{
    destroyTexture();
    if (_surface != nullptr)
        SDL_FreeSurface(_surface);
    _surface = nullptr;
    _file.clear();
    _pending = std::move(pending);
    _pixelsWide = pixelsWide;
    _pixelsHigh = pixelsHigh;
}

void Texture2D::receivePendingPixels()
{
    // Pixels let go after their upload are read from their file again.
    if (!_pending && _surface == nullptr && !_file.empty())
        _pending = PendingPicture::start(_file, false);
    if (!_pending)
        return;
    const PendingPicture::Decoded decoded = _pending->take();
    const std::string file = _pending->path();
    _pending.reset();
    if (decoded.pixels == nullptr) {
        showPlaceholder();
        return;
    }
    // Nodes were already sized from the header: a picture that does not match it is not shown.
    if (decoded.pixels->w != _pixelsWide || decoded.pixels->h != _pixelsHigh) {
        log("Texture2D: a picture decoded to %dx%d instead of the %dx%d its header claims", decoded.pixels->w,
            decoded.pixels->h, _pixelsWide, _pixelsHigh);
        SDL_FreeSurface(decoded.pixels);
        showPlaceholder();
        return;
    }
    setSurface(decoded.pixels, decoded.opaque);
    _file = file;
}

void Texture2D::showPlaceholder()
{
    SDL_Surface* squares = intoDrawingFormat(placeholderPixels(_pixelsWide, _pixelsHigh));
    if (squares != nullptr)
        setSurface(squares);
}

SDL_Surface* Texture2D::getSurface()
{
    receivePendingPixels();
    return _surface;
}

void Texture2D::updateRegion(const SDL_Surface* source, const SDL_Rect& rect)
{
    receivePendingPixels();
    if (_surface == nullptr || source == nullptr || rect.x < 0 || rect.y < 0 || rect.x + rect.w > _pixelsWide ||
        rect.y + rect.h > _pixelsHigh || rect.x + rect.w > source->w || rect.y + rect.h > source->h) {
        return;
    }
    const Uint8* from =
        static_cast<const Uint8*>(source->pixels) + rect.y * source->pitch + rect.x * source->format->BytesPerPixel;
    Uint8* to = static_cast<Uint8*>(_surface->pixels) + rect.y * _surface->pitch + rect.x * 4;
    // A picture made over the source's own pixels already holds the change.
    if (from != to)
        SDL_ConvertPixels(rect.w, rect.h, source->format->format, from, source->pitch, kDrawingFormat, to,
                          _surface->pitch);
    _opaque = _opaque && everyPixelOpaque(_surface, rect);
    // The file no longer gives these pixels: they stay.
    _file.clear();
    if (_texture == nullptr)
        return;
    Uint32 format = 0;
    // A renderer that chose another layout gets the whole picture again on the next draw.
    if (SDL_QueryTexture(_texture, &format, nullptr, nullptr, nullptr) != 0 || format != kDrawingFormat ||
        SDL_UpdateTexture(_texture, &rect, to, _surface->pitch) != 0) {
        destroyTexture();
    }
}

bool Texture2D::initAsRenderTarget(SDL_Renderer* renderer, int pixelsWide, int pixelsHigh)
{
    destroyTexture();
    _texture = SDL_CreateTexture(renderer, kDrawingFormat, SDL_TEXTUREACCESS_TARGET, pixelsWide, pixelsHigh);
    if (_texture == nullptr) {
        log("Texture2D: cannot make a %dx%d render target: %s", pixelsWide, pixelsHigh, SDL_GetError());
        return false;
    }
    _textureOwner = renderer;
    _pixelsWide = pixelsWide;
    _pixelsHigh = pixelsHigh;
    _opaque = false;
    SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_BLEND);
    applyScaleMode();
    return true;
}

void Texture2D::setAliasTexParameters()
{
    _aliased = true;
    applyScaleMode();
}

void Texture2D::setAntiAliasTexParameters()
{
    _aliased = false;
    applyScaleMode();
}

void Texture2D::applyScaleMode()
{
    if (_texture != nullptr) {
        SDL_SetTextureScaleMode(_texture, _aliased ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
}

SDL_Texture* Texture2D::getSDLTexture(SDL_Renderer* renderer)
{
    if (_texture != nullptr && _textureOwner == renderer)
        return _texture;
    receivePendingPixels();
    if (_surface == nullptr)
        return nullptr;
    destroyTexture();
    _texture = SDL_CreateTextureFromSurface(renderer, _surface);
    if (_texture == nullptr) {
        log("Texture2D: cannot upload a %dx%d picture: %s", _pixelsWide, _pixelsHigh, SDL_GetError());
        _textureFailed = true;
        return nullptr;
    }
    ++madeTextures;
    _textureOwner = renderer;
    // The texture holds the pixels now; the file gives them again if another renderer wants them.
    if (!_file.empty()) {
        SDL_FreeSurface(_surface);
        _surface = nullptr;
    }
    SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_BLEND);
    applyScaleMode();
    return _texture;
}

bool Texture2D::stillWantedBy(SDL_Renderer* renderer) const
{
    return _wantedSoon && _textureOwner != renderer && !_textureFailed &&
           (_pending || _surface != nullptr || !_file.empty());
}

bool Texture2D::makeOneTextureAhead(SDL_Renderer* renderer)
{
    std::unordered_set<Texture2D*>& awaiting = awaitingTextures();
    for (auto entry = awaiting.begin(); entry != awaiting.end();) {
        Texture2D* picture = *entry;
        if (!picture->stillWantedBy(renderer)) {
            entry = awaiting.erase(entry);
            continue;
        }
        // A picture still decoding is left to its worker: waiting for it here
        // would cost the time this is meant to save.
        if (picture->_pending && !picture->_pending->isDone()) {
            ++entry;
            continue;
        }
        picture->getSDLTexture(renderer);
        awaiting.erase(picture);
        return true;
    }
    return false;
}

int Texture2D::texturesStillWanted(SDL_Renderer* renderer)
{
    int wanted = 0;
    for (const Texture2D* picture : awaitingTextures())
        wanted += picture->stillWantedBy(renderer) ? 1 : 0;
    return wanted;
}

long Texture2D::texturesMade()
{
    return madeTextures;
}

}  // namespace cocos2d
