// The least a program can do for the game's first frame, for startup_bench to
// set the game beside: SDL's software renderer on a headless 720x1440 window,
// one full-screen PNG and one CJK glyph drawn once, then exit. It says "first
// frame drawn", with its main thread's processor time, when the frame is
// presented, as the game does, and waits for its input to end before it lets
// go of anything, so that its memory can be read.
//
//   minimal_sdl_startup PICTURE.png FONT.ttc
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <time.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: minimal_sdl_startup PICTURE.png FONT.ttc\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0 || IMG_Init(IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "minimal_sdl_startup: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("minimal", 0, 0, 720, 1440, SDL_WINDOW_HIDDEN);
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
    SDL_RenderCopy(renderer, background, nullptr, nullptr);
    const SDL_Rect where{344, 704, glyph->w, glyph->h};
    SDL_RenderCopy(renderer, text, nullptr, &where);
    SDL_RenderPresent(renderer);
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    std::printf("first frame drawn (main thread: %.0f ms of processor time)\n", used.tv_sec * 1e3 + used.tv_nsec / 1e6);
    std::fflush(stdout);
    while (std::fgetc(stdin) != EOF) {
    }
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
    return 0;
}
