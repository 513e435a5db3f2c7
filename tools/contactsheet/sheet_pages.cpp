/*
 * Each PNG is loaded, and its cell is sized from the picture as shown and its caption. packPages
 * then places the cells, and each page is drawn and written. Placed::cell indexes both pictures
 * and cells, which stay in step because unreadable files are dropped before the cells are built.
 * The image surfaces are kept until writeSheets has written every page, then destroyed.
 */
#include "sheet_pages.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;

namespace sheet {
namespace {

// The same sizes are used for measuring in cellsOf and for drawing in writePage, so the measured
// caption widths match the drawn text.
constexpr double kLabelSize = 16;
constexpr double kNoteSize = 12;
constexpr double kTitleSize = 22;

struct Picture {
    const Entry* entry;
    cairo_surface_t* image;
    double scale;
    double width;  // as shown
    double height;
};

void useFont(cairo_t* cr, double size, bool bold)
{
    cairo_select_font_face(cr, "Noto Sans CJK JP", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

double textWidth(cairo_t* cr, const std::string& text, double size, bool bold)
{
    useFont(cr, size, bold);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    // x_advance is how far the pen moves, and it is used as the caption's width.
    return extents.x_advance;
}

void drawText(cairo_t* cr, const std::string& text, double x, double y, double size, bool bold)
{
    useFont(cr, size, bold);
    cairo_set_source_rgb(cr, 0.12, 0.12, 0.14);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
}

std::vector<Picture> loadPictures(const std::vector<Entry>& entries, const Style& style)
{
    std::vector<Picture> pictures;
    for (const Entry& entry : entries) {
        cairo_surface_t* image = cairo_image_surface_create_from_png(entry.file.c_str());
        if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
            std::cerr << "contactsheet: cannot read " << entry.file << "\n";
            cairo_surface_destroy(image);
            continue;
        }
        const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
        const double scale = style.scaleOf(w, h);
        // entry points into the caller's entries, so they must outlive the pictures. The shown
        // size is rounded to whole pixels: a 1080 × 2340 screen at 600/2340 becomes 277 × 600.
        pictures.push_back({&entry, image, scale, std::round(w * scale), std::round(h * scale)});
    }
    return pictures;
}

/** Each picture's cell: as wide as the picture shown or its caption, whichever is wider. */
std::vector<Cell> cellsOf(const std::vector<Picture>& pictures)
{
    // The 1 × 1 surface exists only to give a cairo context for measuring text.
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    std::vector<Cell> cells;
    for (const Picture& p : pictures) {
        const double caption =
            std::max(textWidth(cr, p.entry->label, kLabelSize, true), textWidth(cr, p.entry->note, kNoteSize, false));
        cells.push_back({std::max(p.width, std::ceil(caption)), p.height});
    }
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
    return cells;
}

void checkerboard(cairo_t* cr, double x, double y, double w, double h)
{
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    // 10 px squares from the top left corner; the clip trims the last partial row and column.
    for (int j = 0; j * 10 < h; ++j)
        for (int i = 0; i * 10 < w; ++i) {
            const double shade = (i + j) % 2 ? 0.85 : 0.96;
            cairo_set_source_rgb(cr, shade, shade, shade);
            cairo_rectangle(cr, x + i * 10, y + j * 10, 10, 10);
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

void drawPicture(cairo_t* cr, const Picture& p, double x, double y, bool checker)
{
    if (checker)
        checkerboard(cr, x, y, p.width, p.height);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, p.scale, p.scale);
    cairo_set_source_surface(cr, p.image, 0, 0);
    // Pixel art blown up by a whole factor keeps its pixels square.
    const bool whole = p.scale >= 2 && p.scale == std::floor(p.scale);
    cairo_pattern_set_filter(cairo_get_source(cr), whole ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

bool writePage(const Page& page, const std::vector<Picture>& pictures, const std::vector<Cell>& cells,
               const std::string& title, const Style& style, const std::string& file)
{
    // The page is RGB24, with no alpha, so it is painted with the grey background first.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(std::ceil(page.width)),
                                                          static_cast<int>(std::ceil(page.height)));
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.93, 0.93, 0.95);
    cairo_paint(cr);
    // The title's baseline sits 16 px above the bottom of the title band: 32 px down with the
    // default layout.
    drawText(cr, title, style.layout.pad, style.layout.title - 16, kTitleSize, true);
    for (const Placed& placed : page.cells) {
        const Picture& p = pictures[placed.cell];
        // A picture narrower than its caption stands in the middle of its cell.
        drawPicture(cr, p, placed.x + (cells[placed.cell].width - p.width) / 2, placed.y, style.checkerboard);
        const double captionTop = placed.y + p.height;
        // The label's baseline is 18 px below the picture. The note's baseline is kLabelSize +
        // kNoteSize + 6 = 34 px below it.
        drawText(cr, p.entry->label, placed.x, captionTop + kLabelSize + 2, kLabelSize, true);
        if (!p.entry->note.empty())
            drawText(cr, p.entry->note, placed.x, captionTop + kLabelSize + kNoteSize + 6, kNoteSize, false);
    }
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!ok)
        std::cerr << "contactsheet: cannot write " << file << "\n";
    return ok;
}

std::string pageFile(const std::string& prefix, std::size_t number)
{
    return prefix + "-" + std::to_string(number) + ".png";
}

/** Pages a longer sheet of an earlier run left behind under the same prefix. */
void removePagesFrom(const std::string& prefix, std::size_t number)
{
    std::error_code ec;
    while (fs::remove(pageFile(prefix, number), ec))
        ++number;
}

}  // namespace

std::vector<std::string> writeSheets(const std::vector<Entry>& entries, const std::string& title,
                                     const std::string& prefix, const Style& style)
{
    const std::vector<Picture> pictures = loadPictures(entries, style);
    const std::vector<Cell> cells = cellsOf(pictures);
    const std::vector<Page> pages = packPages(cells, style.layout);
    std::vector<std::string> written;
    // With no readable picture, nothing is written and the result is empty.
    bool ok = !pictures.empty();
    // The first failed write ends the loop, and the result is then emptied below, even though
    // written already holds that page's name.
    for (std::size_t i = 0; ok && i < pages.size(); ++i) {
        const std::string numbered =
            title + "  (sheet " + std::to_string(i + 1) + " of " + std::to_string(pages.size()) + ")";
        ok = writePage(pages[i], pictures, cells, numbered, style, pageFile(prefix, i + 1));
        written.push_back(pageFile(prefix, i + 1));
    }
    for (const Picture& p : pictures)
        cairo_surface_destroy(p.image);
    if (!ok)
        return {};
    // Leftover pages are removed only after every page was written, starting just past the last
    // new page.
    removePagesFrom(prefix, pages.size() + 1);
    return written;
}

}  // namespace sheet
