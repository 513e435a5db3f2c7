// Building the play scene's header, footer, panels, dialog and tower view.
#include "game/scenes/GameScene.h"

#include <algorithm>

#include "game/state/GameData.h"
#include "game/state/GameTables.h"
#include "game/support/DigitLabel.h"
#include "game/support/GameFont.h"
#include "game/support/ScreenMetrics.h"
#include "game/ui/AddSprite.h"
#include "game/ui/InventoryContent.h"
#include "game/ui/PartyContent.h"
#include "game/ui/ShopContent.h"
#include "game/ui/StatusNode.h"
#include "game/world/Tower.h"

USING_NS_CC;

namespace {

// The party list's view height and the magic list's full height.
constexpr float panelViewHeight = 561;
// createMagicContent uses this as the shop's content height. With a 561-high view, the offset 561
// − 3710 = −3149 shows the list's top.
constexpr float magicListHeight = 3710;

// Builds a digit label from the atlas, with the given cell size, and attaches it to the parent at
// the given anchor, position and z.
LabelAtlas* addDigits(Node* parent, const std::string& text, const std::string& atlas, int cellWidth, int cellHeight,
                      const Vec2& anchor, const Vec2& position, int z)
{
    LabelAtlas* label = createDigitLabel(text, atlas, cellWidth, cellHeight);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    parent->addChild(label, z);
    return label;
}

// Returns the point one content width left of the node's position. With right-anchored nodes
// (anchor x = 1), the next node placed there ends where this one begins. Scale is not taken into
// account.
Vec2 leftOf(const Node* node)
{
    return node->getPosition() - Vec2(node->getContentSize().width, 0);
}

MenuItemImage* addButton(Menu* menu, const std::string& offImage, const std::string& onImage,
                         const ccMenuCallback& callback, const Vec2& position)
{
    MenuItemImage* item = MenuItemImage::create(offImage, onImage, callback);
    item->setPosition(position);
    menu->addChild(item);
    return item;
}

Menu* addMenu(Node* parent, int z)
{
    // The menu sits at the origin, so item positions are in the parent's own space.
    Menu* menu = Menu::create();
    menu->setPosition(Vec2::ZERO);
    parent->addChild(menu, z);
    return menu;
}

extension::ScrollView* makeVerticalList(const Size& viewSize, extension::ScrollViewDelegate* delegate)
{
    auto* view = extension::ScrollView::create(viewSize);
    view->setDirection(extension::ScrollView::Direction::VERTICAL);
    view->setBounceable(true);
    view->setDelegate(delegate);
    return view;
}

}  // namespace

// The summon row ends 320 right of the header's middle, but at least 6 short
// of the screen's right edge, so that the last button's rim and its timer stay
// on a screen no wider than the row (the phone's).
constexpr float summonRowRight = 320;
constexpr float summonRowEdgeGap = 6;
// A timer's five characters take 60 of the 72 points between two buttons, so
// that neighbouring timers stand clearly apart.
constexpr int summonTimerCellWidth = 12;
constexpr int summonTimerCellHeight = 18;

