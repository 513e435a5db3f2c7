// GameData::setNumberDisplay: a huge number shown as digit groups, each with
// the picture of its unit (万, 億, ...), laid out in a row.
#include "game/state/GameData.h"

#include "engine/cocos2d.h"

USING_NS_CC;

namespace {

// Uses the unscaled content size, so the result is the right edge only for a node anchored at its
// left edge with a scale of 1.
Vec2 rightOf(const Node* node)
{
    return node->getPosition() + Vec2(node->getContentSize().width, 0);
}

Vec2 leftOf(const Node* node)
{
    return node->getPosition() - Vec2(node->getContentSize().width, 0);
}

// digits[0] keeps its position and the rest follow it; hidden elements are still placed and keep
// their width in the row, and the anchor goes after the last visible one.
void layOutLeftToRight(LabelAtlas* digits[], Sprite* units[], int parts, Node* anchor)
{
    units[0]->setPosition(rightOf(digits[0]));
    for (int i = 1; i < parts; ++i) {
        digits[i]->setPosition(rightOf(units[i - 1]));
        units[i]->setPosition(rightOf(digits[i]));
    }
    if (!anchor)
        return;
    for (int i = parts - 1; i >= 0; --i) {
        if (units[i]->isVisible()) {
            anchor->setPosition(rightOf(units[i]));
            return;
        }
        if (digits[i]->isVisible()) {
            anchor->setPosition(rightOf(digits[i]));
            return;
        }
    }
}

void layOutRightToLeft(LabelAtlas* digits[], Sprite* units[], int parts, Node* anchor)
{
    // Hidden elements are skipped, so the visible ones close up leftward from the anchor.
    const Node* placed = nullptr;  // the leftmost element placed so far
    for (int i = parts - 1; i >= 0; --i) {
        if (units[i]->isVisible()) {
            units[i]->setPosition(placed ? leftOf(placed) : leftOf(anchor));
            placed = units[i];
        }
        if (digits[i]->isVisible()) {
            digits[i]->setPosition(placed ? leftOf(placed) : leftOf(anchor));
            placed = digits[i];
        }
    }
}

/** The picture of the unit of a limb position (1 for the first unit, 万). */
std::string unitPicture(const std::string& prefix, int position)
{
    // Position 1 gives prefix_00.png, position 2 prefix_01.png.
    return StringUtils::format("%s_%02d.png", prefix.c_str(), position - 1);
}

}  // namespace

void GameData::prepareNumberDisplay(const std::string& prefix)
{
    TextureCache* pictures = Director::getInstance()->getTextureCache();
    for (int position = 1; position < HugeNumber::limbCount; ++position)
        pictures->prepareImage(unitPicture(prefix, position));
}

void GameData::setNumberDisplay(LabelAtlas* digits[], Sprite* units[], const std::string& prefix, int parts,
                                const HugeNumber& value, bool leftToRight, Node* anchor)
{
    const int top = value.topLimbIndex();
    for (int i = 0; i < parts; ++i) {
        const int position = top - i;
        // Part i shows the limb i places below the top one: with top index 2 and two parts,
        // digits[0] shows limb 2 with prefix_01.png and digits[1] limb 1 with prefix_00.png;
        // positions below 0 show 0, hidden.
        const long limb = position >= 0 ? static_cast<long>(value.limbAt(position)) : 0;
        digits[i]->setString(StringUtils::format("%ld", limb));
        digits[i]->setVisible(limb > 0);
        // The lowest limb, position 0, has no unit picture, and a zero limb hides both its digits
        // and its unit.
        const bool unitShown = limb > 0 && position > 0;
        units[i]->setVisible(unitShown);
        if (unitShown)
            units[i]->setTexture(unitPicture(prefix, position));
    }
    // Zero still shows as 0.
    digits[0]->setVisible(true);
    if (leftToRight)
        layOutLeftToRight(digits, units, parts, anchor);
    else if (anchor)
        layOutRightToLeft(digits, units, parts, anchor);
}
