#pragma once
// Font files read by mapping them rather than through stdio: a CJK collection
// is tens of megabytes, of which a face touches a few pages while it opens and
// a few more per glyph. Each file is mapped once and stays mapped for the
// life of the process, shared by every face, size and thread that reads it.
#include <SDL2/SDL_rwops.h>

#include <string>

namespace cocos2d {
namespace text {

/** A read-only stream over the file's mapping, for the caller to close; null when the file cannot be mapped. */
SDL_RWops* openMappedFontFile(const std::string& path);

}  // namespace text
}  // namespace cocos2d
