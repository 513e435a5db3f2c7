/*
 * Reads a tab-separated manifest of picture sizes into a map keyed by path and answers lookups
 * from it.
 */
#include "tests/support/PictureManifest.h"

#include <fstream>
#include <sstream>

const PictureManifest& PictureManifest::game()
{
    // A function-local static, read on first use and shared by every later call.
    static const PictureManifest manifest = load(std::string(ZG_RESOURCE_ROOT) + "/hd/manifest.tsv");
    return manifest;
}

PictureManifest PictureManifest::load(const std::string& file)
{
    PictureManifest manifest;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string path;
        PictureSize size;
        // The path runs up to the first tab; width and height are then read as integers with the
        // second tab skipped as whitespace, and a line where either fails is ignored. A later line
        // for the same path replaces an earlier one.
        if (std::getline(fields, path, '\t') && fields >> size.width >> size.height)
            manifest._sizes[path] = size;
    }
    return manifest;
}

std::optional<PictureSize> PictureManifest::find(const std::string& path) const
{
    auto it = _sizes.find(path);
    if (it == _sizes.end())
        return std::nullopt;
    return it->second;
}
