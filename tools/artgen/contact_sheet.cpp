#include "contact_sheet.h"

#include "sheet_pages.h"

#include <algorithm>
#include <map>

namespace fs = std::filesystem;

namespace art {
namespace {

// Pictures show at their own size where they can: one taller than this is
// shrunk to it, and a low one (a digit, a sign, a strip of digits) blown up
// by a whole factor, up to three, so that its pixels show.
constexpr double kTallest = 480;
constexpr int kLowShown = 96;
constexpr int kLargestBlowUp = 3;

sheet::Layout pictureLayout()
{
    sheet::Layout layout;
    layout.caption = 40;  // the name, then the size
    return layout;
}

double shownScale(int width, int height)
{
    const double room = pictureLayout().maxWidth - 2 * pictureLayout().pad;
    const int blowUp = std::clamp(kLowShown / height, 1, kLargestBlowUp);
    return std::min({static_cast<double>(blowUp), kTallest / height, room / width});
}

double shownHeight(const Picture* p)
{
    return p->height * shownScale(p->width, p->height);
}

bool writeFolderSheets(const std::string& folder, std::vector<const Picture*> pictures, const fs::path& root,
                       const fs::path& sheetDir)
{
    // By height, so that pictures of one size share rows and leave no gaps under the shorter ones.
    std::stable_sort(pictures.begin(), pictures.end(),
                     [](const Picture* a, const Picture* b) { return shownHeight(a) > shownHeight(b); });
    std::vector<sheet::Entry> entries;
    for (const Picture* p : pictures)
        entries.push_back({(root / p->path).string(), fs::path(p->path).filename().string(),
                           std::to_string(p->width) + " x " + std::to_string(p->height)});
    std::string name = folder;
    std::replace(name.begin(), name.end(), '/', '_');
    const std::string title = folder + "/  (" + std::to_string(pictures.size()) + " pictures)";
    const sheet::Style style{pictureLayout(), shownScale, true};
    return !sheet::writeSheets(entries, title, (sheetDir / name).string(), style).empty();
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
    for (auto& [folder, pictures] : byFolder)
        ok = writeFolderSheets(folder, pictures, root, sheetDir) && ok;
    return ok;
}

}  // namespace art
