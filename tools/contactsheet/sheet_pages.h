// Contact sheets drawn: pictures from PNG files, each shown at the scale the
// caller picks and labelled under it, packed onto pages (sheet_layout.h) that
// are written as PREFIX-1.png, PREFIX-2.png and so on.
#pragma once

#include "sheet_layout.h"

#include <functional>
#include <string>
#include <vector>

namespace sheet {

struct Entry {
    std::string file;
    std::string label;  // the first caption line, the picture's name
    std::string note;   // a second, smaller line; none when empty
};

struct Style {
    Layout layout;
    /** The scale a picture of this many pixels is shown at. */
    std::function<double(int width, int height)> scaleOf;
    /** A checkerboard behind each picture, so that its transparent parts show. */
    bool checkerboard = false;
};

/**
 * Writes the pages, each titled `title` with its number, and returns their
 * files; a file that cannot be read is named on stderr and left out. Empty
 * when no picture could be read or a page could not be written.
 */
std::vector<std::string> writeSheets(const std::vector<Entry>& entries, const std::string& title,
                                     const std::string& prefix, const Style& style);

}  // namespace sheet
