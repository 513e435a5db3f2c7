// A text-heavy frame: 200 labels, a tenth of them changing their text every
// frame, against the same scene whose texts stay as first drawn. Both run
// side by side in one process; the ratio of their frame times is printed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/BenchRuns.h"
#include "engine/cocos2d.h"
#include "game/support/GameFont.h"

namespace {

USING_NS_CC;

const int kLabels = 200;
const int kChangingEvery = 10;  // one label in ten gets a new text each frame

class TextScene
{
public:
    TextScene()
    {
        Director* director = Director::getInstance();
        director->reset();
        GLView* view = GLView::createHeadless(640, 960);
        director->setOpenGLView(view);
        view->setDesignResolutionSize(640, 960, ResolutionPolicy::FIXED_WIDTH);
        Scene* scene = Scene::create();
        for (int i = 0; i < kLabels; ++i) {
            Label* label = Label::createWithTTF(text(i, 0), kGameFont, 20);
            label->setPosition(
                Vec2(70.0f + 125.0f * static_cast<float>(i % 5), 20.0f + 24.0f * static_cast<float>(i / 5)));
            scene->addChild(label);
            _labels.push_back(label);
        }
        director->runWithScene(scene);
        director->drawScene(1.0f / 60.0f);
    }

    ~TextScene() { Director::getInstance()->reset(); }

    void frame(bool changing)
    {
        ++_frame;
        if (changing) {
            for (int i = 0; i < kLabels; i += kChangingEvery)
                _labels[static_cast<size_t>(i)]->setString(text(i, _frame));
        }
        Director::getInstance()->drawScene(1.0f / 60.0f);
    }

private:
    static std::string text(int label, int frame)
    {
        return StringUtils::format("攻击力 %d层 %dG", label, frame * 7 + label);
    }

    std::vector<Label*> _labels;
    int _frame = 0;
};

void BM_TextFrame(benchmark::State& state)
{
    const bool changing = state.range(0) != 0;
    TextScene scene;
    for (auto _ : state)
        scene.frame(changing);
    state.SetLabel(changing ? "changing" : "pre-rendered");
}
BENCHMARK(BM_TextFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Apply(minAndMedian);

// Prints the two runs as usual, then how much the changing texts cost.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration)
                _perFrame[run.report_label].push_back(run.GetAdjustedRealTime());
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const MinAndMedian changing = minAndMedianOf(_perFrame["changing"]);
        const MinAndMedian fixed = minAndMedianOf(_perFrame["pre-rendered"]);
        if (fixed.min > 0)
            std::printf("text-heavy frame: changing / pre-rendered = %.2fx min, %.2fx median (goal under 1.5x)\n",
                        changing.min / fixed.min, changing.median / fixed.median);
    }

private:
    std::map<std::string, std::vector<double>> _perFrame;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
