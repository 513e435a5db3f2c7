// The least a program can do for the game's first frame, for startup_bench to
// set the game beside: SDL's software renderer on a headless window of the
// game's phone frame (640x960), its 720x1440 play background drawn at its own
// size in the middle and one CJK glyph drawn once, the frame written as a PNG
// file, then exit. The game's one-frame run draws its frame for a screenshot,
// so this one writes its frame too, with the same encoder and settings. It says
// "first frame drawn", with its main thread's processor time, when the frame is
// presented, as the game does, and waits for its input to end before it lets go
// of anything, so that its memory can be read.
//
//   minimal_sdl_startup PICTURE.png FONT.ttc SCREENSHOT.png
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <time.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/render/PngEncoder.h"

namespace {

/** The presented frame as a PNG file; false with the reason on the error output. */
bool writeFrame(SDL_Renderer* renderer, const char* path)
{
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0)
        return false;
    std::vector<Uint8> pixels(static_cast<size_t>(width) * height * 4);
    SDL_Surface* frame =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    std::string problem;
    std::vector<unsigned char> png;
    if (frame != nullptr &&
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) == 0) {
        png = cocos2d::encodePngQuickly(frame, problem);
    } else {
        problem = SDL_GetError();
    }
    if (frame != nullptr)
        SDL_FreeSurface(frame);
    std::FILE* file = png.empty() ? nullptr : std::fopen(path, "wb");
    const bool written = file != nullptr && std::fwrite(png.data(), 1, png.size(), file) == png.size();
    if (file != nullptr && std::fclose(file) != 0)
        return false;
    if (!written)
        std::fprintf(stderr, "minimal_sdl_startup: cannot write %s: %s\n", path, problem.c_str());
    return written;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: minimal_sdl_startup PICTURE.png FONT.ttc SCREENSHOT.png\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0 || IMG_Init(IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "minimal_sdl_startup: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("minimal", 0, 0, 640, 960, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    SDL_Surface* picture = IMG_Load(argv[1]);
    TTF_Font* font = TTF_OpenFontIndex(argv[2], 32, 0);
    if (!renderer || !picture || !font) {
        std::fprintf(stderr, "minimal_sdl_startup: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Texture* background = SDL_CreateTextureFromSurface(renderer, picture);
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* glyph = TTF_RenderUTF8_Blended(font, "\xe5\xa1\x94", white);  // 塔, a tower
    SDL_Texture* text = glyph ? SDL_CreateTextureFromSurface(renderer, glyph) : nullptr;
    if (!background || !text) {
        std::fprintf(stderr, "minimal_sdl_startup: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RenderClear(renderer);
    const SDL_Rect middle{(640 - picture->w) / 2, (960 - picture->h) / 2, picture->w, picture->h};
    SDL_RenderCopy(renderer, background, nullptr, &middle);
    const SDL_Rect where{304, 464, glyph->w, glyph->h};
    SDL_RenderCopy(renderer, text, nullptr, &where);
    SDL_RenderPresent(renderer);
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    std::printf("first frame drawn (main thread: %.0f ms of processor time)\n", used.tv_sec * 1e3 + used.tv_nsec / 1e6);
    std::fflush(stdout);
    const bool written = writeFrame(renderer, argv[3]);
    while (std::fgetc(stdin) != EOF) {}
    SDL_DestroyTexture(text);
    SDL_DestroyTexture(background);
    SDL_FreeSurface(glyph);
    SDL_FreeSurface(picture);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return written ? 0 : 1;
}
