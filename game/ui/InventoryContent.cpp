/*
 * Builds one row node for every treasure item at start, owned or not, and lays out only the owned
 * ones as a stack in the scroll view's content. refresh re-runs the layout when the owned count
 * has grown, then rewrites the texts of rows whose level changed. shownCount keeps the count from
 * the last layout, which the offset correction needs.
 */
#include "game/ui/InventoryContent.h"

#include "game/app/AppDelegate.h"
#include "game/state/GameData.h"
#include "game/support/ScreenMetrics.h"
#include "game/support/ShownValue.h"
#include "game/ui/CustomLabel.h"
#include "game/ui/ItemEffectText.h"
#include "game/ui/PanelText.h"

USING_NS_CC;

namespace {

const char* const framePicture = "UI/frame_itemlist.png";

std::string itemPicture(int item)
{
    // File numbers start at 1 and take two digits: item 0 reads item_01.png.
    return StringUtils::format("UI/shop/item_%02d.png", item + 1);
}

}  // namespace

InventoryContent* InventoryContent::create(extension::ScrollView* scrollView)
{
    auto* content = new (std::nothrow) InventoryContent();
    if (content && content->Node::init() && content->init(scrollView)) {
        content->autorelease();
        return content;
    }
    // Deleting a null pointer does nothing, so a failed allocation also ends here.
    delete content;
    return nullptr;
}

void InventoryContent::preparePictures()
{
    TextureCache* pictures = Director::getInstance()->getTextureCache();
    pictures->prepareImage(framePicture);
    for (int item = 0; item < itemCount; ++item)
        pictures->prepareImage(itemPicture(item));
}

bool InventoryContent::init(extension::ScrollView* view)
{
    gameData = AppDelegate::getInstance()->gameData;
    scrollView = view;
    for (int item = 0; item < itemCount; ++item)
        createItemRow(rowNode[item], nameLabel[item], effectLabel[item], iconSprite[item], item);
    layoutItems();
    return true;
}

void InventoryContent::createItemRow(Node*& row, CustomLabel*& name, Label*& effect, Sprite*& icon, int item)
{
    row = Node::create();
    addChild(row, zOrderBackground);
    const Vec2 frameAt(290, 0);
    Sprite* frame = Sprite::create(framePicture);
    frame->setAnchorPoint(Vec2(0.5f, 0));
    frame->setPosition(frameAt);
    row->addChild(frame, zOrderBackground);
    // Green names with blue levels, the other way round from the shop's rows.
    name = addRowName(row, frameAt + Vec2(-110, 65), Color3B(157, 255, 0), Color3B(0, 191, 255));
    icon = Sprite::create(itemPicture(item));
    icon->setPosition(frameAt + Vec2(-182, 55));
    row->addChild(icon, zOrderObject);
    effect = addPanelLabel(row, "xxxxxxxxxx", panelTextSize, Vec2(0, 0), frameAt + Vec2(-110, 40), zOrderObject);
}

int InventoryContent::ownedCount() const
{
    int owned = 0;
    for (int item = 0; item < itemCount; ++item) {
        if (gameData->itemLv[item] >= 1)
            ++owned;
    }
    return owned;
}

void InventoryContent::layoutItems()
{
    const int owned = ownedCount();
    // place counts down, so the first owned item sits highest: with 3 owned, the rows land at y
    // 270, 135 and 0 in a content 405 tall.
    int place = owned;
    for (int item = 0; item < itemCount; ++item) {
        const bool shown = gameData->itemLv[item] >= 1;
        rowNode[item]->setVisible(shown);
        if (shown)
            rowNode[item]->setPosition(Vec2(0, rowPitch * --place));
    }
    scrollView->setContentSize(Size(contentWidth, rowPitch * owned));
    // New rows push the list down: keep the view where it was from the top.
    const Vec2 offset = scrollView->getContentOffset();
    // Example: going from 2 shown rows to 3 drops the offset by 135, the amount the content grew;
    // the first layout, from 0, drops it by the full height.
    scrollView->setContentOffset(offset + Vec2(0, (shownCount - owned) * rowPitch), false);
    shownCount = owned;
}

void InventoryContent::refresh()
{
    // Only growth is checked; a count that falls leaves the layout as it was.
    if (ownedCount() > shownCount)
        layoutItems();
    updateItemTexts();
}

void InventoryContent::updateItemTexts()
{
    for (int item = 0; item < itemCount; ++item) {
        const int level = gameData->itemLv[item];
        // Every row, hidden ones included, is rewritten only when changes is true for its current
        // level.
        if (!changes(shownLevel[item], level))
            continue;
        nameLabel[item]->setString(rowNameText(itemNames[item], level), true);
        effectLabel[item]->setString(itemEffectText(item, level));
    }
}
