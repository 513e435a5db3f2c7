#include "render/Texture2D.h"

#include <unordered_set>

#include "base/Log.h"

namespace cocos2d {

namespace {
// Every picture alive, so a renderer that goes can take its textures along.
std::unordered_set<Texture2D*>& livePictures()
{
    static std::unordered_set<Texture2D*> pictures;
    return pictures;
}
}  // namespace

Texture2D::Texture2D() { livePictures().insert(this); }

void Texture2D::forgetRenderer(SDL_Renderer* renderer)
{
    for (Texture2D* picture : livePictures()) {
        if (picture->_textureOwner == renderer) {
            picture->_texture = nullptr;
            picture->_textureOwner = nullptr;
        }
    }
}

Texture2D::~Texture2D()
{
    livePictures().erase(this);
    destroyTexture();
    if (_surface != nullptr) SDL_FreeSurface(_surface);
}

void Texture2D::destroyTexture()
{
    if (_texture != nullptr) SDL_DestroyTexture(_texture);
    _texture = nullptr;
    _textureOwner = nullptr;
}

bool Texture2D::initWithSurface(SDL_Surface* surface)
{
    if (surface == nullptr) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (rgba == nullptr) {
        log("Texture2D: cannot convert a picture: %s", SDL_GetError());
        return false;
    }
    destroyTexture();
    if (_surface != nullptr) SDL_FreeSurface(_surface);
    _surface = rgba;
    _pixelsWide = rgba->w;
    _pixelsHigh = rgba->h;
    return true;
}

bool Texture2D::initAsRenderTarget(SDL_Renderer* renderer, int pixelsWide, int pixelsHigh)
{
    destroyTexture();
    _texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, pixelsWide, pixelsHigh);
    if (_texture == nullptr) {
        log("Texture2D: cannot make a %dx%d render target: %s", pixelsWide, pixelsHigh, SDL_GetError());
        return false;
    }
    _textureOwner = renderer;
    _pixelsWide = pixelsWide;
    _pixelsHigh = pixelsHigh;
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
    if (_texture != nullptr && _textureOwner == renderer) return _texture;
    if (_surface == nullptr) return nullptr;
    destroyTexture();
    _texture = SDL_CreateTextureFromSurface(renderer, _surface);
    if (_texture == nullptr) {
        log("Texture2D: cannot upload a %dx%d picture: %s", _pixelsWide, _pixelsHigh, SDL_GetError());
        return nullptr;
    }
    _textureOwner = renderer;
    SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_BLEND);
    applyScaleMode();
    return _texture;
}

}  // namespace cocos2d