void GameScene::createHeader()
{
    const Vec2 center = screenCenter;
    const Vec2 top = screenTopRight;
    headerNode = Node::create();
    addChild(headerNode, zOrderUI);

    // Anchored top-centre at the screen's top edge. Every header item is placed relative to this
    // bar's position.
    Sprite* bar = addSprite(headerNode, "UI/bg_head.png", Vec2(0.5f, 1), Vec2(center.x, top.y), zOrderBackground);
    const Vec2 barPos = bar->getPosition();
    Sprite* plate =
        addSprite(headerNode, "UI/tower_head.png", Vec2(0.5f, 0.5f), barPos + Vec2(65, -26), zOrderBackground + 5);
    Sprite* floorSign = addSprite(headerNode, "UI/number/number_tower_head_f.png", Vec2(1, 0),
                                  plate->getPosition() + Vec2(175, -15), zOrderObject);
    // Right-anchored items chain leftwards from the "F" sign: total floors, slash, then the top
    // floor reached. They read as "top/total F".
    towerFloorsLabel = addDigits(headerNode, "000", "UI/number/number_tower_head_small.png", 16, 20, Vec2(1, 0),
                                 leftOf(floorSign), zOrderObject);
    towerFloorsLabel->setString(StringUtils::format("%d", towerFloors[gameData->currTower]));
    Sprite* slash = addSprite(headerNode, "UI/number/number_tower_head_slash.png", Vec2(1, 0), leftOf(towerFloorsLabel),
                              zOrderObject);
    topFloorLabel = addDigits(headerNode, "000", "UI/number/number_tower_head.png", 22, 28, Vec2(1, 0), leftOf(slash),
                              zOrderObject);
    topFloorLabel->setString(StringUtils::format("%d", gameData->currTopFloor));

    Sprite* coinIcon =
        addSprite(headerNode, "UI/coin_head.png", Vec2::ZERO, barPos + Vec2(-310, -42), zOrderBackground + 5);
    // Only the first coin label gets a fixed place here. The second label, the unit sprites and
    // the suffix are left at the origin.
    for (int i = 0; i < 2; ++i)
        coinDigitLabels[i] = addDigits(headerNode, "0000", "UI/number/number_coin_head.png", 24, 32, Vec2::ZERO,
                                       Vec2::ZERO, zOrderObject);
    coinDigitLabels[0]->setPosition(coinIcon->getPosition() + Vec2(coinIcon->getContentSize().width + 10, 0));
    for (int i = 0; i < 2; ++i)
        coinUnitSprites[i] =
            addSprite(headerNode, "UI/number/JP/number_coin_head_digit_00.png", Vec2::ZERO, Vec2::ZERO, zOrderObject);
    coinSuffixSprite = addSprite(headerNode, "UI/number/number_head_g.png", Vec2::ZERO, Vec2::ZERO, zOrderObject);

    Sprite* heroPlate =
        addSprite(headerNode, "UI/bg_hero_head.png", Vec2(0, 1), barPos + Vec2(-320, -50), zOrderBackground + 5);
    // The hero's name is picked by topTower, while the floor labels use currTower.
    Label* heroName = Label::createWithTTF(heroNames[gameData->topTower], kGameFont, 27);
    heroName->setAnchorPoint(Vec2(0, 0.5f));
    heroName->setPosition(heroPlate->getPosition() + Vec2(80, -32));
    headerNode->addChild(heroName, zOrderObject);
    const Size plateSize = heroPlate->getContentSize();
    // This is the same right-to-left chain as the floors: the cap sits 10 in from the plate's
    // bottom-right corner, and the slash and count go to its left, reading "count/cap".
    heroCapLabel =
        addDigits(headerNode, "000", "UI/number/number_tower_head.png", 22, 28, Vec2(1, 0),
                  heroPlate->getPosition() + Vec2(plateSize.width - 10, 10 - plateSize.height), zOrderObject);
    heroSlashSprite =
        addSprite(headerNode, "UI/number/number_tower_head_slash.png", Vec2(1, 0), leftOf(heroCapLabel), zOrderObject);
    heroCountLabel = addDigits(headerNode, "000", "UI/number/number_tower_head.png", 22, 28, Vec2(1, 0),
                               leftOf(heroSlashSprite), zOrderObject);

    headerMenu = addMenu(headerNode, zOrderUI);
    // For example, with the bar's x at 320 on a 640-wide screen, 640 − 6 − 320 = 314 is below 320,
    // so the row ends at 314.
    const float rowRight = std::min(summonRowRight, top.x - summonRowEdgeGap - barPos.x);
    menuButton = addButton(headerMenu, "UI/btn_menu_off.png", "UI/btn_menu_on.png",
                           CC_CALLBACK_1(GameScene::onMenuButton, this), barPos + Vec2(280, -25));
    for (int i = 0; i < summonCount; ++i) {
        // The buttons run leftwards 72 apart from rowRight: button 0 at rowRight, button 1 at
        // rowRight − 72, and so on.
        MenuItemImage* button = addButton(
            headerMenu, StringUtils::format("UI/btn_summon_%02d_off.png", i),
            StringUtils::format("UI/btn_summon_%02d_on.png", i), [this, i](Ref* sender) { onSummonButton(sender, i); },
            barPos + Vec2(rowRight - 72 * i, -50));
        // With the top-right anchor, the lock and active sprites can take the same anchor and
        // position and lie exactly over the button.
        button->setAnchorPoint(Vec2(1, 1));
        // The button starts hidden and its lock sprite shows in its place.
        button->setVisible(false);
        summonButtons[i] = button;
        summonLockSprites[i] = addSprite(headerNode, StringUtils::format("UI/btn_summon_%02d_lock.png", i), Vec2(1, 1),
                                         button->getPosition(), zOrderUI);
        summonActiveSprites[i] = addSprite(headerNode, StringUtils::format("UI/btn_summon_%02d_on.png", i), Vec2(1, 1),
                                           button->getPosition(), zOrderUI);
        summonActiveSprites[i]->setVisible(false);
        const Size buttonSize = button->getContentSize();
        // The timer is centred under the button's middle, 8 above its bottom edge. Cells are 12
        // wide, so "00:00" is 60 wide.
        summonTimerLabels[i] = addDigits(
            headerNode, "0000", "UI/number/number_summon_gray.png", summonTimerCellWidth, summonTimerCellHeight,
            Vec2(0.5f, 0), button->getPosition() + Vec2(-buttonSize.width / 2, 8 - buttonSize.height), zOrderUI + 10);
        summonTimerLabels[i]->setString("00:00");
        summonTimerLabels[i]->setVisible(false);
    }
    createItemPanel();
}

