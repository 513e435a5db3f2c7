// Press-and-hold buying of hero levels from level 5000: ten simulated seconds
// of the party panel with the finger down, every frame timed, the press
// included in the first. Reported as shares of the 16.7 ms frame budget: the
// worst and the median frame, and the first frame of the first hold, for the
// update alone, for the update with the headless drawing and for the update
// with the window renderer's drawing (SDL's OpenGL renderer on Mesa in software,
// under an X server of the benchmark's own), side by side. The first hold of
// the first benchmark is the first press in a fresh process.
//
// Then the frame in which each of the play scene's hidden panels first opens
// and builds its list, as a share of the same budget: the update alone, with
// the headless drawing and with the window renderer's drawing. Every run is a
// fresh process (this program started again with --first-open), so that every
// run opens the panel's fonts, glyphs and pictures afresh, as a player's first
// open does. Between the frames before the open, the time is used as the
// window's loop uses it (textures made ahead); the window benchmarks also run
// without that, side by side (`_no_idle_time`). textures_made counts the
// textures the measured frame had to make itself.
#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "bench/BenchRuns.h"
#include "engine/cocos-ext.h"
#include "engine/cocos2d.h"
#include "engine/label/TrueTypeFont.h"
#include "game/state/GameCharacters.h"
#include "game/state/GameData.h"
#include "game/support/ScreenMetrics.h"
#include "game/ui/PartyContent.h"
#include "platform/desktop/ChildProgram.h"
#include "tests/support/VirtualDisplay.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

USING_NS_CC;

namespace {

constexpr float frameTime = 1.0f / 60;
constexpr double budgetMs = 1000.0 / 60;
constexpr int holdFrames = 600;
constexpr int startLevel = 5000;
// Half a second at 60 frames a second.
constexpr int settleFrames = 30;

enum class Drawing { None, Headless, Window };

// The party panel in a scene of its own, in a throw-away store.
class PartyScene
{
private:
    BenchGame _game;

public:
    explicit PartyScene(GLView* view) : _game(view)
    {
        Director* director = Director::getInstance();
        data->tuFinished = true;
        data->heroLv = startLevel;
        data->recalculate();

        auto* list = extension::ScrollView::create(Size(screenTopRight.x, 600));
        list->setDirection(extension::ScrollView::Direction::VERTICAL);
        list->setPosition(Vec2(0, 100));
        party = PartyContent::create(list);
        list->setContainer(party);
        party->layoutRows();
        list->setContentOffset(list->minContainerOffset(), false);
        Scene* scene = Scene::create();
        scene->addChild(list);
        director->runWithScene(scene);
        director->drawScene(frameTime);
    }

    // Back to level 5000 with coins for every level the hold can buy.
    void restart()
    {
        party->cancelHold();
        data->heroLv = startLevel;
        data->updateHeroStats();
        data->currCoin = HugeNumber(std::string(1, '9') + std::string(200, '0'));
        party->updateHeroInfo();
        party->update(0);
    }

    void pressHeroButton() { pressPartyButton(party, party->heroRow().levelUpSprite); }

