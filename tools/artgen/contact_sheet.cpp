#include "contact_sheet.h"

#include "paint.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace fs = std::filesystem;

namespace art {
namespace {

constexpr int kBox = 220;     // thumbnails fit in kBox x kBox
constexpr int kCaption = 34;  // two caption lines under each thumbnail
constexpr int kPad = 10;
constexpr int kColumns = 6;

void checkerboard(cairo_t* cr, double x, double y, double w, double h)
{
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    for (int j = 0; j * 10 < h; ++j)
        for (int i = 0; i * 10 < w; ++i) {
            setColor(cr, (i + j) % 2 ? rgb(0xd8d8d8) : rgb(0xf4f4f4));
            cairo_rectangle(cr, x + i * 10, y + j * 10, 10, 10);
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

void caption(cairo_t* cr, const std::string& text, double x, double y, double size)
{
    cairo_select_font_face(cr, "Noto Sans CJK JP", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    setColor(cr, rgb(0x202020));
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
}

bool writeSheet(const std::string& folder, const std::vector<const Picture*>& pictures, const fs::path& root,
                const fs::path& file)
{
    int columns = std::min<int>(kColumns, pictures.size());
    int rows = (pictures.size() + columns - 1) / columns;
    int cellW = kBox + kPad, cellH = kBox + kCaption + kPad;
    int width = columns * cellW + kPad, height = rows * cellH + kPad + 30;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(sheet);
    setColor(cr, rgb(0xffffff));
    cairo_paint(cr);
    caption(cr, folder + "/  (" + std::to_string(pictures.size()) + " pictures)", kPad, 22, 16);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Picture& p = *pictures[i];
        double x = kPad + (i % columns) * cellW, y = 30 + kPad + (i / columns) * cellH;
        checkerboard(cr, x, y, kBox, kBox);
        cairo_surface_t* img = cairo_image_surface_create_from_png((root / p.path).c_str());
        if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
            double scale = std::min({2.0, double(kBox) / p.width, double(kBox) / p.height});
            double dw = p.width * scale, dh = p.height * scale;
            cairo_save(cr);
            cairo_translate(cr, x + (kBox - dw) / 2, y + (kBox - dh) / 2);
            cairo_scale(cr, scale, scale);
            cairo_set_source_surface(cr, img, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), scale >= 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        cairo_surface_destroy(img);
        std::string name = fs::path(p.path).filename().string();
        caption(cr, name, x, y + kBox + 14, 11);
        caption(cr, std::to_string(p.width) + " x " + std::to_string(p.height), x, y + kBox + 28, 11);
    }
    cairo_destroy(cr);
    bool ok = cairo_surface_write_to_png(sheet, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    return ok;
}

}  // namespace

bool writeContactSheets(const PictureList& list, const fs::path& root, const fs::path& sheetDir)
{
    std::map<std::string, std::vector<const Picture*>> byFolder;
    for (const auto& p : list) {
        std::string folder = fs::path(p.path).parent_path().string();
        byFolder[folder.empty() ? "root" : folder].push_back(&p);
    }
    std::error_code ec;
    fs::create_directories(sheetDir, ec);
    bool ok = true;
    for (auto& [folder, pictures] : byFolder) {
        std::string name = folder;
        std::replace(name.begin(), name.end(), '/', '_');
        ok = writeSheet(folder, pictures, root, sheetDir / (name + ".png")) && ok;
    }
    return ok;
}

}  // namespace art
