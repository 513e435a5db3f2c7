// One frame with 1,000 moving sprites, headless: the engine's update (actions
// and scheduler) and its drawing, measured side by side with a bare SDL loop
// that draws the same 1,000 quads with the same software renderer. The sprites
// are drawn in one fixed pose, the bare loop's: the places and the opacity the
// actions leave them in depend on how many updates ran before, and an opacity
// of 0 or 255, or a place on whole pixels, sends the engine down a cheaper path
// than the bare loop's. Before timing, one frame of each is drawn and their
// pixels compared (`--same-frame-only` does only that, and fails when they
// differ). Prints the drawing ratio in wall and in processor time, the update
// time and the heap allocations of a steady update. Then the pixel layouts: the same scaled, faded pictures with
// per-pixel alpha drawn by SDL's software renderer with pictures and screen in RGBA (as the engine drew before) and in
// its drawing layout, the minimum and median of several runs each. Run with --benchmark_enable_random_interleaving=true
// so that the runs of the two sides alternate.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/BenchRuns.h"
#include "engine/cocos2d.h"
#include "tests/support/CountingNew.h"

USING_NS_CC;

namespace {

const int kSprites = 1000;
const int kFrameW = 640;
const int kFrameH = 960;
const int kPictureSize = 32;
// Blended, as the fading sprites mostly are.
const Uint8 kDrawnOpacity = 200;

Vec2 startPosition(int i)
{
    return Vec2(20.0f + (i * 37) % 600, 20.0f + (i * 53) % 920);
}

// Between whole pixels, as moving sprites mostly are: both sides rasterise.
Vec2 drawnPosition(int i)
{
    return startPosition(i) + Vec2(0.25f, 0.25f);
}

/** The engine set up once: a headless view and a scene of moving, fading sprites. */
struct EngineScene {
    EngineScene()
    {
        Director* director = Director::getInstance();
        director->reset();
        GLView* view = GLView::createHeadless(kFrameW, kFrameH);
        director->setOpenGLView(view);
        view->setDesignResolutionSize(kFrameW, kFrameH, ResolutionPolicy::FIXED_WIDTH);
        texture = new Texture2D();
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, kPictureSize, kPictureSize, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 250, 180, 40, 255));
        texture->initWithSurface(surface);
        Scene* scene = Scene::create();
        for (int i = 0; i < kSprites; ++i) {
            Sprite* sprite = Sprite::createWithTexture(texture);
            sprite->setPosition(startPosition(i));
            scene->addChild(sprite, i % 3);
            sprites.push_back(sprite);
            auto* move = MoveBy::create(1.0f + (i % 7) * 0.1f, Vec2(30, 10));
            sprite->runAction(RepeatForever::create(Sequence::create(move, move->reverse(), nullptr)));
            sprite->runAction(
                RepeatForever::create(Sequence::create(FadeOut::create(0.8f), FadeIn::create(0.8f), nullptr)));
        }
        director->runWithScene(scene);
        // Enter the scene and let every action take its first step.
        for (int i = 0; i < 3; ++i)
            director->drawScene(1.0f / 60);
    }

    /** Every sprite where the bare loop draws it, at its opacity; the actions move them again at the next update. */
    void pose()
    {
        for (size_t i = 0; i < sprites.size(); ++i) {
            sprites[i]->setPosition(drawnPosition(static_cast<int>(i)));
            sprites[i]->setOpacity(kDrawnOpacity);
        }
    }

    void draw()
    {
        Director* director = Director::getInstance();
        director->getOpenGLView()->updateScreenMapping();
        director->getRenderer()->clear(Color4B(0, 0, 0, 255));
        director->getRunningScene()->visit(director->getRenderer(), AffineTransform::IDENTITY, 0);
    }

    Texture2D* texture = nullptr;
    std::vector<Sprite*> sprites;
};

EngineScene& engineScene()
{
    static EngineScene scene;
    return scene;
}

void BM_EngineUpdate(benchmark::State& state)
{
    engineScene();
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    for (auto _ : state)
        scheduler->update(1.0f / 60);
    zgtest::AllocationCounter counter;
    scheduler->update(1.0f / 60);
    state.counters["allocations"] = static_cast<double>(counter.count());
}
BENCHMARK(BM_EngineUpdate)->Unit(benchmark::kMicrosecond)->Apply(minAndMedian);

