/*
 * Keeps one TrueTypeFont per resolved font file, face index and whole point size in a process-wide
 * map, each drawing through its file's single main-thread face. A glyph request first looks in the
 * font's cache. It then takes in the batch drawn ahead if that batch is ready, and only after that
 * draws the glyph on the calling thread into the font's atlas. prepareAhead starts a batch on
 * every open font and get starts one on each font it opens, so finishPreparing can wait for all of
 * them at a chosen point.
 */
#include "engine/label/TrueTypeFont.h"

#include "engine/label/FontTables.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <tuple>

namespace cocos2d {
namespace text {

namespace {

using FontKey = std::tuple<std::string, long, int>;

std::map<FontKey, std::unique_ptr<TrueTypeFont>>& openFonts()
{
    static std::map<FontKey, std::unique_ptr<TrueTypeFont>> fonts;
    return fonts;
}

std::u32string& charactersAhead()
{
    static std::u32string characters;
    return characters;
}

std::atomic<long> drawnOnDemand{0};
std::atomic<long> drawnUnprepared{0};

// The main thread's face of each font file, shared by every size: a label
// sets its size before asking anything. Never destroyed, as the faces lent
// to the engine's threads are not.
struct MainFace {
    SizedFace sized;
    bool hasKerningTable = false;
};

// The face is opened on the first size asked for a file and index; later sizes and the
// kerning-table check reuse it.
MainFace& mainFace(const FontFace& face)
{
    static auto* faces = new std::map<std::pair<std::string, long>, MainFace>();
    MainFace& shared = (*faces)[std::make_pair(face.path, face.index)];
    if (!shared.sized) {
        shared.sized = borrowFace(face);
        shared.hasKerningTable = faceHasKerningTable(face);
    }
    return shared;
}

}  // namespace

TrueTypeFont* TrueTypeFont::get(const std::string& fontName, float size)
{
    // Sizes round to whole points with a floor of one: 12.4 asks for 12, and 0.3 for 1.
    const int points = std::max(1, static_cast<int>(std::lround(size)));
    const FontFace face = resolveFontFile(fontName);
    if (!face.valid())
        return nullptr;
    auto& fonts = openFonts();
    const FontKey key = std::make_tuple(face.path, face.index, points);
    auto found = fonts.find(key);
    if (found != fonts.end())
        return found->second.get();
    MainFace& shared = mainFace(face);
    TTF_Font* font = shared.sized.at(points);
    if (!font) {
        std::fprintf(stderr, "font: cannot open %s: %s\n", face.path.c_str(), TTF_GetError());
        // Later calls with the same key find this null entry and return null with no log line.
        fonts[key] = nullptr;  // do not try again on every label
        return nullptr;
    }
    std::unique_ptr<TrueTypeFont> made(new TrueTypeFont(shared.sized, face, points, shared.hasKerningTable));
    TrueTypeFont* result = made.get();
    fonts[key] = std::move(made);
    // The batch started here draws the current ahead set, so a font opened after prepareAhead
    // still draws those characters ahead.
    result->startPreparing(charactersAhead());
    return result;
}

void TrueTypeFont::prepareAhead(const std::u32string& characters)
{
    // An equal set leaves running batches alone. A new set restarts a batch on every open font,
    // not only on new ones.
    if (characters == charactersAhead())
        return;
    charactersAhead() = characters;
    for (auto& entry : openFonts()) {
        if (entry.second)
            entry.second->startPreparing(characters);
    }
}

void TrueTypeFont::finishPreparing()
{
    for (auto& entry : openFonts()) {
        // Fonts that failed to open, or whose batch was already adopted and reset to null, are
        // skipped.
        if (entry.second && entry.second->_prepared) {
            entry.second->_prepared->wait();
            entry.second->adoptPrepared();
        }
    }
}

void TrueTypeFont::forEachOpen(const std::function<void(TrueTypeFont&)>& visit)
{
    for (auto& entry : openFonts()) {
        if (entry.second)
            visit(*entry.second);
    }
}

long TrueTypeFont::preparedGlyphsDrawnOnDemand()
{
    return drawnOnDemand.load();
}

long TrueTypeFont::unpreparedGlyphsDrawn()
{
    return drawnUnprepared.load();
}

TrueTypeFont::TrueTypeFont(SizedFace& font, const FontFace& face, int pointSize, bool hasKerningTable)
    : _font(font), _face(face), _pointSize(pointSize), _lineHeight(TTF_FontLineSkip(font.at(pointSize))),
      _ascent(TTF_FontAscent(font.at(pointSize))),
      _kerning(hasKerningTable && TTF_GetFontKerning(font.at(pointSize)) != 0)
{}

TTF_Font* TrueTypeFont::sized() const
{
    return _font.at(_pointSize);
}

void TrueTypeFont::startPreparing(const std::u32string& characters)
{
    if (!characters.empty())
        _prepared = GlyphBatch::start(_face, _pointSize, characters);
}

bool TrueTypeFont::provides(char32_t codePoint) const
{
    return TTF_GlyphIsProvided32(sized(), codePoint) != 0;
}

int TrueTypeFont::kerning(char32_t previous, char32_t codePoint) const
{
    // Previous 0 marks a line's first character, which has no pair to kern.
    if (!_kerning || previous == 0)
        return 0;
    return TTF_GetFontKerningSizeGlyphs32(sized(), previous, codePoint);
}

const Glyph& TrueTypeFont::glyph(char32_t codePoint)
{
    auto found = _glyphs.find(codePoint);
    if (found != _glyphs.end())
        return found->second;
    if (adoptPreparedIfReady()) {
        found = _glyphs.find(codePoint);
        if (found != _glyphs.end())
            return found->second;
    }
    countDrawnOnDemand(codePoint);
    DrawnGlyph drawn = drawGlyph(sized(), codePoint);
    return _glyphs.emplace(codePoint, placeGlyph(_atlas, drawn)).first->second;
}

void TrueTypeFont::countDrawnOnDemand(char32_t codePoint) const
{
    const std::u32string& ahead = charactersAhead();
    // binary_search relies on the ahead set being in code-point order. When no set was given,
    // nothing is counted.
    if (std::binary_search(ahead.begin(), ahead.end(), codePoint)) {
        ++drawnOnDemand;
    } else if (!ahead.empty()) {
        ++drawnUnprepared;
        std::fprintf(stderr, "font: U+%04X drawn in the frame at %d pt: not among the characters drawn ahead\n",
                     static_cast<unsigned>(codePoint), _pointSize);
    }
}

bool TrueTypeFont::adoptPreparedIfReady()
{
    if (!_prepared || !_prepared->ready())
        return false;
    adoptPrepared();
    return true;
}

void TrueTypeFont::adoptPrepared()
{
    // The batch's pages join the atlas whole; only the places are read here.
    const int firstPage = _atlas.takePages(_prepared->atlas());
    for (const auto& entry : _prepared->placed()) {
        Glyph g = entry.second;
        if (g.hasPicture)
            g.page += firstPage;
        // emplace leaves a glyph already drawn on demand in place, so the page and source a layout
        // already holds for it stay valid.
        _glyphs.emplace(entry.first, g);
    }
    _prepared.reset();
}

}  // namespace text
}  // namespace cocos2d
