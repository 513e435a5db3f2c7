// soundgen: synthesises every sound of the game and encodes it as MP3.
//
//   soundgen <resource-root> <manifest>
//
// Writes <resource-root>/sounds/*.mp3, then the manifest: one line per sound,
// "path<TAB>kind<TAB>sample rate<TAB>samples", which the build uses as its stamp
// and the tests as the intended lengths.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "catalogue.h"
#include "mp3_encoder.h"

namespace fs = std::filesystem;

namespace {

void writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    fs::create_directories(path.parent_path());
    const fs::path partial = path.string() + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out)
            throw std::runtime_error("cannot write " + partial.string());
    }
    fs::rename(partial, path);  // a half-written sound never replaces a good one
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: soundgen <resource-root> <manifest>\n");
        return 2;
    }
    const fs::path root = argv[1];
    try {
        std::string manifest;
        for (const soundgen::SoundEntry& entry : soundgen::soundCatalogue()) {
            const soundgen::Samples samples = entry.render();
            writeFile(root / entry.path, soundgen::encodeMp3(samples));
            manifest += entry.path + "\t" + soundgen::kindName(entry.kind) + "\t" +
                        std::to_string(soundgen::kSampleRate) + "\t" + std::to_string(samples.size()) + "\n";
        }
        writeFile(argv[2], std::vector<std::uint8_t>(manifest.begin(), manifest.end()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soundgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