void BM_EngineDraw(benchmark::State& state)
{
    EngineScene& engine = engineScene();
    engine.pose();
    for (auto _ : state)
        engine.draw();
}
BENCHMARK(BM_EngineDraw)->Unit(benchmark::kMicrosecond)->Apply(minAndMedian);

/** The same 1,000 quads straight through SDL: no nodes, no transforms, no actions. */
class BareSdlFrame
{
public:
    explicit BareSdlFrame(EngineScene& engine)
        : _sdl(Director::getInstance()->getRenderer()->getSDLRenderer()), _texture(engine.texture->getSDLTexture(_sdl)),
          _vertices(kSprites * 4)
    {
        for (int i = 0; i < kSprites; ++i) {
            const Vec2 p = drawnPosition(i);
            const float x0 = p.x - kPictureSize / 2.0f, y0 = kFrameH - p.y - kPictureSize / 2.0f;
            const float xs[4] = {x0, x0 + kPictureSize, x0 + kPictureSize, x0};
            const float ys[4] = {y0 + kPictureSize, y0 + kPictureSize, y0, y0};
            const float us[4] = {0, 1, 1, 0};
            const float vs[4] = {1, 1, 0, 0};
            for (int k = 0; k < 4; ++k)
                _vertices[i * 4 + k] = SDL_Vertex{{xs[k], ys[k]}, {255, 255, 255, kDrawnOpacity}, {us[k], vs[k]}};
        }
    }

    void draw()
    {
        SDL_SetRenderDrawColor(_sdl, 0, 0, 0, 255);
        SDL_RenderClear(_sdl);
        SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_BLEND);
        static const int quad[6] = {0, 1, 2, 0, 2, 3};
        for (int i = 0; i < kSprites; ++i)
            SDL_RenderGeometry(_sdl, _texture, &_vertices[i * 4], 4, quad, 6);
    }

private:
    SDL_Renderer* _sdl;
    SDL_Texture* _texture;
    std::vector<SDL_Vertex> _vertices;
};

void BM_BareSdlDraw(benchmark::State& state)
{
    BareSdlFrame bare(engineScene());
    for (auto _ : state)
        bare.draw();
}
BENCHMARK(BM_BareSdlDraw)->Unit(benchmark::kMicrosecond)->Apply(minAndMedian);

/** A screen and a picture with per-pixel alpha in one layout, drawn by SDL's software renderer. */
class LayoutScreen
{
public:
    explicit LayoutScreen(Uint32 format)
        : _screen(SDL_CreateRGBSurfaceWithFormat(0, kFrameW, kFrameH, 32, format)),
          _renderer(SDL_CreateSoftwareRenderer(_screen))
    {
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, kLayoutPicture, kLayoutPicture, 32, format);
        for (int y = 0; y < kLayoutPicture; ++y) {
            Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch);
            for (int x = 0; x < kLayoutPicture; ++x) {
                // Soft edges and a solid middle, like the game's characters and panels.
                const int edge = std::min({x, y, kLayoutPicture - 1 - x, kLayoutPicture - 1 - y});
                row[x] =
                    SDL_MapRGBA(picture->format, 40 + x, 90, 200 - y, static_cast<Uint8>(std::min(255, edge * 16)));
            }
        }
        _picture = SDL_CreateTextureFromSurface(_renderer, picture);
        SDL_FreeSurface(picture);
        SDL_SetTextureBlendMode(_picture, SDL_BLENDMODE_BLEND);
    }
    ~LayoutScreen()
    {
        SDL_DestroyRenderer(_renderer);
        SDL_FreeSurface(_screen);
    }

    /** Every other picture faded, all scaled as the tablet scales design points. */
    void drawFrame()
    {
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
        const float side = kLayoutPicture * 1.2f;
        for (int i = 0; i < kLayoutPictures; ++i) {
            const Vec2 p = startPosition(i);
            const SDL_FRect at = {p.x - side / 2, kFrameH - p.y - side / 2, side, side};
            SDL_SetTextureAlphaMod(_picture, i % 2 == 0 ? 255 : 180);
            SDL_RenderCopyF(_renderer, _picture, nullptr, &at);
        }
        SDL_RenderFlush(_renderer);
    }

private:
    static const int kLayoutPicture = 96;
    static const int kLayoutPictures = 100;
    SDL_Surface* _screen;
    SDL_Renderer* _renderer;
    SDL_Texture* _picture = nullptr;
};

