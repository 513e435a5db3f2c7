/*
 * Maps the font name a label gives to a file and face index, and opens faces at a size.
 * resolveFontFile starts SDL_ttf once, then answers from a per-process list of earlier answers or
 * calls resolveUncached. That either matches the name's stem against the configured aliases and
 * searches each candidate file for the matching family and style, or finds the name through the
 * resource search paths. Every face open and close takes the one shared lock.
 */
#include "engine/label/FontResolver.h"

#include "engine/label/FacePool.h"
#include "engine/label/MappedFontFile.h"
#include "engine/platform/EngineConfig.h"
#include "engine/platform/FileUtils.h"

#include <SDL2/SDL_ttf.h>

#include <cstdio>
#include <mutex>
#include <sys/stat.h>
#include <vector>

namespace cocos2d {
namespace text {

namespace {

std::mutex& fontLibrary()
{
    static std::mutex mutex;
    return mutex;
}

// Faces are closed under the same lock they are opened under.
void closeFontFace(TTF_Font* font)
{
    std::lock_guard<std::mutex> lock(fontLibrary());
    // Closes only while SDL_ttf is started; after it has been shut down the face is left alone.
    if (TTF_WasInit())
        TTF_CloseFont(font);
}

bool fileExists(const std::string& path)
{
    struct stat st;
    // Only a regular file counts: an empty path, a directory or a missing entry answers false.
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string fileStem(const std::string& name)
{
    // For "fonts/NotoSans.ttf" the stem is "NotoSans"; "a.b.ttf" gives "a.b", and a name without a
    // dot is kept whole.
    const size_t slash = name.find_last_of('/');
    std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    const size_t dot = base.find_last_of('.');
    return dot == std::string::npos ? base : base.substr(0, dot);
}

bool ensureTtf()
{
    static std::once_flag once;
    static bool ok = false;
    // call_once starts the library on one thread even when several labels resolve at once; a
    // library already started elsewhere is accepted, and a failure is remembered, so every later
    // resolution answers an invalid face.
    std::call_once(once, [] {
        ok = TTF_WasInit() > 0 || TTF_Init() == 0;
        if (!ok)
            std::fprintf(stderr, "font: SDL_ttf failed to start: %s\n", TTF_GetError());
    });
    return ok;
}

// Finds the face with the given family and style names inside a font file.
// The face found stays open for the labels that ask for it next.
long findFaceIndex(const std::string& path, const std::string& family, const std::string& style)
{
    const int points = 12;
    // Starts at one so face 0 is always tried; its count of faces then bounds the loop, and if
    // face 0 fails to open the count stays 1 and the search ends.
    long faces = 1;
    for (long i = 0; i < faces; ++i) {
        const FontFace candidate{path, i};
        TTF_Font* font = openFontFace(candidate, points);
        if (!font)
            continue;
        if (i == 0)
            faces = TTF_FontFaces(font);
        const char* fam = TTF_FontFaceFamilyName(font);
        const char* sty = TTF_FontFaceStyleName(font);
        // Both names must be present and match exactly, case included.
        if (fam && sty && fam == family && sty == style) {
            // The match goes to the pool rather than being closed, so the first label using this
            // face borrows it without parsing the file again.
            returnFace(candidate, SizedFace(font, points));
            return i;
        }
        closeFontFace(font);
    }
    return -1;
}

FontFace resolveAlias(const FontAlias& alias)
{
    for (const std::string& candidate : alias.candidates) {
        if (!fileExists(candidate))
            continue;
        const long index = findFaceIndex(candidate, alias.family, alias.style);
        if (index >= 0)
            return FontFace{candidate, index};
    }
    return FontFace{};
}

FontFace resolveUncached(const std::string& name)
{
    const std::string stem = fileStem(name);
    for (const FontAlias& alias : engineConfig().fontAliases) {
        // Only the stem is compared, so any directory or extension on the name matches the same
        // alias; an alias whose face is not installed answers an invalid face without trying the
        // search paths.
        if (stem == alias.requestedStem) {
            FontFace face = resolveAlias(alias);
            if (!face.valid())
                std::fprintf(stderr, "font: \"%s\" needs %s %s, which is not installed\n", name.c_str(),
                             alias.family.c_str(), alias.style.c_str());
            return face;
        }
    }
    const std::string path = FileUtils::getInstance()->fullPathForFilename(name);
    if (fileExists(path))
        return FontFace{path, 0};
    std::fprintf(stderr, "font: \"%s\" not found\n", name.c_str());
    return FontFace{};
}

}  // namespace

TTF_Font* openFontFace(const FontFace& face, int points)
{
    // The file is mapped outside the lock; a mapped face reads from it and, with freesrc 1, closes
    // the mapping along with the face.
    SDL_RWops* mapped = openMappedFontFile(face.path);
    std::lock_guard<std::mutex> lock(fontLibrary());
    if (mapped != nullptr)
        return TTF_OpenFontIndexRW(mapped, 1, points, face.index);
    return TTF_OpenFontIndex(face.path.c_str(), points, face.index);
}

FontFace resolveFontFile(const std::string& name)
{
    if (!ensureTtf())
        return FontFace{};
    // Resolution opens font files; remember each answer for the life of the process.
    static std::mutex mutex;
    static std::vector<std::pair<std::string, FontFace>> known;
    // The lock is held through resolution, so two threads asking for the same new name resolve it
    // once; failures are stored too, so a missing font is reported only once.
    std::lock_guard<std::mutex> lock(mutex);
    for (const auto& entry : known) {
        if (entry.first == name)
            return entry.second;
    }
    FontFace face = resolveUncached(name);
    known.emplace_back(name, face);
    return face;
}

}  // namespace text
}  // namespace cocos2d