void GameScene::createItemPanel()
{
    itemPanel = Layer::create();
    itemPanel->setPosition(Vec2::ZERO);
    itemPanel->setVisible(false);
    // The item panel sits just below the UI layer, so the header and footer draw over it.
    addChild(itemPanel, zOrderUI - 5);

    // Hidden until the list is opened: decoded after the first frame rather than before it.
    Director::getInstance()->getTextureCache()->prepareImage("UI/bg_itemlist.png");
    Sprite* background = addSprite(itemPanel, "UI/bg_itemlist.png", Vec2(0.5f, 0.5f), screenCenter, zOrderBackground);
    const Size size = background->getContentSize();
    const Vec2 center = background->getPosition();
    addSprite(itemPanel, "UI/yyl_itemkist.png", Vec2(0.5f, 0.5f), center + Vec2(0, size.height / 2), zOrderUI);
    Menu* menu = addMenu(itemPanel, zOrderUI);
    // The close button is 70 in from the background's right edge, centred on its top edge.
    addButton(menu, "UI/btn_close_off.png", "UI/btn_close_on.png", CC_CALLBACK_1(GameScene::onItemListClose, this),
              center + Vec2(size.width / 2 - 70, size.height / 2));

    // The list is 100 shorter than the background and starts 50 above its bottom, which leaves a
    // 50-point margin above and below.
    itemScrollView = makeVerticalList(Size(size.width, size.height - 100), this);
    itemScrollView->setPosition(center - Vec2(size.width / 2, size.height / 2 - 50));
    itemPanel->addChild(itemScrollView, zOrderObject);
}

void GameScene::createItemContent()
{
    // This is reached only through itemList, so the inventory is built on the first open of the
    // item list.
    inventoryContent = InventoryContent::create(itemScrollView);
    itemScrollView->setContainer(inventoryContent);
}

