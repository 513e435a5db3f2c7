// The contact sheets' layout: rows filled in order, no cell that could still
// stand in a row pushed to the next, pages a person reads at normal size.
#include "sheet_layout.h"

#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using sheet::Cell;
using sheet::Layout;
using sheet::Page;
using sheet::Placed;

std::vector<Cell> repeated(int count, Cell cell)
{
    return std::vector<Cell>(count, cell);
}

std::vector<Cell> joined(std::vector<Cell> first, const std::vector<Cell>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

struct Case {
    std::string name;
    std::vector<Cell> cells;
    std::vector<int> cellsPerPage;  // worked out by hand with the default layout
};

class SheetLayout : public ::testing::TestWithParam<Case>
{};

TEST_P(SheetLayout, FillsEachRowAndPageAndKeepsTheOrder)
{
    const Case& c = GetParam();
    const Layout layout;
    const std::vector<Page> pages = sheet::packPages(c.cells, layout);
    ASSERT_EQ(pages.size(), c.cellsPerPage.size());
    std::size_t next = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const Page& page = pages[p];
        EXPECT_EQ(static_cast<int>(page.cells.size()), c.cellsPerPage[p]) << "page " << p + 1;
        double widestRight = 0, lowestBottom = 0, widestCell = 0;
        for (std::size_t i = 0; i < page.cells.size(); ++i) {
            const Placed& placed = page.cells[i];
            ASSERT_EQ(placed.cell, next++) << "the cells keep their order";
            const Cell& cell = c.cells[placed.cell];
            widestRight = std::max(widestRight, placed.x + cell.width);
            widestCell = std::max(widestCell, cell.width);
            lowestBottom = std::max(lowestBottom, placed.y + cell.height + layout.caption);
            EXPECT_GE(placed.x, layout.pad);
            EXPECT_GE(placed.y, layout.title);
            const bool rowGoesOn = i + 1 < page.cells.size() && page.cells[i + 1].y == placed.y;
            if (rowGoesOn) {
                EXPECT_EQ(page.cells[i + 1].x, placed.x + cell.width + layout.pad) << "cell " << placed.cell;
            } else if (placed.cell + 1 < c.cells.size()) {
                // The next cell did not fit beside this one.
                EXPECT_GT(placed.x + cell.width + layout.pad + c.cells[placed.cell + 1].width + layout.pad,
                          layout.maxWidth)
                    << "cell " << placed.cell + 1 << " would have stood in the row of cell " << placed.cell;
            }
        }
        // As wide and as tall as what it holds: no empty column or row.
        EXPECT_EQ(page.width, widestRight + layout.pad) << "page " << p + 1;
        EXPECT_EQ(page.height, lowestBottom + layout.pad) << "page " << p + 1;
        // Only a cell wider than a page's room makes its page wider.
        EXPECT_LE(page.width, std::max(layout.maxWidth, widestCell + 2 * layout.pad)) << "page " << p + 1;
        EXPECT_LE(page.height, layout.maxHeight) << "page " << p + 1;
    }
    EXPECT_EQ(next, c.cells.size());
}

// Phone screens shown 400 x 600 stand four to a row (1680 points) and three
// rows to a page (48 + 3 x 638 = 1962); a 1067-wide window screen shares a
// row with a phone screen and a 240-wide narrow one (1739). Tall cells leave a
// page's third row too little room when a row of them comes first.
INSTANTIATE_TEST_SUITE_P(
    Cells, SheetLayout,
    ::testing::Values(Case{"PhoneScreens", repeated(14, {400, 600}), {12, 2}},
                      Case{"PhoneAndWindowScreens",
                           joined(repeated(3, {400, 600}), {{1067, 600}, {400, 600}, {240, 600}, {400, 600}}),
                           {7}},
                      Case{"SmallPicturesManyToARow", repeated(60, {100, 80}), {60}},
                      Case{"OneCellWiderThanAPage", {{400, 600}, {2500, 100}, {400, 600}}, {3}},
                      Case{
                          "RowsOfDifferentHeights", joined(repeated(6, {300, 900}), repeated(9, {200, 200})), {13, 2}}),
    zgtest::RowName());

TEST(SheetLayoutEmpty, NoCellsMakeNoPage)
{
    EXPECT_TRUE(sheet::packPages({}, Layout()).empty());
}

}  // namespace
