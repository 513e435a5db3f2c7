// contactsheet --out PREFIX [--title TEXT] SHOT.png...
// Screenshots side by side, each under its file name, on pages a person reads
// at normal size: PREFIX-1.png, PREFIX-2.png and so on, one path a line on
// stdout. Every screen is shown the same height, small enough for four phone
// screens to a row and large enough for their texts to read.
#include "sheet_pages.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr double kShownHeight = 600;

}  // namespace

int main(int argc, char** argv)
{
    std::string out, title;
    std::vector<sheet::Entry> entries;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc)
            out = argv[++i];
        else if (arg == "--title" && i + 1 < argc)
            title = argv[++i];
        else
            entries.push_back({arg, std::filesystem::path(arg).stem().string(), ""});
    }
    if (out.empty() || entries.empty()) {
        std::cerr << "usage: contactsheet --out PREFIX [--title TEXT] SHOT.png...\n";
        return 2;
    }
    sheet::Style style;
    const double room = style.layout.maxWidth - 2 * style.layout.pad;
    style.scaleOf = [room](int width, int height) { return std::min({1.0, kShownHeight / height, room / width}); };
    const std::vector<std::string> pages = sheet::writeSheets(entries, title, out, style);
    for (const std::string& page : pages)
        std::cout << page << "\n";
    return pages.empty() ? 1 : 0;
}
