#pragma once

#include "engine/cocos-ext.h"
#include "engine/cocos2d.h"

#include <array>
#include <string>

class AdvertisementManager;
class ClearNode;
class GameData;
class InfoBar;
class InventoryContent;
class MovieAdsDialog;
class PartyContent;
class ShopContent;
class StatusNode;
class Tower;

/**
 * The screen on which the game is played: the tower in its scroll view between
 * the header (floors, coins, heroes out, summon buttons) and the footer (party,
 * magic and status buttons with their panels), plus the item list, the
 * offline-coin dialog, the rewarded-video offer and button, the message bar and
 * the summon cut-ins. Its frame update drives the tower, the timers and the
 * autosave; its one touch listener routes every touch.
 */
class GameScene : public cocos2d::Layer, public cocos2d::extension::ScrollViewDelegate
{
public:
    static constexpr int summonCount = 5;
    // The y of a closed panel (parked below the screen) and of an open one.
    static constexpr float panelClosedY = -470;
    /** The height of the band over the screen's foot, where a raised footer's frame closes. */
    static constexpr float footerBandHeight = 100;
    /** The points of the footer picture's frame that close it, bottom edge and corners, above the band. */
    static constexpr float frameFootHeight = 32;
    static constexpr float floorHeight = 187;

    /**
     * Puts the footer's indigo behind the frame foot of a panel that rises from
     * the footer and stands, raised, at y 0: the closed footer's frame stands
     * above the band behind that foot, and where the screen shows the picture's
     * full width (the tablet) its gold side border would show outside the
     * foot's rounded corners. With the backing, they round into the band's colour.
     */
    static void backFrameFoot(cocos2d::Node* panel, float pictureWidth);

    static cocos2d::Scene* createScene();
    static GameScene* create();

    ~GameScene() override;
    void onEnterTransitionDidFinish() override;
    void update(float dt) override;
    bool init() override;
    bool onTouchBegan(cocos2d::Touch* touch, cocos2d::Event* event);
    void onTouchMoved(cocos2d::Touch* touch, cocos2d::Event* event);
    void onTouchEnded(cocos2d::Touch* touch, cocos2d::Event* event);
    /** A cancelled touch (focus lost) ends holds and drags like a release. */
    void onTouchCancelled(cocos2d::Touch* touch, cocos2d::Event* event);
    void onKeyReleased(cocos2d::EventKeyboard::KeyCode keyCode, cocos2d::Event* event) override;
    void scrollViewDidScroll(cocos2d::extension::ScrollView* view) override;
    void scrollViewDidZoom(cocos2d::extension::ScrollView* view) override;

    /** The master switch: touch listener, menus and scroll views together. */
    void setInputEnabled(bool on);

    // The contents of the party, magic and item lists are built the first time
    // they are needed (their panel opens), not with the scene: until then
    // partyContent, shopContent and inventoryContent are null, in empty scroll
    // views. These build the content on their first call.
    PartyContent* partyList();
    ShopContent* magicList();
    InventoryContent* itemList();

    // Header refresh and the rewarded-video button.
    void updateHeader();
    void showMovieButton();
    void hideMovieButton(bool animated);
    void bounceMovieButton();

    // Buttons and their action callbacks.
    void onMenuButton(cocos2d::Ref* sender);
    void onItemListClose(cocos2d::Ref* sender);
    void onPartyButton(cocos2d::Ref* sender);
    void onMagicButton(cocos2d::Ref* sender);
    void onStatusButton(cocos2d::Ref* sender);
    void onCloseButton(cocos2d::Ref* sender);
    void onSummonButton(cocos2d::Ref* sender, int index);
    void onGainDialogOk(cocos2d::Ref* sender);
    void onPanelHidden();
    void showCloseButton();
    void activateSummon(int index);
    void showGainDialog();

    // Tutorial.
    void initTutorial();
    void nextTutorialStep();
    void showTutorialMessage(const std::string& text, bool autoHide, float delay, float hold, float handMove,
                             float handX, float handY);
    void hideTutorialMessage(float duration);
    void animateTutorialHand();