void GameScene::createFooter()
{
    const Vec2 center = screenCenter;
    footerNode = Node::create();
    addChild(footerNode, zOrderUI);

    // The footer picture's bottom sits at panelClosedY, the same height where closed panels are
    // parked.
    Sprite* bar =
        addSprite(footerNode, "UI/bg_foot.png", Vec2(0.5f, 0), Vec2(center.x, panelClosedY), zOrderBackground);
    // A black band runs from the screen's bottom, scaled by screen width and footerBandHeight. Its
    // high z draws it over parked panels.
    Sprite* band = addSprite(footerNode, "UI/black.png", Vec2(0.5f, 0), Vec2(center.x, 0), zOrderUI + 100);
    band->setScale(screenTopRight.x, footerBandHeight);

    // The footer buttons sit 5 above the top of the footer picture.
    const float buttonY = panelClosedY + bar->getContentSize().height + 5;
    // Each button has its own menu so the tutorial can enable one alone: the party menu at step 5
    // and the close menu at step 9.
    partyButtonMenu = addMenu(footerNode, zOrderUI);
    partyButton = addButton(partyButtonMenu, "UI/btn_party_off.png", "UI/btn_party_on.png",
                            CC_CALLBACK_1(GameScene::onPartyButton, this), Vec2(center.x - 210, buttonY));
    magicButtonMenu = addMenu(footerNode, zOrderUI);
    magicButton = addButton(magicButtonMenu, "UI/btn_magic_off.png", "UI/btn_magic_on.png",
                            CC_CALLBACK_1(GameScene::onMagicButton, this), Vec2(center.x, buttonY));
    statusButtonMenu = addMenu(footerNode, zOrderUI);
    statusButton = addButton(statusButtonMenu, "UI/btn_status_off.png", "UI/btn_status_on.png",
                             CC_CALLBACK_1(GameScene::onStatusButton, this), Vec2(center.x + 210, buttonY));
    // This lit copy is shown over the status button while the status panel is open.
    statusButtonLit =
        addSprite(footerNode, "UI/btn_status_on.png", Vec2(0.5f, 0.5f), statusButton->getPosition(), zOrderUI + 10);
    statusButtonLit->setVisible(false);

    createPartyPanel();
    createMagicPanel();

    // The close menu is a child of the scene, not of the footer.
    closeButtonMenu = addMenu(this, zOrderUI);
    closeButton =
        addButton(closeButtonMenu, "UI/btn_close_off.png", "UI/btn_close_on.png",
                  CC_CALLBACK_1(GameScene::onCloseButton, this), Vec2(center.x + 260, bar->getContentSize().height));
    closeButton->setVisible(false);

    statusNode = StatusNode::create();
    addChild(statusNode, zOrderUI - 5);
}

namespace {

/** A closed panel: the footer picture with its tab, parked below the screen. */
void dressPanel(Node* panel, Node* footer, const std::string& tabImage, float tabX)
{
    // The panel starts parked and hidden. Its content size is set below, since getBoundingBox uses
    // it for onTouchBegan's panel test.
    panel->setPosition(Vec2(0, GameScene::panelClosedY));
    panel->setVisible(false);
    footer->addChild(panel, zOrderUI - 5);
    Sprite* background = addSprite(panel, "UI/bg_foot.png", Vec2(0.5f, 0), Vec2(screenCenter.x, 0), zOrderBackground);
    const float height = background->getContentSize().height;
    GameScene::backFrameFoot(panel, background->getContentSize().width);
    panel->setContentSize(Size(screenTopRight.x, height));
    // The tab sits 5 above the picture's top edge.
    addSprite(panel, tabImage, Vec2(0.5f, 0.5f), Vec2(tabX, height + 5), zOrderUI);
}

// Builds a screen-wide list 561 high, anchored at its bottom-centre and placed at the panel's
// origin.
extension::ScrollView* makePanelList(extension::ScrollViewDelegate* delegate)
{
    auto* view = makeVerticalList(Size(screenTopRight.x, panelViewHeight), delegate);
    view->setAnchorPoint(Vec2(0.5f, 0));
    view->setPosition(Vec2::ZERO);
    return view;
}

}  // namespace

// Puts a black backing behind the picture, starting at the band's top, scaled by the picture's
// width and frameFootHeight.
void GameScene::backFrameFoot(Node* panel, float pictureWidth)
{
    Sprite* backing =
        addSprite(panel, "UI/black.png", Vec2(0.5f, 0), Vec2(screenCenter.x, footerBandHeight), zOrderBackground - 1);
    backing->setScale(pictureWidth, frameFootHeight);
}

void GameScene::createPartyPanel()
{
    partyPanel = Layer::create();
    dressPanel(partyPanel, footerNode, "UI/btn_party_off.png", screenCenter.x - 210);
    partyScrollView = makePanelList(this);
    partyPanel->addChild(partyScrollView, zOrderUI);
}

void GameScene::createPartyContent()
{
    // The party list gets this panel's scroll view and becomes its container. Its rows are laid
    // out right away.
    partyContent = PartyContent::create(partyScrollView);
    partyScrollView->setContainer(partyContent);
    partyContent->layoutRows();
    // A list built late takes the menu state already in force, so it matches the rest of the
    // input.
    partyContent->setMenusEnabled(listMenusEnabled);
}