    GameData* data = _game.data;
    PartyContent* party = nullptr;
};

// Kept until the end of main, before the X server goes away.
std::unique_ptr<PartyScene> currentScene;
bool currentSceneWindowed = false;

// The scene for the drawing asked for, null when no window opens; a change of
// view builds the game again.
PartyScene* partyScene(Drawing drawing)
{
    const bool window = drawing == Drawing::Window;
    if (currentScene && currentSceneWindowed == window)
        return currentScene.get();
    currentScene.reset();
    GLView* view = window ? GLView::createWindow("panels_bench", designWidth, designHeight) : nullptr;
    if (window && view == nullptr)
        return nullptr;
    currentScene = std::make_unique<PartyScene>(view);
    currentSceneWindowed = window;
    return currentScene.get();
}

double share(double ms)
{
    return ms / budgetMs;
}

// The renderer the window draws with, as OpenGL names it.
std::string glRendererName()
{
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned glRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(glRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "unknown";
}

// One hold of ten seconds per iteration.
void holdHeroLevels(benchmark::State& state, Drawing drawing)
{
    PartyScene* found = partyScene(drawing);
    if (found == nullptr) {
        state.SkipWithError("no window could be opened on the X server");
        return;
    }
    PartyScene& scene = *found;
    Director* director = Director::getInstance();
    std::vector<double> frames;
    double firstPress = -1;
    int bought = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.restart();
        state.ResumeTiming();
        for (int frame = 0; frame < holdFrames; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            if (frame == 0)
                scene.pressHeroButton();
            scene.party->update(frameTime);
            director->drawScene(frameTime, drawing != Drawing::None);
            const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
            frames.push_back(spent.count());
            if (firstPress < 0)
                firstPress = spent.count();
        }
        bought = scene.data->heroLv - startLevel;
    }
    std::sort(frames.begin(), frames.end());
    state.counters["worst_share"] = share(frames.back());
    state.counters["median_share"] = share(frames[frames.size() / 2]);
    state.counters["first_press_share"] = share(firstPress);
    state.counters["levels_bought"] = bought;
    state.counters["frames_over_budget"] =
        static_cast<double>(frames.end() - std::upper_bound(frames.begin(), frames.end(), budgetMs));
    if (drawing == Drawing::Window)
        state.SetLabel(glRendererName());
}

void BM_HoldHeroLevelsUpdate(benchmark::State& state)
{
    holdHeroLevels(state, Drawing::None);
}
BENCHMARK(BM_HoldHeroLevelsUpdate)->Unit(benchmark::kMillisecond)->Iterations(3)->Apply(coldMinAndMedian);

void BM_HoldHeroLevelsWithDrawing(benchmark::State& state)
{
    holdHeroLevels(state, Drawing::Headless);
}
BENCHMARK(BM_HoldHeroLevelsWithDrawing)->Unit(benchmark::kMillisecond)->Iterations(3)->Apply(coldMinAndMedian);

void BM_HoldHeroLevelsWithWindowDrawing(benchmark::State& state)
{
    holdHeroLevels(state, Drawing::Window);
}

// The footer's buttons and the header's item-list button.
using PanelButton = void (GameScene::*)(Ref*);

const std::pair<const char*, PanelButton> panelButtons[] = {{"party", &GameScene::onPartyButton},
                                                            {"magic", &GameScene::onMagicButton},
                                                            {"items", &GameScene::onMenuButton},
                                                            {"status", &GameScene::onStatusButton}};
const std::pair<const char*, Drawing> drawings[] = {
    {"update", Drawing::None}, {"headless", Drawing::Headless}, {"window", Drawing::Window}};

struct FirstOpen {
    double frameMs = -1;  // below 0: no window could be opened
    long glyphsDrawn = 0;
    long texturesMade = 0;
};

// A fresh play scene, half a second of real time after its first frame (the
// earliest a player's finger gets to a button, and time for the pictures and
// glyphs prepared ahead), then the frame that opens the panel with its button,
// timed: the button's callback, which builds the list, and the frame's update,
// with or without its drawing. A true first open only in a fresh process.
FirstOpen openPanel(PanelButton button, Drawing drawing, bool idleTimeUsed)
{
    // As the game's launch does.
    text::TrueTypeFont::prepareAhead(gameCharacters());
    Director* director = Director::getInstance();
    GLView* window = nullptr;
    if (drawing == Drawing::Window) {
        window = GLView::createWindow("panels_bench", designWidth, designHeight);
        if (window == nullptr)
            return {};
    }
    BenchGame game(window);
    game.levelTheParty();
    Scene* root = GameScene::createScene();
    auto* scene = static_cast<GameScene*>(root->getChildren().front());
    director->runWithScene(root);
    for (int frame = 0; frame < settleFrames; ++frame) {
        const auto frameStart = std::chrono::steady_clock::now();
        director->drawScene(frameTime, drawing != Drawing::None);
        // As the window's loop does between frames.
        if (idleTimeUsed)
            director->useIdleTime(frameStart + std::chrono::milliseconds(8));
        std::this_thread::sleep_until(frameStart + std::chrono::milliseconds(16));
    }
    const long glyphsBefore = text::TrueTypeFont::preparedGlyphsDrawnOnDemand();
    const long texturesBefore = Texture2D::texturesMade();
    const auto start = std::chrono::steady_clock::now();
    (scene->*button)(nullptr);
    director->drawScene(frameTime, drawing != Drawing::None);
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    FirstOpen open;
    open.frameMs = spent.count();
    open.glyphsDrawn = text::TrueTypeFont::preparedGlyphsDrawnOnDemand() - glyphsBefore;
    open.texturesMade = Texture2D::texturesMade() - texturesBefore;
    return open;
}

constexpr const char* firstOpenLine = "first open: ";

// This program started again for one first open; its line of results read
// back. The frame's time is below 0 when the run failed.
FirstOpen openInFreshProcess(const std::string& panel, const std::string& drawing, bool idleTimeUsed)
{
    // Close-on-exec, so that no other child started meanwhile holds the write
    // end open; the child gets it as its output alone.
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        return {};
    const pid_t child = startChildProgram(
        {"/proc/self/exe", "--first-open", panel, drawing, idleTimeUsed ? "idle-time" : "no-idle-time"}, out[1]);
    close(out[1]);
    std::string output;
    char buffer[4096];
    ssize_t got = 0;
    while (child > 0 && (got = read(out[0], buffer, sizeof buffer)) > 0)
        output.append(buffer, static_cast<size_t>(got));
    close(out[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        // Its errors came down the pipe with its output.
        std::fprintf(stderr, "first open of %s in a fresh process failed:\n%s", panel.c_str(), output.c_str());
        return {};
    }
    const size_t at = output.find(firstOpenLine);
    FirstOpen open;
    if (at == std::string::npos ||
        std::sscanf(output.c_str() + at + std::char_traits<char>::length(firstOpenLine),
                    "%lf ms, %ld glyphs, %ld textures", &open.frameMs, &open.glyphsDrawn, &open.texturesMade) != 3)
        return {};
    return open;
}

// Every run a first open in a process of its own.
void firstOpen(benchmark::State& state, const std::string& panel, const std::string& drawing, bool idleTimeUsed = true)
{
    // The hold benchmarks' game (and window) is not kept beside another process's;
    // they build theirs again when they run.
    currentScene.reset();
    FirstOpen open;
    for (auto _ : state) {
        open = openInFreshProcess(panel, drawing, idleTimeUsed);
        if (open.frameMs < 0) {
            state.SkipWithError("the first open's process failed");
            return;
        }
        state.SetIterationTime(open.frameMs / 1000);
    }
    state.counters["frame_share"] = share(open.frameMs);
    // Glyphs drawn ahead on the engine's threads but not ready yet, drawn in the frame instead.
    state.counters["glyphs_not_ready"] = static_cast<double>(open.glyphsDrawn);
    // Textures the frame had to make itself, of pictures or glyph pages.
    state.counters["textures_made"] = static_cast<double>(open.texturesMade);
}

// `--first-open PANEL DRAWING idle-time|no-idle-time`: one first open in this
// process, its results on one line; status 2 for arguments it cannot use.
int firstOpenHere(int argc, char** argv)
{
    if (argc != 5)
        return 2;
    const std::string panel = argv[2];
    const std::string drawing = argv[3];
    const std::string idle = argv[4];
    const auto button = std::find_if(std::begin(panelButtons), std::end(panelButtons),
                                     [&](const auto& entry) { return panel == entry.first; });
    const auto kind = std::find_if(std::begin(drawings), std::end(drawings),
                                   [&](const auto& entry) { return drawing == entry.first; });
    if (button == std::end(panelButtons) || kind == std::end(drawings) ||
        (idle != "idle-time" && idle != "no-idle-time"))
        return 2;
    const FirstOpen open = openPanel(button->second, kind->second, idle == "idle-time");
    if (open.frameMs < 0)
        return 1;
    std::printf("%s%.4f ms, %ld glyphs, %ld textures\n", firstOpenLine, open.frameMs, open.glyphsDrawn,
                open.texturesMade);
    return 0;
}

void firstOpenRuns(benchmark::internal::Benchmark* bench)
{
    bench->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime()->Apply(coldMinAndMedian);
    bench->ComputeStatistics("max", largestRun);
}

BENCHMARK_CAPTURE(firstOpen, party_update, "party", "update")->Apply(firstOpenRuns);
BENCHMARK_CAPTURE(firstOpen, party_with_drawing, "party", "headless")->Apply(firstOpenRuns);
BENCHMARK_CAPTURE(firstOpen, magic_update, "magic", "update")->Apply(firstOpenRuns);
BENCHMARK_CAPTURE(firstOpen, magic_with_drawing, "magic", "headless")->Apply(firstOpenRuns);
BENCHMARK_CAPTURE(firstOpen, items_update, "items", "update")->Apply(firstOpenRuns);
BENCHMARK_CAPTURE(firstOpen, items_with_drawing, "items", "headless")->Apply(firstOpenRuns);
BENCHMARK_CAPTURE(firstOpen, status_update, "status", "update")->Apply(firstOpenRuns);
BENCHMARK_CAPTURE(firstOpen, status_with_drawing, "status", "headless")->Apply(firstOpenRuns);

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::string(argv[1]) == "--first-open")
        return firstOpenHere(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Registered only where an X server could be started, so that the other
    // runs go on without one.
    VirtualDisplay display;
    if (display.ready()) {
        benchmark::RegisterBenchmark("BM_HoldHeroLevelsWithWindowDrawing", BM_HoldHeroLevelsWithWindowDrawing)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3)
            ->Apply(coldMinAndMedian);
        for (const auto& panel : panelButtons) {
            const std::string panelName = panel.first;
            for (const bool idleTimeUsed : {true, false}) {
                const std::string name =
                    "firstOpen/" + panelName + (idleTimeUsed ? "_with_window" : "_with_window_no_idle_time");
                benchmark::RegisterBenchmark(name.c_str(), [panelName, idleTimeUsed](benchmark::State& state) {
                    firstOpen(state, panelName, "window", idleTimeUsed);
                })->Apply(firstOpenRuns);
            }
        }
    } else {
        std::printf("BM_HoldHeroLevelsWithWindowDrawing skipped: %s\n", display.problem().c_str());
    }
    benchmark::RunSpecifiedBenchmarks();
    currentScene.reset();
    benchmark::Shutdown();
    return 0;
}