    AdvertisementManager* advertisementManager = nullptr;
    GameData* gameData = nullptr;
    std::string coinDigitPrefix;
    bool clearStarted = false;
    cocos2d::EventListenerTouchOneByOne* touchListener = nullptr;
    float autosaveTimer = 0;
    float playTimeFraction = 0;
    Tower* tower = nullptr;
    cocos2d::extension::ScrollView* towerScrollView = nullptr;
    ClearNode* clearNode = nullptr;
    cocos2d::Node* headerNode = nullptr;
    cocos2d::Menu* headerMenu = nullptr;
    cocos2d::MenuItemImage* menuButton = nullptr;
    cocos2d::MenuItemImage* summonButtons[summonCount] = {};
    cocos2d::Sprite* summonLockSprites[summonCount] = {};
    cocos2d::Sprite* summonActiveSprites[summonCount] = {};
    cocos2d::LabelAtlas* summonTimerLabels[summonCount] = {};
    cocos2d::LabelAtlas* towerFloorsLabel = nullptr;
    cocos2d::LabelAtlas* topFloorLabel = nullptr;
    cocos2d::LabelAtlas* coinDigitLabels[2] = {};
    cocos2d::Sprite* coinUnitSprites[2] = {};
    cocos2d::Sprite* coinSuffixSprite = nullptr;
    cocos2d::LabelAtlas* heroCountLabel = nullptr;
    cocos2d::LabelAtlas* heroCapLabel = nullptr;
    cocos2d::Sprite* heroSlashSprite = nullptr;
    cocos2d::Sprite* summonCutIns[summonCount] = {};
    cocos2d::Node* footerNode = nullptr;
    cocos2d::Menu* partyButtonMenu = nullptr;
    cocos2d::Menu* magicButtonMenu = nullptr;
    cocos2d::Menu* statusButtonMenu = nullptr;
    cocos2d::Menu* closeButtonMenu = nullptr;
    cocos2d::MenuItemImage* closeButton = nullptr;
    cocos2d::Layer* partyPanel = nullptr;
    cocos2d::MenuItemImage* partyButton = nullptr;
    PartyContent* partyContent = nullptr;
    cocos2d::extension::ScrollView* partyScrollView = nullptr;
    cocos2d::Node* magicPanel = nullptr;
    cocos2d::MenuItemImage* magicButton = nullptr;
    ShopContent* shopContent = nullptr;
    cocos2d::extension::ScrollView* magicScrollView = nullptr;
    cocos2d::MenuItemImage* statusButton = nullptr;
    cocos2d::Sprite* statusButtonLit = nullptr;
    StatusNode* statusNode = nullptr;
    cocos2d::Layer* itemPanel = nullptr;
    InventoryContent* inventoryContent = nullptr;
    cocos2d::extension::ScrollView* itemScrollView = nullptr;
    cocos2d::Node* tutorialPanel = nullptr;
    cocos2d::Label* tutorialCaption = nullptr;
    cocos2d::Sprite* tutorialHand = nullptr;
    cocos2d::Animation* handClickAnimation = nullptr;
    bool movieButtonShown = false;
    float movieButtonTimer = 0;
    cocos2d::Sprite* movieButton = nullptr;
    cocos2d::Animation* movieButtonAnimation = nullptr;
    MovieAdsDialog* movieAdsDialog = nullptr;
    cocos2d::Node* gainDialog = nullptr;
    cocos2d::LabelAtlas* gainDigitLabels[2] = {};
    cocos2d::Sprite* gainUnitSprites[2] = {};
    cocos2d::Sprite* gainSuffixSprite = nullptr;
    cocos2d::Sprite* gainTitle = nullptr;
    InfoBar* infoBar = nullptr;

    // What the header shows, so that a frame sets a text or a picture only when
    // its value has changed; the first frame sets them all.
    struct HeaderShown {
        int summonSeconds[summonCount] = {-2, -2, -2, -2, -2};
        int topFloor = -1;
        int heroCap = -1;
        int heroCount = -1;
        // The coins' top limb index and the two limbs shown.
        std::array<int64_t, 3> coinParts = {-1, -1, -1};
    };
    HeaderShown headerShown;

protected:
    GameScene() = default;

private:
    void createHeader();
    void createItemPanel();
    void createItemContent();
    void createFooter();
    void createPartyPanel();
    void createPartyContent();
    void createMagicPanel();
    void createMagicContent();
    void createGainDialog();
    void createTower();

    // Steps of the frame update.
    void placeWebViewAds();
    void checkTutorialWaits();
    void updateClearBranch();
    void updateSummonTimers(float dt);
    void addPlayTime(float dt);
    void autosave(float dt);
    void updateOpenPanels(float dt);

    void slidePanelsAway(float duration);
    void closeStatusPanel();
    /** Ends every hold and drag of a finished touch (released or cancelled). */
    void finishTouch(cocos2d::Touch* touch);

    // The entry transition has finished: the floor ad may show from now on.
    bool entryFinished = false;
    // Whether the lists' buttons take taps, for contents built later.
    bool listMenusEnabled = false;
};
