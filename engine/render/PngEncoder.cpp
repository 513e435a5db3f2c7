/*
 * Encodes a surface as an 8-bit RGBA PNG into a byte vector, using libpng with custom write
 * callbacks. encodePngQuickly converts the surface to RGBA32 when needed, and writePng sends its
 * rows through append into the vector. A libpng error goes through onError back to writePng's
 * setjmp.
 */
#include "engine/render/PngEncoder.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>

namespace cocos2d {

namespace {

struct PngWrite {
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::vector<unsigned char>* bytes = nullptr;
    std::string error;

    // Frees both libpng structures on every path out of encodePngQuickly.
    ~PngWrite() { png_destroy_write_struct(&png, info != nullptr ? &info : nullptr); }
};

void onError(png_structp png, png_const_charp message)
{
    static_cast<PngWrite*>(png_get_error_ptr(png))->error = message;
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

void append(png_structp png, png_bytep data, png_size_t length)
{
    // The io pointer is the PngWrite set in png_set_write_fn; its bytes points at the result
    // vector.
    std::vector<unsigned char>& bytes = *static_cast<PngWrite*>(png_get_io_ptr(png))->bytes;
    bytes.insert(bytes.end(), data, data + length);
}

// The data goes to memory, so there is nothing to flush.
void flushNothing(png_structp) {}

// Holds no object with a destructor: libpng's errors jump back into it.
bool writePng(PngWrite& write, const SDL_Surface* rgba)
{
    if (setjmp(png_jmpbuf(write.png)) != 0)
        return false;
    png_set_write_fn(write.png, &write, append, flushNothing);
    png_set_compression_level(write.png, Z_BEST_SPEED);
    png_set_filter(write.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(write.png, write.info, static_cast<png_uint_32>(rgba->w), static_cast<png_uint_32>(rgba->h), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(write.png, write.info);
    for (int y = 0; y < rgba->h; ++y)
        png_write_row(write.png, static_cast<png_const_bytep>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch);
    png_write_end(write.png, write.info);
    return true;
}

}  // namespace

std::vector<unsigned char> encodePngQuickly(SDL_Surface* picture, std::string& error)
{
    std::vector<unsigned char> bytes;
    if (picture == nullptr) {
        error = "no picture";
        return bytes;
    }
    // Red, green, blue and alpha bytes in that order, as the file keeps them.
    SDL_Surface* rgba = picture->format->format == SDL_PIXELFORMAT_RGBA32
                            ? picture
                            : SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
    // A failed conversion reports SDL's own error.
    if (rgba == nullptr) {
        error = SDL_GetError();
        return bytes;
    }
    PngWrite write;
    write.bytes = &bytes;
    write.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &write, onError, onWarning);
    write.info = write.png != nullptr ? png_create_info_struct(write.png) : nullptr;
    if (write.info == nullptr) {
        error = "out of memory";
    } else if (!writePng(write, rgba)) {
        error = write.error.empty() ? "cannot encode the picture" : write.error;
        // Rows appended before the error are discarded, so the result is all or nothing.
        bytes.clear();
    }
    // Only a converted copy is freed; the caller keeps its own surface.
    if (rgba != picture)
        SDL_FreeSurface(rgba);
    return bytes;
}

}  // namespace cocos2d
