#pragma once

#include "engine/cocos-ext.h"
#include "engine/cocos2d.h"
#include "game/app/HeadlessGame.h"
#include "game/state/GameData.h"
#include "game/support/Random.h"
#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

class Army;
class Floor;
class InfoBar;
class Monster;
class Tower;

/** Random draws from a script; once it runs out every draw gives the fallback. */
class ScriptedRandom
{
public:
    explicit ScriptedRandom(int fallback, std::deque<int> script = {})
        : _script(std::move(script)), _fallback(fallback), _scope([this] { return next(); })
    {}
    void push(std::initializer_list<int> draws) { _script.insert(_script.end(), draws); }
    int drawsTaken() const { return _taken; }

private:
    int next()
    {
        ++_taken;
        if (_script.empty())
            return _fallback;
        const int draw = _script.front();
        _script.pop_front();
        return draw;
    }
    std::deque<int> _script;
    int _fallback;
    int _taken = 0;
    ScopedRandomSource _scope;
};

/**
 * The headless game (a fresh store and game state, a still clock, the seeded
 * random sequence), a running headless scene and a fixed frame step.
 * Every frame runs the engine's actions first and then the world's update, in the
 * order the play scene gives them.
 */
class WorldTest : public ::testing::Test
{
protected:
    static constexpr float dt = 1.0f / 60;

    void SetUp() override;
    void TearDown() override;

    GameData& data();
    /** Builds the tower of data().currTower in a scroll view of the running scene; its update runs every frame. */
    Tower* buildTower();
    /** Drops the tower (as leaving the play scene does). */
    void dropTower();
    /** A floor of its own in the running scene, updated every frame (for monster tests). */
    Floor* buildFloor(int floorNumber);
    /** Runs whole frames; the optional check runs after each one with the frame's number (from 1). */
    void frames(int count, const std::function<void(int)>& afterFrame = nullptr);
    /** Runs frames until the condition holds, at most limit; returns the frames run, or -1. */
    int framesUntil(const std::function<bool()>& condition, int limit = 6000);

    /** The middle of a floor's room, in tower coordinates. */
    cocos2d::Vec2 floorPoint(int floorNumber) const;
    void touchBegan(const cocos2d::Vec2& towerPoint);
    void touchEnded(const cocos2d::Vec2& towerPoint);
    void touchCancelled(const cocos2d::Vec2& towerPoint);
    void tap(const cocos2d::Vec2& towerPoint);

    /** Reads a saved int back through the store, as a later launch would. */
    static int savedInt(const std::string& key, int missing = -12345);

    zgtest::HeadlessEngine engine;
    cocos2d::Scene* scene = nullptr;
    cocos2d::extension::ScrollView* view = nullptr;
    Tower* tower = nullptr;
    Floor* floor = nullptr;
    InfoBar* infoBar = nullptr;

private:
    cocos2d::Touch* touchAt(const cocos2d::Vec2& towerPoint);
    std::unique_ptr<HeadlessGame> _game;
    cocos2d::Touch* _touch = nullptr;
};
