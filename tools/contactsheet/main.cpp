// contactsheet --out FILE --title TEXT SHOT.png...
// One page with every screenshot scaled to the same height, in rows, each
// under its file name, so a person can look over every screen at once.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kShotHeight = 420;  // every screenshot is scaled to this height
constexpr int kColumns = 6;
constexpr int kPad = 14;
constexpr int kCaption = 24;
constexpr int kTitle = 44;

struct Shot {
    std::string name;
    cairo_surface_t* image;
    double width;  // on the sheet
};

void text(cairo_t* cr, const std::string& line, double x, double y, double size)
{
    cairo_select_font_face(cr, "Noto Sans CJK JP", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_set_source_rgb(cr, 0.12, 0.12, 0.14);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, line.c_str());
}

std::vector<Shot> loadShots(const std::vector<std::string>& files)
{
    std::vector<Shot> shots;
    for (const std::string& file : files) {
        cairo_surface_t* image = cairo_image_surface_create_from_png(file.c_str());
        if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
            std::cerr << "contactsheet: cannot read " << file << "\n";
            cairo_surface_destroy(image);
            continue;
        }
        const double scale = double(kShotHeight) / cairo_image_surface_get_height(image);
        shots.push_back({fs::path(file).stem().string(), image, cairo_image_surface_get_width(image) * scale});
    }
    return shots;
}

bool writeSheet(const std::vector<Shot>& shots, const std::string& title, const std::string& out)
{
    double cellW = 0;
    for (const Shot& s : shots)
        cellW = std::max(cellW, s.width);
    const int columns = std::max<int>(1, std::min<int>(kColumns, shots.size()));
    const int rows = (static_cast<int>(shots.size()) + columns - 1) / columns;
    const int width = static_cast<int>(columns * (cellW + kPad) + kPad);
    const int height = kTitle + rows * (kShotHeight + kCaption + kPad) + kPad;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.93, 0.93, 0.95);
    cairo_paint(cr);
    text(cr, title, kPad, 30, 22);
    for (size_t i = 0; i < shots.size(); ++i) {
        const Shot& s = shots[i];
        const double x = kPad + (i % columns) * (cellW + kPad);
        const double y = kTitle + (i / columns) * (kShotHeight + kCaption + kPad);
        text(cr, s.name, x, y + 16, 14);
        cairo_save(cr);
        cairo_translate(cr, x, y + kCaption);
        const double scale = double(kShotHeight) / cairo_image_surface_get_height(s.image);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, s.image, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(sheet, out.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string out, title;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc)
            out = argv[++i];
        else if (arg == "--title" && i + 1 < argc)
            title = argv[++i];
        else
            files.push_back(arg);
    }
    if (out.empty() || files.empty()) {
        std::cerr << "usage: contactsheet --out FILE [--title TEXT] SHOT.png...\n";
        return 2;
    }
    std::vector<Shot> shots = loadShots(files);
    const bool ok = !shots.empty() && writeSheet(shots, title, out);
    for (Shot& s : shots)
        cairo_surface_destroy(s.image);
    if (!ok)
        std::cerr << "contactsheet: cannot write " << out << "\n";
    return ok ? 0 : 1;
}
