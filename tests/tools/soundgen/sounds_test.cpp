// The game's sounds as the build leaves them: every file the game plays
// exists, decodes through SDL_mixer (the engine's audio), has the length the
// generator intended, one-shots start and end in silence, and music loops
// without a click at the seam.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct InventoryEntry {
    const char* path;
    const char* kind;  // "effect" (played once) or "music" (looped)
};

// Every sound file the game plays.
const InventoryEntry kInventory[] = {
    {"sounds/S321-0916.mp3", "effect"}, {"sounds/S282-39.mp3", "effect"},   {"sounds/S282-44.mp3", "effect"},
    {"sounds/S101-0505.mp3", "effect"}, {"sounds/S391-014.mp3", "effect"},  {"sounds/S321-0826.mp3", "effect"},
    {"sounds/S321-1006.mp3", "effect"}, {"sounds/S172-59.mp3", "effect"},   {"sounds/S282-46.mp3", "effect"},
    {"sounds/S282-38.mp3", "effect"},   {"sounds/S321-0710.mp3", "effect"}, {"sounds/S302-63.mp3", "effect"},
    {"sounds/S071-0101.mp3", "effect"}, {"sounds/S391-046.mp3", "effect"},  {"sounds/S282-64.mp3", "effect"},
    {"sounds/S391-020.mp3", "effect"},  {"sounds/S391-026.mp3", "effect"},  {"sounds/S282-15.mp3", "effect"},
    {"sounds/S391-175.mp3", "effect"},  {"sounds/258-56.mp3", "effect"},    {"sounds/S282-18.mp3", "effect"},
    {"sounds/378-14.mp3", "music"},     {"sounds/SC-6240.mp3", "music"},    {"sounds/SC-7450.mp3", "music"},
    {"sounds/S082-76.mp3", "music"},    {"sounds/SC-7698.mp3", "music"},    {"sounds/374-08.mp3", "music"},
};

struct ManifestLine {
    std::string kind;
    int rate = 0;
    long samples = 0;
};

std::map<std::string, ManifestLine> readManifest()
{
    std::map<std::string, ManifestLine> lines;
    std::ifstream in(std::string(ZG_BINARY_DIR) + "/tools/soundgen/sound_manifest.tsv");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string path;
        ManifestLine entry;
        if (fields >> path >> entry.kind >> entry.rate >> entry.samples)
            lines[path] = entry;
    }
    return lines;
}

fs::path resourcePath(const std::string& relative)
{
    return fs::path(ZG_RESOURCE_ROOT) / "hd" / relative;
}

// The first channel of a decoded chunk as floats.
std::vector<float> firstChannel(const Mix_Chunk& chunk, Uint16 format, int channels)
{
    std::vector<float> out;
    if (format == AUDIO_F32SYS) {
        const auto* data = reinterpret_cast<const float*>(chunk.abuf);
        const std::size_t frames = chunk.alen / sizeof(float) / channels;
        for (std::size_t i = 0; i < frames; ++i)
            out.push_back(data[i * channels]);
    } else if (format == AUDIO_S16SYS) {
        const auto* data = reinterpret_cast<const Sint16*>(chunk.abuf);
        const std::size_t frames = chunk.alen / sizeof(Sint16) / channels;
        for (std::size_t i = 0; i < frames; ++i)
            out.push_back(data[i * channels] / 32768.0f);
    }
    return out;
}

// How a loop joins: the step from its last sample to its first, against the
// largest step between neighbouring samples within about 20 ms on either side
// of the seam. A click is a step that stands out from the sound around it.
struct Seam {
    double step = 0.0;
    double nearbyStep = 0.0;
};

Seam measureSeam(const std::vector<float>& loop)
{
    constexpr std::size_t kNearby = 1000;
    Seam seam;
    if (loop.size() < 2 * kNearby)
        return seam;
    for (std::size_t i = 1; i < kNearby; ++i) {
        seam.nearbyStep = std::max(seam.nearbyStep, static_cast<double>(std::fabs(loop[i] - loop[i - 1])));
        const std::size_t j = loop.size() - i;
        seam.nearbyStep = std::max(seam.nearbyStep, static_cast<double>(std::fabs(loop[j] - loop[j - 1])));
    }
    seam.step = std::fabs(loop.front() - loop.back());
    return seam;
}

bool loopsWithoutClick(const std::vector<float>& loop)
{
    const Seam seam = measureSeam(loop);
    return seam.step <= seam.nearbyStep;
}

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
struct MusicDeleter {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

class SoundFile : public ::testing::TestWithParam<InventoryEntry>
{
protected:
    static void SetUpTestSuite()
    {
        _manifest = readManifest();
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_F32SYS, 1, 1024), 0) << Mix_GetError();
        ASSERT_NE(Mix_QuerySpec(&_rate, &_format, &_channels), 0);
    }
    static void TearDownTestSuite()
    {
        Mix_CloseAudio();
        SDL_Quit();
    }

    // The decoded sound at the device rate, first channel.
    std::vector<float> decode(const std::string& path)
    {
        std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk(Mix_LoadWAV(resourcePath(path).c_str()));
        if (!chunk) {
            ADD_FAILURE() << path << ": " << Mix_GetError();
            return {};
        }
        return firstChannel(*chunk, _format, _channels);
    }

    const ManifestLine* intended(const std::string& path)
    {
        auto it = _manifest.find(path);
        return it == _manifest.end() ? nullptr : &it->second;
    }

    static int _rate;
    static Uint16 _format;
    static int _channels;
    static std::map<std::string, ManifestLine> _manifest;
};

