/*
 * Builds menu buttons in three layers: a plain item that runs its callback when enabled, a sprite
 * item that keeps up to three pictures as tagged children, and an image item that turns file names
 * into those sprites. Every create goes through autoreleased, which hands back an autoreleased
 * item when its init succeeded and deletes it otherwise. Each change of picture, selection or
 * enabled state on a sprite item ends in updateImagesVisibility, which picks the one picture that
 * fits the state and hides the rest.
 */
#include "engine/menu/MenuItem.h"

#include "engine/nodes/Sprite.h"

namespace cocos2d {

namespace {
// Tags that tell the item's pictures from any other child.
const int kNormalTag = 0x1;
const int kSelectedTag = 0x2;
const int kDisabledTag = 0x3;

// On success the item is autoreleased and returned; on failure it is deleted and nullptr is
// returned. A create therefore never hands out an item whose init failed.
template <class T>
T* autoreleased(T* item, bool ok)
{
    if (ok) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}
}  // namespace

// ---- MenuItem -------------------------------------------------------------

MenuItem* MenuItem::create()
{
    // The callback is empty, so activate does nothing until setCallback gives it one, because
    // activate tests the callback before calling it.
    return create(ccMenuCallback());
}

MenuItem* MenuItem::create(const ccMenuCallback& callback)
{
    MenuItem* item = new MenuItem();
    return autoreleased(item, item->initWithCallback(callback));
}

bool MenuItem::initWithCallback(const ccMenuCallback& callback)
{
    if (!Node::init())
        return false;
    // With a centred anchor the position is the item's middle, which rect() relies on when it
    // places the hit rectangle.
    setAnchorPoint(Vec2(0.5f, 0.5f));
    _callback = callback;
    // Init, not the field defaults, makes a new item enabled and unselected.
    _enabled = true;
    _selected = false;
    // Fading or tinting a menu reaches the pictures of its items.
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

void MenuItem::activate()
{
    // A disabled item or an empty callback makes activation a no-op. The item passes itself as the
    // Ref* argument.
    if (_enabled && _callback)
        _callback(this);
}

void MenuItem::selected()
{
    _selected = true;
}

void MenuItem::unselected()
{
    _selected = false;
}

void MenuItem::setEnabled(bool enabled)
{
    _enabled = enabled;
}

Rect MenuItem::rect() const
{
    // The lower-left corner is the position minus the anchor's share of the size. For example,
    // position (100, 50), size 40x20 and anchor (0.5, 0.5) give origin (80, 40) and size 40x20.
    // Scale and rotation are not applied.
    return Rect(_position.x - _contentSize.width * _anchorPoint.x, _position.y - _contentSize.height * _anchorPoint.y,
                _contentSize.width, _contentSize.height);
}

// ---- MenuItemSprite -------------------------------------------------------

MenuItemSprite* MenuItemSprite::create(Node* normalSprite, Node* selectedSprite, Node* disabledSprite)
{
    return create(normalSprite, selectedSprite, disabledSprite, ccMenuCallback());
}

MenuItemSprite* MenuItemSprite::create(Node* normalSprite, Node* selectedSprite, const ccMenuCallback& callback)
{
    return create(normalSprite, selectedSprite, nullptr, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normalSprite, Node* selectedSprite, Node* disabledSprite,
                                       const ccMenuCallback& callback)
{
    MenuItemSprite* item = new MenuItemSprite();
    return autoreleased(item, item->initWithNormalSprite(normalSprite, selectedSprite, disabledSprite, callback));
}

bool MenuItemSprite::initWithNormalSprite(Node* normalSprite, Node* selectedSprite, Node* disabledSprite,
                                          const ccMenuCallback& callback)
{
    if (!MenuItem::initWithCallback(callback))
        return false;
    setNormalImage(normalSprite);
    setSelectedImage(selectedSprite);
    setDisabledImage(disabledSprite);
    return true;
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image, int tag)
{
    // Setting the picture already in the slot returns at once, so it is neither added a second
    // time nor removed.
    if (image == slot)
        return;
    if (image) {
        // The tag marks which slot the child fills. A lower-left anchor puts the picture flush
        // with the item's content area, starting at (0, 0).
        addChild(image, 0, tag);
        image->setAnchorPoint(Vec2(0.0f, 0.0f));
    }
    // The old picture is detached with cleanup. Passing nullptr just empties the slot.
    if (slot)
        removeChild(slot, true);
    slot = image;
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image)
{
    replaceImage(_normalImage, image, kNormalTag);
    // Only the normal picture sizes the item, and so the hit rectangle. The selected and disabled
    // pictures keep their own size.
    if (_normalImage)
        setContentSize(_normalImage->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image)
{
    replaceImage(_selectedImage, image, kSelectedTag);
}

void MenuItemSprite::setDisabledImage(Node* image)
{
    replaceImage(_disabledImage, image, kDisabledTag);
}

void MenuItemSprite::selected()
{
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected()
{
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled)
{
    // Only a real change of state repaints.
    if (_enabled != enabled) {
        MenuItem::setEnabled(enabled);
        updateImagesVisibility();
    }
}

void MenuItemSprite::updateImagesVisibility()
{
    // Disabled wins over selected. A missing disabled or selected picture falls back to the normal
    // one, so an enabled, selected item without a selected picture keeps showing the normal
    // picture.
    Node* shown = _normalImage;
    if (!_enabled && _disabledImage)
        shown = _disabledImage;
    else if (_enabled && _selected && _selectedImage)
        shown = _selectedImage;
    // All three slots are visited so that a picture shown for the previous state is hidden again.
    // Empty slots are skipped.
    for (Node* image : {_normalImage, _selectedImage, _disabledImage}) {
        if (image)
            image->setVisible(image == shown);
    }
}

// ---- MenuItemImage --------------------------------------------------------

namespace {
Node* spriteOrNull(const std::string& file)
{
    // An empty name leaves that picture's slot empty instead of loading a sprite.
    return file.empty() ? nullptr : Sprite::create(file);
}
}  // namespace

MenuItemImage* MenuItemImage::create()
{
    // With all names empty the item has no pictures and no callback.
    return create(std::string(), std::string(), std::string(), ccMenuCallback());
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage)
{
    return create(normalImage, selectedImage, std::string(), ccMenuCallback());
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const std::string& disabledImage)
{
    return create(normalImage, selectedImage, disabledImage, ccMenuCallback());
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const ccMenuCallback& callback)
{
    return create(normalImage, selectedImage, std::string(), callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const std::string& disabledImage, const ccMenuCallback& callback)
{
    MenuItemImage* item = new MenuItemImage();
    return autoreleased(item, item->initWithNormalImage(normalImage, selectedImage, disabledImage, callback));
}

bool MenuItemImage::initWithNormalImage(const std::string& normalImage, const std::string& selectedImage,
                                        const std::string& disabledImage, const ccMenuCallback& callback)
{
    // Each file becomes a sprite, or nullptr when its name is empty, and the sprite item's init
    // does the rest.
    return initWithNormalSprite(spriteOrNull(normalImage), spriteOrNull(selectedImage), spriteOrNull(disabledImage),
                                callback);
}

}  // namespace cocos2d
