#pragma once

#include "engine/cocos-ext.h"
#include "engine/cocos2d.h"

#include <functional>
#include <string>
#include <vector>

class CustomLabel;
class GameData;
class Tower;

/**
 * The screen that plays once a tower has been cleared: the view scrolls to the
 * top, the hero walks in and turns; on a first clear the naming dialogue runs
 * a tap per line and the clear decorations drop in; then the result panel with
 * the run's statistics and the next button, which saves the progress and goes
 * to the tower selection (after the last tower, through the ending).
 */
class ClearNode : public cocos2d::Node
{
public:
    static ClearNode* create(Tower* tower, cocos2d::extension::ScrollView* scrollView, float topY);
    ~ClearNode() override;

    void start();
    /** A tap forwarded by the play scene while a line waits; never claims the touch. */
    bool onTap(cocos2d::Touch* touch);
    void onNextButton(cocos2d::Ref* sender);
    void onScreenshotButton(cocos2d::Ref* sender);
    /** Draws the play scene layer into a picture saved as fileName (".png" or ".jpg") in the next frame. */
    void captureScreen(const std::string& fileName);
    /** Hands the latest screenshot, the share text and the link to the sharing service and posts to Twitter. */
    void onScreenshotSaved(cocos2d::RenderTexture* texture, const std::string& fullPath);

    void heroWalkIn();
    void heroFaceFront();
    void story();
    void showResult();
    void showAdBanner();
    void startEnding();
    void startFinalTalk();
    void showNextFinalLine();

    bool busy = false;
    bool finalMode = false;
    int screenshotCount = 0;
    int lineIndex = 0;
    int finalLineIndex = 0;
    GameData* gameData = nullptr;
    Tower* tower = nullptr;
    /** The cleared tower's index, kept for a screenshot saved after the scene, and its tower, have gone. */
    int clearedTowerIndex = 0;
    cocos2d::extension::ScrollView* scrollView = nullptr;
    cocos2d::Sprite* heroSprite = nullptr;
    cocos2d::Animation* walkAnimation = nullptr;
    cocos2d::Sprite* heroBubble = nullptr;
    CustomLabel* heroTalkLabel = nullptr;
    cocos2d::Sprite* godSprite = nullptr;
    cocos2d::Sprite* godTalkWindow = nullptr;
    cocos2d::Sprite* talkStrip = nullptr;
    CustomLabel* godTalkLabel = nullptr;
    CustomLabel* narrationLabel = nullptr;
    cocos2d::Sprite* resultBackdrop = nullptr;
    cocos2d::Sprite* clearTitle = nullptr;
    cocos2d::Sprite* scoreFrame = nullptr;
    cocos2d::Label* coinCaption = nullptr;
    cocos2d::Label* coinValue = nullptr;
    cocos2d::Label* timeCaption = nullptr;
    cocos2d::Label* timeValue = nullptr;
    cocos2d::Label* floorCaption = nullptr;
    cocos2d::Label* floorValue = nullptr;
    cocos2d::Label* bossCaption = nullptr;
    cocos2d::Label* bossValue = nullptr;
    cocos2d::Label* finalStoryLabel = nullptr;
    cocos2d::MenuItemImage* screenshotButton = nullptr;
    cocos2d::MenuItemImage* nextButton = nullptr;
    cocos2d::Sprite* screenshotBadge = nullptr;
    std::vector<int> speakers;
    std::vector<std::string> lines;
    int lineCount = 0;

private:
    ClearNode() = default;
    bool init(Tower* tower, cocos2d::extension::ScrollView* scrollView, float topY);
    void buildTalk(float topY);
    void buildResult(float topY);
    void loadDialogue();
    void hideTalk();
    /** Runs step after the given seconds, on this node. */
    void after(float seconds, const std::function<void()>& step);
    void moveWithView(float seconds, float dy);
};
