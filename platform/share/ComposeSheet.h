#pragma once

#include "platform/share/SharePicture.h"

#include "engine/cocos2d.h"
#include "platform/desktop/ModalOverlay.h"

#include <functional>
#include <string>

// The desktop's compose sheet, drawn on the overlay above the game: the
// service's name, the subject (mail), the text, a thumbnail of the picture,
// the link, and Post and Cancel. While it is up it takes every touch. Either
// button closes it and then reports whether the post was made.
class ComposeSheet : public ModalOverlay<cocos2d::Layer>
{
public:
    struct Content {
        std::string service;
        std::string subject;
        std::string text;
        std::string link;
        SharePicture picture;
    };

    // Puts a sheet on the overlay; a sheet already up is closed as cancelled first.
    static ComposeSheet* present(const Content& content, std::function<void(bool posted)> done);
    // The sheet on screen, or null.
    static ComposeSheet* current();

    void post() { close(true); }
    void cancel() { close(false); }

    cocos2d::Node* postButton() const { return _post; }
    cocos2d::Node* cancelButton() const { return _cancel; }
    cocos2d::Sprite* thumbnail() const { return _thumbnail; }
    const Content& content() const { return _content; }

    void onEnter() override;

private:
    ~ComposeSheet() override;
    bool init(const Content& content, std::function<void(bool)> done);
    void build();
    void addThumbnail(float centerY);
    void close(bool posted);

    Content _content;
    std::function<void(bool)> _done;
    cocos2d::Node* _panel = nullptr;
    cocos2d::Node* _post = nullptr;
    cocos2d::Node* _cancel = nullptr;
    cocos2d::Sprite* _thumbnail = nullptr;
};