int SoundFile::_rate = 0;
Uint16 SoundFile::_format = 0;
int SoundFile::_channels = 0;
std::map<std::string, ManifestLine> SoundFile::_manifest;

TEST_P(SoundFile, IsGeneratedAsItsKind)
{
    const InventoryEntry& entry = GetParam();
    EXPECT_TRUE(fs::is_regular_file(resourcePath(entry.path))) << entry.path;
    const ManifestLine* line = intended(entry.path);
    ASSERT_NE(line, nullptr) << entry.path << " is missing from the generator's manifest";
    EXPECT_EQ(line->kind, entry.kind) << entry.path;
}

TEST_P(SoundFile, DecodesToItsIntendedLength)
{
    const InventoryEntry& entry = GetParam();
    const ManifestLine* line = intended(entry.path);
    ASSERT_NE(line, nullptr) << entry.path;
    ASSERT_TRUE(_format == AUDIO_F32SYS || _format == AUDIO_S16SYS) << "device format " << _format;
    const std::vector<float> pcm = decode(entry.path);
    ASSERT_FALSE(pcm.empty()) << entry.path;

    // Encoder delay and padding must be gone: a loop that kept them would stutter.
    const double expected = static_cast<double>(line->samples) * _rate / line->rate;
    EXPECT_NEAR(static_cast<double>(pcm.size()), expected, 2.0) << entry.path;

    float peak = 0.0f;
    for (float x : pcm)
        peak = std::max(peak, std::fabs(x));
    EXPECT_GT(peak, 0.2f) << entry.path << " is nearly silent";
    EXPECT_LT(peak, 0.98f) << entry.path << " clips";

    const double seconds = static_cast<double>(pcm.size()) / _rate;
    if (std::string(entry.kind) == "effect") {
        // A one-shot is short and neither starts nor stops on a step.
        EXPECT_LT(seconds, 2.5) << entry.path;
        EXPECT_LT(std::fabs(pcm.front()), 0.02f) << entry.path;
        EXPECT_LT(std::fabs(pcm.back()), 0.02f) << entry.path;
    } else {
        EXPECT_GE(seconds, 2.0) << entry.path << " is too short to loop as music";
    }
}

using MusicFile = SoundFile;

TEST_P(MusicFile, LoopsWithoutClick)
{
    const InventoryEntry& entry = GetParam();
    std::unique_ptr<Mix_Music, MusicDeleter> music(Mix_LoadMUS(resourcePath(entry.path).c_str()));
    ASSERT_TRUE(music) << entry.path << ": " << Mix_GetError();
    const ManifestLine* line = intended(entry.path);
    ASSERT_NE(line, nullptr);
    EXPECT_NEAR(Mix_MusicDuration(music.get()), static_cast<double>(line->samples) / line->rate, 0.01) << entry.path;

    const std::vector<float> pcm = decode(entry.path);
    const Seam seam = measureSeam(pcm);
    EXPECT_TRUE(loopsWithoutClick(pcm)) << entry.path << ": the seam steps by " << seam.step
                                        << ", the sound around it by at most " << seam.nearbyStep;
}

std::string testName(const ::testing::TestParamInfo<InventoryEntry>& info)
{
    std::string name = fs::path(info.param.path).stem().string();
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

std::vector<InventoryEntry> musicOnly()
{
    std::vector<InventoryEntry> music;
    for (const InventoryEntry& entry : kInventory) {
        if (std::string(entry.kind) == "music")
            music.push_back(entry);
    }
    return music;
}

INSTANTIATE_TEST_SUITE_P(Inventory, SoundFile, ::testing::ValuesIn(kInventory), testName);
INSTANTIATE_TEST_SUITE_P(Inventory, MusicFile, ::testing::ValuesIn(musicOnly()), testName);

// The seam check itself must tell a smooth loop from a cut one.
TEST(LoopSeam, TellsASmoothLoopFromACutOne)
{
    struct Case {
        const char* name;
        double cycles;  // sine cycles in the loop; a fraction leaves the wave cut
        bool smooth;
    };
    const Case cases[] = {
        {"whole cycles", 50.0, true}, {"cut mid-wave", 50.4, false}, {"cut near a peak", 49.75, false}};
    constexpr double kPi = 3.14159265358979323846;
    for (const Case& c : cases) {
        std::vector<float> loop(44100);
        for (std::size_t i = 0; i < loop.size(); ++i) {
            loop[i] = static_cast<float>(0.5 * std::sin(2.0 * kPi * c.cycles * i / loop.size()));
        }
        EXPECT_EQ(loopsWithoutClick(loop), c.smooth) << c.name;
    }
}

}  // namespace