void GameScene::createMagicPanel()
{
    magicPanel = Node::create();
    dressPanel(magicPanel, footerNode, "UI/btn_magic_off.png", screenCenter.x);
    magicScrollView = makePanelList(this);
    magicPanel->addChild(magicScrollView, zOrderUI);
}

void GameScene::createMagicContent()
{
    shopContent = ShopContent::create();
    magicScrollView->setContainer(shopContent);
    // The content size is set after the container is swapped in, and the offset afterwards, so the
    // list opens at its top.
    magicScrollView->setContentSize(Size(screenTopRight.x, magicListHeight));
    const Size view = magicScrollView->getViewSize();
    magicScrollView->setContentOffset(Vec2(0, view.height - magicListHeight), false);
    shopContent->setMenusEnabled(listMenusEnabled);
}

// Builds the party list on the first call. Later calls return the same object.
PartyContent* GameScene::partyList()
{
    if (!partyContent)
        createPartyContent();
    return partyContent;
}

ShopContent* GameScene::magicList()
{
    if (!shopContent)
        createMagicContent();
    return shopContent;
}

InventoryContent* GameScene::itemList()
{
    if (!inventoryContent)
        createItemContent();
    return inventoryContent;
}

void GameScene::createGainDialog()
{
    gainDialog = Node::create();
    gainDialog->setVisible(false);
    // The dialog's z of zOrderUI + 1000 draws it above every other UI layer.
    addChild(gainDialog, zOrderUI + 1000);
    Sprite* background =
        addSprite(gainDialog, "UI/bg_status_01.png", Vec2(0.5f, 0.5f), screenCenter + Vec2(0, 100), zOrderBackground);
    Menu* menu = addMenu(gainDialog, zOrderUI);
    addButton(menu, "UI/btn_ok_off.png", "UI/btn_ok_on.png", CC_CALLBACK_1(GameScene::onGainDialogOk, this),
              background->getPosition() + Vec2(0, -50));
    // Only the first digit label gets a fixed place here. The other label, the units and the
    // suffix stay at the origin until showGainDialog fills in the number.
    for (int i = 0; i < 2; ++i) {
        gainDigitLabels[i] = addDigits(gainDialog, "0000", "UI/number/number_coin_shop.png", 16, 20, Vec2::ZERO,
                                       Vec2::ZERO, zOrderObject);
        gainUnitSprites[i] =
            addSprite(gainDialog, "UI/number/JP/number_shop_digit_00.png", Vec2::ZERO, Vec2::ZERO, zOrderObject);
    }
    gainSuffixSprite = addSprite(gainDialog, "UI/number/number_shop_g.png", Vec2::ZERO, Vec2::ZERO, zOrderObject);
    gainDigitLabels[0]->setPosition(background->getPosition() + Vec2(-190, 40));
    gainTitle = addSprite(gainDialog, "UI/txt_gain.png", Vec2::ZERO, Vec2::ZERO, zOrderUI);
}

void GameScene::createTower()
{
    const Size screen(screenTopRight.x, screenTopRight.y);
    towerScrollView = extension::ScrollView::create(screen);
    tower = Tower::create(gameData->currTower, towerScrollView, infoBar);
    towerScrollView->setContainer(tower);
    towerScrollView->setAnchorPoint(Vec2(0.5f, 0));
    towerScrollView->setDirection(extension::ScrollView::Direction::VERTICAL);
    const float floors = static_cast<float>(towerFloors[gameData->currTower]);
    // The tower is floors × floorHeight tall, plus 1060 on tall screens or 890 otherwise.
    const float margin = isTallScreen() ? 1060 : 890;
    towerScrollView->setContentSize(Size(screen.width, floors * floorHeight + margin));
    towerScrollView->setPosition(Vec2::ZERO);
    // An offset of zero lines the container's bottom up with the view's bottom, so the tower opens
    // at its ground floor.
    towerScrollView->setContentOffset(Vec2::ZERO, false);
    towerScrollView->setBounceable(true);
    towerScrollView->setDelegate(this);
    addChild(towerScrollView, zOrderBackground + 1);
}
