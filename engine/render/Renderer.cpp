#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"

namespace cocos2d {

namespace {

/** A quad whose first edge runs along x and whose second along y: no rotation or shear. */
bool isUpright(const SDL_Vertex v[4])
{
    return v[0].position.y == v[1].position.y && v[1].position.x == v[2].position.x &&
           v[2].position.y == v[3].position.y && v[3].position.x == v[0].position.x &&
           v[0].position.x != v[1].position.x && v[0].position.y != v[3].position.y;
}

/** The engine's corners run counter-clockwise on screen; one mirror (a negative scale) reverses them. */
bool isMirrored(const SDL_Vertex v[4])
{
    const float acrossX = v[1].position.x - v[0].position.x, acrossY = v[1].position.y - v[0].position.y;
    const float upX = v[3].position.x - v[0].position.x, upY = v[3].position.y - v[0].position.y;
    return acrossX * upY - acrossY * upX >= 0.0f;
}

/** An upright quad on whole pixels, as large as the part of the texture it shows. */
bool isPixelForPixel(const SDL_Vertex (&v)[4], const Rect& texRect)
{
    // Corners 0 and 2 are opposite; 1 and 3 share their sides.
    auto whole = [](float f) { return f == std::floor(f); };
    return whole(v[0].position.x) && whole(v[0].position.y) && whole(v[2].position.x) && whole(v[2].position.y) &&
           std::fabs(v[1].position.x - v[0].position.x) == texRect.size.width &&
           std::fabs(v[3].position.y - v[0].position.y) == texRect.size.height && whole(texRect.getMinX()) &&
           whole(texRect.getMinY());
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer) : _sdl(renderer)
{
    _clips.reserve(8);
    SDL_SetRenderDrawBlendMode(_sdl, SDL_BLENDMODE_BLEND);
    applyClip();
}

void Renderer::setScreenMapping(float scaleX, float scaleY, float offsetX, float offsetY, float designHeight,
                                const SDL_Rect& screen)
{
    Mapping m;
    m.scaleX = scaleX;
    m.scaleY = scaleY;
    m.offsetX = offsetX;
    m.offsetY = offsetY;
    m.height = designHeight;
    m.limit = screen;
    if (_targets.empty()) {
        _mapping = m;
        applyClip();
    } else {
        _targets.front().mapping = m;
    }
}

void Renderer::toPixels(const Vec2& world, float& x, float& y) const
{
    x = _mapping.offsetX + world.x * _mapping.scaleX;
    y = _mapping.offsetY + (_mapping.height - world.y) * _mapping.scaleY;
}

void Renderer::clear(const Color4B& color)
{
    SDL_RenderSetClipRect(_sdl, nullptr);
    SDL_SetRenderDrawBlendMode(_sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_sdl, color.r, color.g, color.b, color.a);
    SDL_RenderClear(_sdl);
    SDL_SetRenderDrawBlendMode(_sdl, SDL_BLENDMODE_BLEND);
    applyClip();
}

void Renderer::drawTexture(Texture2D* texture, const Rect& texRect, const Size& quadSize,
                           const AffineTransform& transform, const Color4B& color, bool flipX, bool flipY)
{
    if (texture == nullptr || color.a == 0)
        return;
    const float w = static_cast<float>(texture->getPixelsWide());
    const float h = static_cast<float>(texture->getPixelsHigh());
    float u0 = texRect.getMinX() / w, u1 = texRect.getMaxX() / w;
    // Texture rows run top-down; node space runs bottom-up.
    float vTop = texRect.getMinY() / h, vBottom = texRect.getMaxY() / h;
    if (flipX)
        std::swap(u0, u1);
    if (flipY)
        std::swap(vTop, vBottom);

    const SDL_Color c = {color.r, color.g, color.b, color.a};
    const Vec2 corners[4] = {Vec2(0, 0), Vec2(quadSize.width, 0), Vec2(quadSize.width, quadSize.height),
                             Vec2(0, quadSize.height)};
    const float us[4] = {u0, u1, u1, u0};
    const float vs[4] = {vBottom, vBottom, vTop, vTop};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        toPixels(PointApplyAffineTransform(corners[i], transform), vertices[i].position.x, vertices[i].position.y);
        vertices[i].color = c;
        vertices[i].tex_coord.x = us[i];
        vertices[i].tex_coord.y = vs[i];
    }
    // Checked before the texture is made: a picture that has not yet been on
    // screen (a panel parked below it, a floor far up the tower) costs no
    // upload, nor a wait for its decoding, until it first shows.
    if (liesOutsideVisibleArea(vertices))
        return;
    if (_requestingOnly) {
        texture->requestPixels();
        return;
    }
    SDL_Texture* sdlTexture = texture->getSDLTexture(_sdl);
    if (sdlTexture == nullptr)
        return;
    const bool upright = isUpright(vertices);
    if (upright && overhangsVisibleArea(vertices)) {
        SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
        copyUpright(sdlTexture, texRect, vertices, c);
        return;
    }
    // An opaque picture at full opacity gives the very pixels a blend would, and
    // SDL rasterises it unblended at a third of the cost. Only for upright quads
    // in the engine's own corner order: SDL turns a mirrored (or turned) one into
    // a rectangle copy, whose unblended form takes a slower masked path of its own.
    const bool straight = upright && !isMirrored(vertices);
    const bool covers = texture->isOpaque() && color.a == 255 && straight;
    SDL_SetTextureBlendMode(sdlTexture, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // A picture at its own size on whole pixels is a plain copy: SDL blits it many
    // times faster than it rasterises two triangles, and puts each of its pixels
    // where it belongs, which the rasteriser's sampling misses by one here and there.
    if (straight && isPixelForPixel(vertices, texRect)) {
        copyUpright(sdlTexture, texRect, vertices, c);
        return;
    }
    submitQuad(sdlTexture, vertices);
}

bool Renderer::overhangsVisibleArea(const SDL_Vertex (&v)[4]) const
{
    // Only a quad wider or taller than what shows of the target meets the
    // rasteriser's shear; smaller ones keep the geometry path they were made
    // with, whose edges the layouts were checked against.
    return std::fabs(v[1].position.x - v[0].position.x) > _visible.w ||
           std::fabs(v[3].position.y - v[0].position.y) > _visible.h;
}

void Renderer::copyUpright(SDL_Texture* texture, const Rect& texRect, const SDL_Vertex v[4], const SDL_Color& color)
{
    // SDL 2.26's software rasteriser maps a texture wrongly across a large
    // triangle (a background scaled to a tablet, or reaching past the screen's
    // edge showed sheared halves); a scaled copy is exact and clips properly.
    const float left = std::min(v[0].position.x, v[1].position.x);
    const float top = std::min(v[0].position.y, v[3].position.y);
    // SDL cuts a copy's corner and size down to whole pixels apart, so a picture
    // scaled to a fraction of a pixel could end a row or a column short of its
    // far edges, and what it should cover showed there (a panel's list under the
    // footer's band, in the last row of a window of another shape). The corner is
    // cut as SDL would; the far edges reach every pixel whose middle they pass.
    const float width = std::fabs(v[1].position.x - v[0].position.x);
    const float height = std::fabs(v[3].position.y - v[0].position.y);
    const float x = std::trunc(left), y = std::trunc(top);
    const SDL_FRect destination = {x, y, std::max(std::trunc(width), std::ceil(left + width - 0.5f) - x),
                                   std::max(std::trunc(height), std::ceil(top + height - 0.5f) - y)};
    const SDL_Rect source = {
        static_cast<int>(std::lround(texRect.getMinX())), static_cast<int>(std::lround(texRect.getMinY())),
        static_cast<int>(std::lround(texRect.size.width)), static_cast<int>(std::lround(texRect.size.height))};
    // The corner on the left shows the texture's right edge when the quad is mirrored.
    const SDL_Vertex& leftCorner = v[0].position.x == left ? v[0] : v[1];
    const SDL_Vertex& topCorner = v[0].position.y == top ? v[0] : v[3];
    const bool mirroredX = leftCorner.tex_coord.x > std::min(v[0].tex_coord.x, v[1].tex_coord.x);
    const bool mirroredY = topCorner.tex_coord.y > std::min(v[0].tex_coord.y, v[3].tex_coord.y);
    const int flip = (mirroredX ? SDL_FLIP_HORIZONTAL : 0) | (mirroredY ? SDL_FLIP_VERTICAL : 0);
    // Textures rest unmodulated; most pictures are drawn so and need no change of state.
    const bool modulated = color.r != 255 || color.g != 255 || color.b != 255 || color.a != 255;
    if (modulated) {
        SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(texture, color.a);
    }
    SDL_RenderCopyExF(_sdl, texture, &source, &destination, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    if (modulated) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
}

void Renderer::drawSolidRect(const Rect& rect, const AffineTransform& transform, const Color4B& color)
{
    if (color.a == 0 || _requestingOnly)
        return;
    const SDL_Color c = {color.r, color.g, color.b, color.a};
    const Vec2 corners[4] = {Vec2(rect.getMinX(), rect.getMinY()), Vec2(rect.getMaxX(), rect.getMinY()),
                             Vec2(rect.getMaxX(), rect.getMaxY()), Vec2(rect.getMinX(), rect.getMaxY())};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        toPixels(PointApplyAffineTransform(corners[i], transform), vertices[i].position.x, vertices[i].position.y);
        vertices[i].color = c;
        vertices[i].tex_coord.x = 0.0f;
        vertices[i].tex_coord.y = 0.0f;
    }
    drawQuad(nullptr, vertices);
}

bool Renderer::liesOutsideVisibleArea(const SDL_Vertex (&vertices)[4]) const
{
    // A pixel of margin keeps every quad that could touch an edge pixel.
    float minX = vertices[0].position.x, maxX = minX, minY = vertices[0].position.y, maxY = minY;
    for (const SDL_Vertex& v : vertices) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    return maxX < _visible.x - 1 || maxY < _visible.y - 1 || minX > _visible.x + _visible.w + 1 ||
           minY > _visible.y + _visible.h + 1;
}

void Renderer::drawQuad(SDL_Texture* texture, const SDL_Vertex (&vertices)[4])
{
    // Most of a tall tower lies outside the view: a quad wholly outside the visible
    // part of the target is left out before SDL sees it.
    if (!liesOutsideVisibleArea(vertices))
        submitQuad(texture, vertices);
}

void Renderer::submitQuad(SDL_Texture* texture, const SDL_Vertex (&vertices)[4])
{
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_sdl, texture, vertices, 4, indices, 6);
}

void Renderer::pushClipRect(const Rect& worldRect)
{
    float x0, y0, x1, y1;
    toPixels(Vec2(worldRect.getMinX(), worldRect.getMaxY()), x0, y0);
    toPixels(Vec2(worldRect.getMaxX(), worldRect.getMinY()), x1, y1);
    SDL_Rect r;
    r.x = static_cast<int>(std::lround(std::min(x0, x1)));
    r.y = static_cast<int>(std::lround(std::min(y0, y1)));
    r.w = std::max(0, static_cast<int>(std::lround(std::max(x0, x1))) - r.x);
    r.h = std::max(0, static_cast<int>(std::lround(std::max(y0, y1))) - r.y);
    if (!_clips.empty()) {
        SDL_Rect inter;
        if (!SDL_IntersectRect(&r, &_clips.back(), &inter))
            inter = SDL_Rect{0, 0, 0, 0};
        r = inter;
    }
    _clips.push_back(r);
    applyClip();
}

void Renderer::popClipRect()
{
    if (!_clips.empty())
        _clips.pop_back();
    applyClip();
}

void Renderer::applyClip()
{
    _visible = SDL_Rect{0, 0, 0, 0};
    if (SDL_Texture* target = SDL_GetRenderTarget(_sdl)) {
        SDL_QueryTexture(target, nullptr, nullptr, &_visible.w, &_visible.h);
    } else {
        SDL_GetRendererOutputSize(_sdl, &_visible.w, &_visible.h);
    }
    const SDL_Rect whole = _visible;
    SDL_Rect inside;
    if (_mapping.limit.w > 0 && _mapping.limit.h > 0)
        _visible = SDL_IntersectRect(&_visible, &_mapping.limit, &inside) ? inside : SDL_Rect{0, 0, 0, 0};
    if (!_clips.empty())
        _visible = SDL_IntersectRect(&_visible, &_clips.back(), &inside) ? inside : SDL_Rect{0, 0, 0, 0};
    if (SDL_RectEquals(&_visible, &whole)) {
        SDL_RenderSetClipRect(_sdl, nullptr);
    } else if (SDL_RectEmpty(&_visible)) {
        // SDL treats an empty clip rectangle as "no clipping"; clip to an off-target pixel instead.
        SDL_Rect nowhere = {-2, -2, 1, 1};
        SDL_RenderSetClipRect(_sdl, &nowhere);
    } else {
        SDL_RenderSetClipRect(_sdl, &_visible);
    }
}

void Renderer::beginRenderTarget(Texture2D* target, const Size& pointsSize)
{
    SDL_Texture* texture = target != nullptr ? target->getSDLTexture(_sdl) : nullptr;
    if (texture == nullptr) {
        log("Renderer: render target unavailable");
    }
    _targets.push_back(Target{SDL_GetRenderTarget(_sdl), _mapping, _clips});
    SDL_SetRenderTarget(_sdl, texture);
    _clips.clear();
    _mapping = Mapping();
    if (target != nullptr && pointsSize.width > 0 && pointsSize.height > 0) {
        _mapping.scaleX = target->getPixelsWide() / pointsSize.width;
        _mapping.scaleY = target->getPixelsHigh() / pointsSize.height;
        _mapping.height = pointsSize.height;
    }
    applyClip();
}

void Renderer::endRenderTarget()
{
    if (_targets.empty())
        return;
    Target previous = _targets.back();
    _targets.pop_back();
    SDL_SetRenderTarget(_sdl, previous.texture);
    _mapping = previous.mapping;
    _clips = previous.clips;
    applyClip();
}

bool Renderer::readPixels(std::vector<uint8_t>& rgba, int& width, int& height) const
{
    if (SDL_GetRendererOutputSize(_sdl, &width, &height) != 0)
        return false;
    if (SDL_Texture* target = SDL_GetRenderTarget(_sdl)) {
        SDL_QueryTexture(target, nullptr, nullptr, &width, &height);
    }
    rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    SDL_Rect whole = {0, 0, width, height};
    // Clipping and viewport could limit the read; read the whole target without them.
    SDL_RenderSetClipRect(_sdl, nullptr);
    const int result = SDL_RenderReadPixels(_sdl, &whole, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4);
    const_cast<Renderer*>(this)->applyClip();
    return result == 0;
}

void Renderer::addCommand(const std::function<void()>& command)
{
    _queuedCommands.push_back(command);
}

void Renderer::runQueuedCommands()
{
    std::vector<std::function<void()>> commands;
    commands.swap(_queuedCommands);
    for (const std::function<void()>& command : commands)
        command();
}

}  // namespace cocos2d
