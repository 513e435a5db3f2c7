#pragma once

#include "engine/cocos2d.h"
#include "game/state/GameData.h"
#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class GameScene;
class HeadlessGame;

/**
 * The headless engine on a device profile, the headless game (a fresh store and
 * game state, a still clock, the seeded random sequence), and
 * the play scene entered as the first scene. The game state can be prepared
 * between SetUp and enter().
 */
class SceneTest : public ::testing::Test
{
protected:
    SceneTest();
    ~SceneTest() override;
    void SetUp() override;
    void TearDown() override;
    /** The device profile the engine runs; "phone" unless a test says otherwise. */
    virtual std::string profile() const { return "phone"; }
    /** The output the frame is drawn into, letterboxed, as a window of that size shows it; zero for the frame's own. */
    virtual cocos2d::Size windowSize() const { return cocos2d::Size::ZERO; }
    /** The fixed frame step in seconds. */
    virtual double frameStep() const { return 1.0 / 60; }

    GameData& data();
    /** A player past the opening and the tutorial. */
    void skipTutorial();
    /** Builds the play scene and runs it as the first scene (entered at once, one frame run). */
    GameScene* enter();
    void frames(int count);
    void seconds(double count);

    /** Calls the scene's touch handlers directly, as the listener would; returns whether it claimed. */
    bool began(const cocos2d::Vec2& point);
    void ended(const cocos2d::Vec2& point);
    void cancelled(const cocos2d::Vec2& point);
    /** Began and ended through the engine's touch dispatch, one frame apart, then one more frame. */
    void tap(const cocos2d::Vec2& point);

    /** The middle of a floor's room in scene points, with the tower view unscrolled. */
    cocos2d::Vec2 floorPoint(int floorNumber) const;
    /** The world position of a node's anchor. */
    static cocos2d::Vec2 worldOf(const cocos2d::Node* node);
    /** The picture a sprite shows is the named one. */
    static bool shows(const cocos2d::Sprite* sprite, const std::string& file);
    static std::string savedText(const std::string& key);

    std::unique_ptr<zgtest::HeadlessEngine> engine;
    GameScene* scene = nullptr;

private:
    cocos2d::Touch* touchAt(const cocos2d::Vec2& point);
    std::unique_ptr<HeadlessGame> _game;
    cocos2d::Touch* _touch = nullptr;
};
