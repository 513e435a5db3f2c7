/*
 * Builds and fills the two record boards. create runs Node::init and then setup, which only
 * fetches the game data and hides the node. buildBoards runs once, on the first show or refresh.
 * It adds the two board pictures with their titles and a caption and value label per line, storing
 * each value label in its member through a member pointer. refresh compares each game value with
 * the one last written into shown and sets a label's text only when changes reports a difference,
 * so unchanged values cost no formatting.
 */
#include "game/ui/StatusNode.h"

#include "game/app/AppDelegate.h"
#include "game/state/GameData.h"
#include "game/state/ShownTexts.h"
#include "game/support/PlayTimeText.h"
#include "game/support/ScreenMetrics.h"
#include "game/support/ShownValue.h"
#include "game/ui/PanelText.h"

USING_NS_CC;

namespace {

const char* const towerBoardPicture = "Game/bg_status_00.png";
const char* const totalBoardPicture = "Game/bg_status_01.png";
const Color3B coinColor(255, 127, 0);
constexpr float captionPitch = 30.0f;
constexpr float valueOffset = 380.0f;

// One board line: its caption, the StatusNode member that receives its value label, and whether
// the value is drawn in the coin colour.
struct StatusLine {
    const char* caption;
    Label* StatusNode::*value;
    bool coins;
};

Sprite* addBoard(Node* parent, const char* picture, const Vec2& position, const std::string& title, float titleY)
{
    Sprite* board = Sprite::create(picture);
    board->setPosition(position);
    parent->addChild(board, zOrderBackground);
    addPanelLabel(parent, title, panelTextSize, Vec2(0.5f, 0.5f), position + Vec2(0, titleY), zOrderUI);
    return board;
}

// A coin value as the huge number's unit text followed by " G".
std::string coinText(const HugeNumber& coins)
{
    return StringUtils::format("%s G", coins.toStringWithUnits(2).c_str());
}

}  // namespace

std::string statusTowerName(int tower)
{
    // Any index below 0 or at towerCount and above gives an empty name instead of reading outside
    // towerNames.
    return tower >= 0 && tower < towerCount ? towerNames[tower] : std::string();
}

StatusNode* StatusNode::create()
{
    // The nothrow new may give null. If Node::init or setup fails, the node is deleted and null is
    // returned.
    auto* node = new (std::nothrow) StatusNode();
    if (node && node->Node::init() && node->setup()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

void StatusNode::preparePictures()
{
    for (const char* picture : {towerBoardPicture, totalBoardPicture})
        Director::getInstance()->getTextureCache()->prepareImage(picture);
}

bool StatusNode::setup()
{
    gameData = AppDelegate::getInstance()->gameData;
    // Only hidden here; every label pointer stays null until buildBoards runs.
    hide();
    return true;
}

void StatusNode::show()
{
    buildBoards();
    setVisible(true);
}

void StatusNode::buildBoards()
{
    // The guard lets both show and refresh call this, while the boards are added only once. The
    // tower board's title reads currTower only at this first build.
    if (built)
        return;
    built = true;
    const Vec2 towerBoard = screenCenter + Vec2(0, 70);
    const Vec2 totalBoard = screenCenter + Vec2(0, -130);
    addBoard(this, towerBoardPicture, towerBoard, statusTowerName(gameData->currTower), 40);
    addBoard(this, totalBoardPicture, totalBoard, statusTotalsTitle, 80);

    const StatusLine towerLines[] = {
        {statusTowerCaptions[0], &StatusNode::towerCoinLabel, true},
        {statusTowerCaptions[1], &StatusNode::towerTimeLabel, false},
        {statusTowerCaptions[2], &StatusNode::floorLabel, false},
    };
    const StatusLine totalLines[] = {
        {statusTotalCaptions[0], &StatusNode::totalCoinLabel, true},
        {statusTotalCaptions[1], &StatusNode::totalTimeLabel, false},
        {statusTotalCaptions[2], &StatusNode::heroCountLabel, false},
        {statusTotalCaptions[3], &StatusNode::bestFloorLabel, false},
        {statusTotalCaptions[4], &StatusNode::clearedTowersLabel, false},
    };
    // Captions are anchored on their left at the caption point and values on their right,
    // valueOffset to its right, each line captionPitch lower. For example, the tower board's lines
    // sit at y +80, +50 and +20 from the screen centre, with captions starting at x -190 and
    // values ending at x +190.
    auto addLines = [this](const StatusLine* lines, int count, Vec2 caption) {
        for (int i = 0; i < count; ++i, caption.y -= captionPitch) {
            addPanelLabel(this, lines[i].caption, panelTextSize, Vec2(0, 0.5f), caption, zOrderUI);
            // Stores the new value label in the member this line names, which is how refresh later
            // finds it.
            this->*lines[i].value =
                addPanelLabel(this, "", panelTextSize, Vec2(1, 0.5f), caption + Vec2(valueOffset, 0), zOrderUI,
                              lines[i].coins ? coinColor : Color3B::WHITE);
        }
    };
    addLines(towerLines, 3, towerBoard + Vec2(-190, 10));
    addLines(totalLines, 5, totalBoard + Vec2(-190, 40));
}

void StatusNode::refresh()
{
    // Builds first, so refresh is safe even when it comes before any show.
    buildBoards();
    const GameData& game = *gameData;
    if (changes(shown.floor, game.currTopFloor))
        floorLabel->setString(StringUtils::format(floorCountFormat, game.currTopFloor));
    if (changes(shown.towerCoin, game.towerTotalCoin))
        towerCoinLabel->setString(coinText(game.towerTotalCoin));
    if (changes(shown.towerTime, game.towerTotalPlayTime))
        towerTimeLabel->setString(playTimeText(game.towerTotalPlayTime));
    if (changes(shown.totalCoin, game.allRdTotalCoin))
        totalCoinLabel->setString(coinText(game.allRdTotalCoin));
    if (changes(shown.totalTime, game.allRdTotalPlayTime))
        totalTimeLabel->setString(playTimeText(game.allRdTotalPlayTime));
    if (changes(shown.heroCount, game.totalSummonHero))
        heroCountLabel->setString(StringUtils::format("%lld", static_cast<long long>(game.totalSummonHero)));
    // Keyed on the tower and floor together, so a change in either rewrites the line.
    if (changes(shown.bestFloor, std::make_pair(game.allRdTopTower, game.allRdTopTowerFloor)))
        bestFloorLabel->setString(statusTowerName(game.allRdTopTower) + " " +
                                  StringUtils::format(floorCountFormat, game.allRdTopTowerFloor));
    if (changes(shown.clearedTowers, game.totalClearTower))
        clearedTowersLabel->setString(StringUtils::format("%d", game.totalClearTower));
}