void BM_LayoutRgba(benchmark::State& state)
{
    LayoutScreen screen(SDL_PIXELFORMAT_RGBA32);
    for (auto _ : state)
        screen.drawFrame();
}
BENCHMARK(BM_LayoutRgba)->Unit(benchmark::kMicrosecond)->Apply(minAndMedian);

void BM_LayoutDrawing(benchmark::State& state)
{
    LayoutScreen screen(Texture2D::kDrawingFormat);
    for (auto _ : state)
        screen.drawFrame();
}
BENCHMARK(BM_LayoutDrawing)->Unit(benchmark::kMicrosecond)->Apply(minAndMedian);

/** The headless view's pixels as they stand, once drawing is flushed. */
std::vector<Uint32> framePixels()
{
    SDL_Renderer* sdl = Director::getInstance()->getRenderer()->getSDLRenderer();
    SDL_RenderFlush(sdl);
    std::vector<Uint32> pixels(static_cast<size_t>(kFrameW) * kFrameH);
    if (SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kFrameW * 4) != 0)
        pixels.clear();
    return pixels;
}

/** How many pixels of the engine's frame differ from the bare loop's, printed; below 0 when unreadable. */
long pixelsDrawnOtherwise()
{
    EngineScene& engine = engineScene();
    engine.pose();
    engine.draw();
    const std::vector<Uint32> ours = framePixels();
    BareSdlFrame(engine).draw();
    const std::vector<Uint32> bare = framePixels();
    if (ours.empty() || ours.size() != bare.size()) {
        std::printf("the frames could not be read: %s\n", SDL_GetError());
        return -1;
    }
    long differing = 0;
    for (size_t i = 0; i < ours.size(); ++i)
        differing += ours[i] != bare[i] ? 1 : 0;
    std::printf("engine frame against the bare SDL frame: %ld of %zu pixels differ\n", differing, ours.size());
    return differing;
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const bool sameFrameOnly = argc > 1 && std::string(argv[1]) == "--same-frame-only";
    const long differing = pixelsDrawnOtherwise();
    if (sameFrameOnly) {
        Director::getInstance()->reset();
        return differing == 0 ? 0 : 1;
    }
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const MinAndMedian engineDraw = minAndMedianOf(reporter.times["BM_EngineDraw"]);
    const MinAndMedian bareDraw = minAndMedianOf(reporter.times["BM_BareSdlDraw"]);
    const MinAndMedian engineProcessor = minAndMedianOf(reporter.processorTimes["BM_EngineDraw"]);
    const MinAndMedian bareProcessor = minAndMedianOf(reporter.processorTimes["BM_BareSdlDraw"]);
    const MinAndMedian update = minAndMedianOf(reporter.times["BM_EngineUpdate"]);
    if (engineDraw.min > 0 && bareDraw.min > 0 && engineProcessor.min > 0 && bareProcessor.min > 0) {
        std::printf("drawing 1,000 sprites: engine / bare SDL = %.3f min, %.3f median in wall time, %.3f min, %.3f "
                    "median in processor time (goal <= 1.25)\n",
                    engineDraw.min / bareDraw.min, engineDraw.median / bareDraw.median,
                    engineProcessor.min / bareProcessor.min, engineProcessor.median / bareProcessor.median);
    }
    if (update.min > 0) {
        std::printf("update of 1,000 sprites with 2 actions each: %.3f ms min, %.3f ms median (goal < 0.5 ms), "
                    "%.4f / %.4f of the 16.7 ms frame budget\n",
                    update.min / 1000.0, update.median / 1000.0, update.min / frameBudgetUs,
                    update.median / frameBudgetUs);
    }
    if (reporter.allocations >= 0) {
        std::printf("heap allocations in one steady update: %.0f (goal 0)\n", reporter.allocations);
    }
    const MinAndMedian rgba = minAndMedianOf(reporter.times["BM_LayoutRgba"]);
    const MinAndMedian drawing = minAndMedianOf(reporter.times["BM_LayoutDrawing"]);
    if (rgba.min > 0 && drawing.min > 0) {
        std::printf("100 scaled pictures with alpha: RGBA layout %.2f / %.2f ms, drawing layout %.2f / %.2f ms "
                    "(min / median), ratio %.2f min, %.2f median\n",
                    rgba.min / 1000.0, rgba.median / 1000.0, drawing.min / 1000.0, drawing.median / 1000.0,
                    rgba.min / drawing.min, rgba.median / drawing.median);
    }
    Director::getInstance()->reset();
    return 0;
}
