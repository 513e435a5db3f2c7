/*
 * Decodes a PNG file with libpng straight into the memory of an SDL surface. decodePngFile opens
 * the file and builds a PngRead that owns the libpng structures and the surface, then runs
 * readPng. A libpng error goes to onError, which records the message and jumps back to readPng's
 * setjmp; PngRead's destructor then frees whatever was made. On success the surface passes from
 * PngRead to the caller.
 */
#include "engine/render/PngDecoder.h"

#include "engine/platform/RegularFile.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

namespace cocos2d {

namespace {

struct PngRead {
    png_structp png = nullptr;
    png_infop info = nullptr;
    SDL_Surface* surface = nullptr;
    std::vector<png_bytep> rows;
    std::string error;

    // Runs on every path, including after an error jump; a surface given to the caller has been
    // set to null first.
    ~PngRead()
    {
        png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
        if (surface != nullptr)
            SDL_FreeSurface(surface);
    }
};

void onError(png_structp png, png_const_charp message)
{
    static_cast<PngRead*>(png_get_error_ptr(png))->error = message;
    // Does not return: control resumes at the setjmp in readPng, which then returns false.
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

// Every kind of PNG comes out as eight-bit blue, green, red and alpha, as
// SDL_image's reader followed by a conversion to BGRA gives them.
void askForBgra(png_structp png, png_infop info)
{
    const int type = png_get_color_type(png, info);
    // An 8-bit palette picture, for example, is expanded to RGB, takes its alpha from tRNS when
    // present or an 0xFF filler otherwise, and is then stored as B, G, R, A.
    png_set_strip_16(png);
    png_set_packing(png);
    if (type == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    if (type == PNG_COLOR_TYPE_GRAY)
        png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_tRNS_to_alpha(png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    png_set_bgr(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Must come after the transforms so that the row size read next reflects them.
    png_read_update_info(png, info);
}

// Pixels from SDL's allocator, not zero-filled: every byte is written by the decoder.
SDL_Surface* unfilledSurface(int width, int height)
{
    const int pitch = width * 4;
    void* pixels = SDL_malloc(static_cast<size_t>(pitch) * static_cast<size_t>(height));
    if (pixels == nullptr)
        return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, SDL_PIXELFORMAT_BGRA32);
    if (surface == nullptr) {
        SDL_free(pixels);
        return nullptr;
    }
    // Without clearing SDL_PREALLOC, SDL_FreeSurface would leave the SDL_malloc'd pixels behind.
    surface->flags &= ~SDL_PREALLOC;  // the surface frees its pixels with itself
    return surface;
}

// Holds no object with a destructor: libpng's errors jump back into it.
bool readPng(PngRead& read, std::FILE* file, int largestSide)
{
    if (setjmp(png_jmpbuf(read.png)) != 0)
        return false;
    // A side above largestSide makes png_read_info fail through onError before any pixels are
    // allocated.
    png_set_user_limits(read.png, largestSide, largestSide);
    png_init_io(read.png, file);
    png_read_info(read.png, read.info);
    askForBgra(read.png, read.info);
    const int width = static_cast<int>(png_get_image_width(read.png, read.info));
    const int height = static_cast<int>(png_get_image_height(read.png, read.info));
    // Confirms that the transforms yield exactly four bytes a pixel with no padding, as the pitch
    // of the surface assumes.
    if (png_get_rowbytes(read.png, read.info) != static_cast<size_t>(width) * 4) {
        read.error = "unexpected row layout";
        return false;
    }
    read.surface = unfilledSurface(width, height);
    if (read.surface == nullptr) {
        read.error = "out of memory";
        return false;
    }
    read.rows.resize(static_cast<size_t>(height));
    // Each row pointer targets the surface's own memory, so libpng writes the pixels in place.
    for (int y = 0; y < height; ++y)
        read.rows[y] = static_cast<png_bytep>(read.surface->pixels) + static_cast<size_t>(y) * read.surface->pitch;
    png_read_image(read.png, read.rows.data());
    png_read_end(read.png, nullptr);
    return true;
}

}  // namespace

SDL_Surface* decodePngFile(const std::string& path, int largestSide, std::string& error)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(openRegularStream(path, LinkRule::Follow, error), std::fclose);
    if (!file) {
        if (error.empty())
            error = "cannot open the file";
        return nullptr;
    }
    PngRead read;
    read.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &read, onError, onWarning);
    read.info = read.png != nullptr ? png_create_info_struct(read.png) : nullptr;
    if (read.info == nullptr) {
        error = "out of memory";
        return nullptr;
    }
    if (!readPng(read, file.get(), largestSide)) {
        // libpng errors and the local checks set their own message; the generic text is only a
        // fallback.
        error = read.error.empty() ? "not a readable PNG" : read.error;
        return nullptr;
    }
    SDL_Surface* surface = read.surface;
    // Clearing the member keeps PngRead's destructor from freeing the surface that now belongs to
    // the caller.
    read.surface = nullptr;
    return surface;
}

}  // namespace cocos2d
