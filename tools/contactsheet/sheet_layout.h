// Where each picture of a contact sheet goes: rows filled left to right in
// the pictures' order, pages of a width and height a person reads at normal
// size. Pure arithmetic, so the layout is tested without drawing anything.
#pragma once

#include <cstddef>
#include <vector>

namespace sheet {

/** A picture's cell on the page: the picture as shown, and its label's width. */
struct Cell {
    double width = 0;
    double height = 0;
};

struct Layout {
    double maxWidth = 1900;   // a page is no wider, unless one cell alone is
    double maxHeight = 2000;  // nor taller, unless one row alone is
    double pad = 16;          // around the page and between cells
    double caption = 24;      // under every cell, for its label
    double title = 48;        // above the first row, for the page's title
};

/** A cell's place on its page: its top left corner. */
struct Placed {
    std::size_t cell = 0;
    double x = 0;
    double y = 0;
};

struct Page {
    double width = 0;
    double height = 0;
    std::vector<Placed> cells;
};

/**
 * Rows of cells in their order, a new row when the next cell would pass the
 * page's width, a new page when the next row would pass its height; each page
 * is as wide as its widest row and as tall as its rows, so no column or row
 * stands empty.
 */
std::vector<Page> packPages(const std::vector<Cell>& cells, const Layout& layout);

}  // namespace sheet
