// artgen --root <dir> [--sheets <dir>]
// Draws every picture of the game into <dir>, writes <dir>/manifest.tsv and,
// when asked, contact sheets of each folder.
#include "contact_sheet.h"
#include "picture.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <set>
#include <thread>

namespace fs = std::filesystem;

namespace art {

// Formats one int into the printf-style pattern through a 256-byte buffer, so longer results are
// cut short by snprintf. For example, numbered("monster_%02d.png", 7) gives "monster_07.png".
std::string numbered(const char* pattern, int n)
{
    char buf[256];
    std::snprintf(buf, sizeof buf, pattern, n);
    return buf;
}

// Two-int form. For example, ("tower%02d/monster_%02d.png", 1, 34) gives "tower01/monster_34.png";
// callers that need three numbers join several calls.
std::string numbered(const char* pattern, int a, int b)
{
    char buf[256];
    std::snprintf(buf, sizeof buf, pattern, a, b);
    return buf;
}

}  // namespace art

namespace {

// The order of these calls fixes the order of the list, which is the order rendering hands out
// work. The manifest is sorted separately, so this order does not reach it.
art::PictureList allPictures()
{
    art::PictureList list;
    art::addTowerPictures(list);
    art::addSummonPictures(list);
    art::addMonsterPictures(list);
    art::addUnitPictures(list);
    art::addEffectPictures(list);
    art::addInterfacePictures(list);
    art::addShopPictures(list);
    art::addNumberPictures(list);
    art::addScenePictures(list);
    art::addAdPictures(list);
    art::addSharePictures(list);
    return list;
}

// Draws one picture on a fresh ARGB32 surface of the picture's own size, makes its folder, and
// writes the PNG under root. A drawing error is reported in preference to a write error.
bool renderOne(const art::Picture& p, const fs::path& root, std::string& error)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.width, p.height);
    cairo_t* cr = cairo_create(surface);
    p.draw(cr);
    // The status has to be read while the context still exists; it is destroyed on the next line.
    cairo_status_t drawStatus = cairo_status(cr);
    cairo_destroy(cr);
    fs::path file = root / p.path;
    std::error_code ec;
    // The error_code overload keeps a failed mkdir from throwing; the failure then surfaces as a
    // PNG write error.
    fs::create_directories(file.parent_path(), ec);
    cairo_status_t writeStatus = cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
    if (drawStatus != CAIRO_STATUS_SUCCESS || writeStatus != CAIRO_STATUS_SUCCESS) {
        error = p.path + ": " + cairo_status_to_string(drawStatus != CAIRO_STATUS_SUCCESS ? drawStatus : writeStatus);
        return false;
    }
    return true;
}

// Each thread claims the next unclaimed index from a shared atomic counter, so every picture is
// drawn exactly once whatever the thread count. One failure marks the run failed but does not stop
// the others.
bool renderAll(const art::PictureList& list, const fs::path& root)
{
    std::atomic<std::size_t> next{0};
    std::atomic<bool> ok{true};
    std::mutex logMutex;
    auto worker = [&] {
        // next++ returns the old value atomically, so two threads starting together get 0 and 1.
        // Each exits once its claim reaches list.size().
        for (std::size_t i = next++; i < list.size(); i = next++) {
            std::string error;
            if (!renderOne(list[i], root, error)) {
                // The lock stops error lines from two threads from interleaving.
                std::lock_guard<std::mutex> lock(logMutex);
                std::cerr << "artgen: " << error << "\n";
                ok = false;
            }
        }
    };
    // hardware_concurrency may report 0, so at least one thread is used.
    unsigned count = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < count; ++t)
        threads.emplace_back(worker);
    for (auto& t : threads)
        t.join();
    return ok;
}

// Sorts pointers to the pictures by path, so the manifest's order does not depend on the order in
// which pictures were added.
bool writeManifest(const art::PictureList& list, const fs::path& root)
{
    std::vector<const art::Picture*> sorted;
    for (const auto& p : list)
        sorted.push_back(&p);
    std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->path < b->path; });
    std::ofstream out(root / "manifest.tsv");
    out << "# path\twidth\theight\n";
    for (const auto* p : sorted)
        out << p->path << '\t' << p->width << '\t' << p->height << '\n';
    // The result is false if the file could not be opened or any write failed.
    return bool(out);
}

}  // namespace

int main(int argc, char** argv)
{
    fs::path root, sheets;
    // Arguments are read in flag/value pairs. Unknown flags are skipped together with their value,
    // and a last flag with no value is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string flag = argv[i];
        if (flag == "--root")
            root = argv[i + 1];
        else if (flag == "--sheets")
            sheets = argv[i + 1];
    }
    if (root.empty()) {
        std::cerr << "usage: artgen --root <dir> [--sheets <dir>]\n";
        return 2;
    }
    art::PictureList list = allPictures();
    std::set<std::string> seen;
    for (const auto& p : list) {
        // insert reports false for a path already seen. Two pictures with one path would overwrite
        // the same file, so the run stops with code 1 before anything is drawn.
        if (!seen.insert(p.path).second) {
            std::cerr << "artgen: drawn twice: " << p.path << "\n";
            return 1;
        }
    }
    // The manifest is written only if every picture rendered.
    if (!renderAll(list, root) || !writeManifest(list, root))
        return 1;
    if (!sheets.empty() && !art::writeContactSheets(list, root, sheets))
        return 1;
    std::cout << "artgen: " << list.size() << " pictures in " << root << "\n";
    return 0;
}
