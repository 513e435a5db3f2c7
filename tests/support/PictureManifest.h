#pragma once

#include <map>
#include <optional>
#include <string>

// Sizes of the game's pictures as the picture generator records them in
// <resource root>/hd/manifest.tsv (one "path<TAB>width<TAB>height" line per
// picture, paths relative to "hd"). Layout tests that depend on a picture's
// size read it here instead of repeating numbers.
struct PictureSize {
    int width = 0;
    int height = 0;
};

class PictureManifest
{
public:
    // The manifest of the build's resource root, loaded once.
    static const PictureManifest& game();
    // Reads a manifest file; a missing or unreadable file gives an empty manifest.
    static PictureManifest load(const std::string& file);

    std::optional<PictureSize> find(const std::string& path) const;
    const std::map<std::string, PictureSize>& all() const { return _sizes; }

private:
    std::map<std::string, PictureSize> _sizes;
};
