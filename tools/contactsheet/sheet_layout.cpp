/*
 * Cells are first split into rows, then whole rows are stacked onto pages, so a row never breaks
 * across two pages. Each Placed corner is measured from its own page's origin, below the title
 * band.
 */
#include "sheet_layout.h"

#include <algorithm>

namespace sheet {
namespace {

struct Row {
    std::vector<std::size_t> cells;
    double width = 0;   // from the first cell's left edge to the last one's right edge
    double height = 0;  // the tallest cell's, caption included
};

std::vector<Row> fillRows(const std::vector<Cell>& cells, const Layout& layout)
{
    const double room = layout.maxWidth - 2 * layout.pad;
    std::vector<Row> rows;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // A cell wider than the room still gets a row to itself: it starts a new row, and the next
        // cell then starts another.
        if (rows.empty() || rows.back().width + layout.pad + cells[i].width > room)
            rows.emplace_back();
        Row& row = rows.back();
        row.width += (row.cells.empty() ? 0 : layout.pad) + cells[i].width;
        row.height = std::max(row.height, cells[i].height + layout.caption);
        row.cells.push_back(i);
    }
    return rows;
}

}  // namespace

std::vector<Page> packPages(const std::vector<Cell>& cells, const Layout& layout)
{
    std::vector<Page> pages;
    double y = 0;
    for (const Row& row : fillRows(cells, layout)) {
        // A page always takes its first row, even when that row alone is taller than maxHeight; y
        // restarts under the title band.
        if (pages.empty() || (!pages.back().cells.empty() && y + row.height + layout.pad > layout.maxHeight)) {
            pages.emplace_back();
            y = layout.title;
        }
        Page& page = pages.back();
        double x = layout.pad;
        for (std::size_t cell : row.cells) {
            page.cells.push_back({cell, x, y});
            x += cells[cell].width + layout.pad;
        }
        page.width = std::max(page.width, row.width + 2 * layout.pad);
        y += row.height + layout.pad;
        page.height = y;
    }
    return pages;
}

}  // namespace sheet
