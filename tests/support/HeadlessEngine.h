#pragma once
// Test fixtures for anything built on the engine: a headless Director driven
// one whole frame at a time with a fixed step, a scripted finger, pixel
// read-back of the last frame (drawn when first read), and throw-away picture
// folders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/cocos2d.h"

namespace zgtest {

/**
 * Sets up the Director with a headless view for the given profile and design
 * resolution, and tears everything down (scenes, actions, schedules,
 * listeners, textures, wall clock) when it goes. A window size draws the
 * profile's frame letterboxed into an output of that size, as a resized
 * window shows it; by default the output is the frame.
 */
class HeadlessEngine
{
public:
    explicit HeadlessEngine(const std::string& profile = "phone",
                            cocos2d::ResolutionPolicy policy = cocos2d::ResolutionPolicy::FIXED_WIDTH,
                            float designWidth = 640, float designHeight = 960, double interval = 1.0 / 60,
                            const cocos2d::Size& windowSize = cocos2d::Size::ZERO);
    ~HeadlessEngine();
    HeadlessEngine(const HeadlessEngine&) = delete;
    HeadlessEngine& operator=(const HeadlessEngine&) = delete;

    /** runWithScene, then one frame so the scene is entered (onEnter and onEnterTransitionDidFinish). */
    void runScene(cocos2d::Scene* scene);
    /** Whole frames of the fixed step: actions, updates, timers, scene change, pool (drawn when read). */
    void step(int frames = 1);
    /** As many frames as the time needs, rounded up. */
    void stepSeconds(double seconds);
    float dt() const { return _dt; }

    // One finger, in design points with the origin bottom-left.
    void touchBegan(float x, float y);
    void touchMoved(float x, float y);
    void touchEnded(float x, float y);
    void touchCancelled(float x, float y);
    /** Began, one frame, ended. */
    void tap(float x, float y);

    /** The colour of the last frame under a design point. */
    cocos2d::Color4B pixelAt(float x, float y) const;
    /** The last frame, RGBA rows top first. */
    std::vector<uint8_t> framePixels(int& width, int& height) const;

    /** Plays a replay script (the format of --script) over frames; fails the test on a bad script. */
    void playScript(const std::string& text);

private:
    float _dt;
};

/** A throw-away resource root with an "hd" folder, searched while it lives. */
class TempResources
{
public:
    TempResources();
    ~TempResources();
    TempResources(const TempResources&) = delete;
    TempResources& operator=(const TempResources&) = delete;

    /** Writes a one-colour PNG picture at hd/<name>. */
    void addPicture(const std::string& name, int width, int height, const cocos2d::Color4B& color);
    /** Writes a text file at hd/<name>. */
    void addFile(const std::string& name, const std::string& content);
    const std::string& root() const { return _root; }

private:
    std::string _root;
    std::string _previousRoot;
    std::vector<std::string> _previousPaths;
};

/** Fixture base for engine-level tests. */
class EngineTest : public ::testing::Test
{
protected:
    HeadlessEngine engine;
};

}  // namespace zgtest
