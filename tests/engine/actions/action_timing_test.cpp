// When actions act, counted in whole frames of a fixed step.
#include <functional>
#include <string>
#include <vector>

#include "tests/support/HeadlessEngine.h"

USING_NS_CC;
using zgtest::HeadlessEngine;

namespace {

/** Collects "label@frame" marks from callbacks. */
struct Marks {
    int frame = 0;
    std::vector<std::string> list;
    CallFunc* mark(const std::string& label)
    {
        return CallFunc::create([this, label]() { list.push_back(label + "@" + std::to_string(frame)); });
    }
};

struct TimingCase {
    const char* name;
    double dt;
    int frames;
    std::function<Action*(Marks&)> make;
    std::vector<std::string> expected;
};

void PrintTo(const TimingCase& c, std::ostream* os)
{
    *os << c.name;
}

class ActionTiming : public ::testing::TestWithParam<TimingCase>
{};

TEST_P(ActionTiming, MarksLandOnTheExpectedFrames)
{
    const TimingCase& c = GetParam();
    HeadlessEngine engine("phone", ResolutionPolicy::FIXED_WIDTH, 640, 960, c.dt);
    Scene* scene = Scene::create();
    engine.runScene(scene);
    Node* node = Node::create();
    scene->addChild(node);
    Marks marks;
    node->runAction(c.make(marks));
    for (marks.frame = 1; marks.frame <= c.frames; ++marks.frame)
        engine.step();
    EXPECT_EQ(marks.list, c.expected);
}

const TimingCase kTimingCases[] = {
    // The first step counts no time: 0.25 s at 1/64 s a frame ends on frame 17, not 16.
    {"DelayThenCall",
     1.0 / 64,
     20,
     [](Marks& m) { return Sequence::create(DelayTime::create(0.25f), m.mark("call"), nullptr); },
     {"call@17"}},
    // A zero duration acts on the second step.
    {"ZeroMoveThenCall",
     1.0 / 60,
     4,
     [](Marks& m) { return Sequence::create(MoveTo::create(0, Vec2(5, 5)), m.mark("call"), nullptr); },
     {"call@2"}},
    {"InstantCallAtOnce", 1.0 / 60, 3, [](Marks& m) { return m.mark("call"); }, {"call@1"}},
    // One huge step crosses everything; no call is skipped and the order holds.
    {"LargeStepKeepsEveryCall",
     5.0,
     2,
     [](Marks& m) {
         return Sequence::create(DelayTime::create(0.1f), m.mark("a"), DelayTime::create(0.1f), m.mark("b"),
                                 MoveBy::create(0.1f, Vec2(1, 0)), m.mark("c"), nullptr);
     },
     {"a@2", "b@2", "c@2"}},
    // A run that ends exactly on a frame closes on the next one, but the whole repeat lasts
    // exactly 3 x 0.1 s and the last run is never played twice.
    {"RepeatIsExact",
     0.05,
     40,
     [](Marks& m) { return Repeat::create(Sequence::create(DelayTime::create(0.1f), m.mark("r"), nullptr), 3); },
     {"r@4", "r@6", "r@7"}},
    {"RepeatOfInstant", 1.0 / 60, 5, [](Marks& m) { return Repeat::create(m.mark("r"), 3); }, {"r@2", "r@2", "r@2"}},
    // The 0.05 s past the first end counts toward the second run.
    {"RepeatForeverCarriesOvershoot",
     0.1,
     6,
     [](Marks& m) { return RepeatForever::create(Sequence::create(DelayTime::create(0.25f), m.mark("f"), nullptr)); },
     {"f@4", "f@6"}},
    {"SpawnRunsSideBySide",
     0.1,
     8,
     [](Marks& m) {
         return Spawn::create(Sequence::create(DelayTime::create(0.2f), m.mark("short"), nullptr),
                              Sequence::create(DelayTime::create(0.4f), m.mark("long"), nullptr), nullptr);
     },
     {"short@3", "long@5"}},
};

INSTANTIATE_TEST_SUITE_P(Table, ActionTiming, ::testing::ValuesIn(kTimingCases),
                         [](const ::testing::TestParamInfo<TimingCase>& info) { return std::string(info.param.name); });

}  // namespace
