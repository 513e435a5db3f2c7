/*
 * Touch helpers for overlay nodes: a hit test in the node's own space, and a visibility check up
 * the parent chain.
 */
#include "platform/desktop/OverlayTouch.h"

USING_NS_CC;

bool touchHits(const Node* node, const Touch* touch)
{
    const Vec2 local = node->convertToNodeSpace(touch->getLocation());
    const Size size = node->getContentSize();
    // Edges count as inside.
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

bool isShownOnScreen(const Node* node)
{
    for (; node; node = node->getParent())
        if (!node->isVisible())
            return false;
    return true;
}
