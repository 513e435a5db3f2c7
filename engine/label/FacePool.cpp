#include "engine/label/FacePool.h"

#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace cocos2d {
namespace text {

namespace {

struct IdleFaces {
    std::mutex mutex;
    std::map<std::pair<std::string, long>, std::vector<SizedFace>> byFile;
};

// Never destroyed: an engine thread may still hold a face while the
// program's statics go away at exit.
IdleFaces& idleFaces()
{
    static IdleFaces* faces = new IdleFaces();
    return *faces;
}

}  // namespace

TTF_Font* SizedFace::at(int points)
{
    if (!_font || points == _points)
        return _font;
    if (TTF_SetFontSize(_font, points) != 0)
        return nullptr;
    _points = points;
    return _font;
}

SizedFace borrowFace(const FontFace& face)
{
    IdleFaces& idle = idleFaces();
    {
        std::lock_guard<std::mutex> lock(idle.mutex);
        std::vector<SizedFace>& faces = idle.byFile[std::make_pair(face.path, face.index)];
        if (!faces.empty()) {
            SizedFace font = faces.back();
            faces.pop_back();
            return font;
        }
    }
    // Any size will do: the borrower sets its own.
    const int points = 12;
    return SizedFace(openFontFace(face, points), points);
}

void returnFace(const FontFace& face, SizedFace font)
{
    if (!font)
        return;
    IdleFaces& idle = idleFaces();
    std::lock_guard<std::mutex> lock(idle.mutex);
    idle.byFile[std::make_pair(face.path, face.index)].push_back(font);
}

}  // namespace text
}  // namespace cocos2d
