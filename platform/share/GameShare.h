#pragma once

#include "platform/share/MyEmail.h"
#include "platform/share/ShareActivity.h"
#include "platform/share/SharePicture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The entries of the share sheet, by activity type.
namespace ShareActivityType {
extern const char kMail[];
extern const char kPostToTwitter[];
extern const char kPostToFacebook[];
extern const char kLine[];
extern const char kTwitter[];   // the custom Twitter entry
extern const char kFacebook[];  // the custom Facebook entry
}  // namespace ShareActivityType

// The sharing service: one share item (text, link, title, picture) posted
// through the share sheet, mail, Twitter, Facebook or LINE, and whether the
// last share went through. On the desktop the compose sheets are drawn on the
// overlay when a service has one (see serviceHasSheet); without one Twitter
// and Facebook open their web pages through the system browser.
class GameShare
{
public:
    // The service, or null before create().
    static GameShare* getInstance();
    // A new service in place of any earlier one.
    static GameShare* create();

    // Replaces the whole item; the one text serves every channel. Clears the shared flag.
    void setInfo(const std::string& text, const std::string& url, const std::string& title, const SharePicture& image);
    void setMailDesc(const std::string& text) { _mailDesc = text; }
    void setTwitterDesc(const std::string& text) { _twitterDesc = text; }
    void setFacebookDesc(const std::string& text) { _facebookDesc = text; }
    void setLineDesc(const std::string& text) { _lineDesc = text; }

    // The share sheet: the desktop's own entries and the custom ones, as a list on the overlay.
    void showShareMenu();
    // The entries the share sheet offers now, in order.
    std::vector<std::string> shareMenuActivities() const;
    // The text the share sheet hands the entry of this type.
    std::string textForActivity(const std::string& activityType) const;
    // The custom entries for what the desktop offers itself.
    static std::vector<std::string> extraActivities(bool twitterAvailable, bool facebookAvailable);

    void shareMail();
    void shareTwitter();
    void shareFacebook();
    void shareLine();

    bool isShared() const { return _shared; }
    void resetShared() { _shared = false; }
    void setShared(bool shared) { _shared = shared; }

    const std::string& url() const { return _url; }
    const std::string& title() const { return _title; }
    const SharePicture& image() const { return _image; }

private:
    struct Social;
    void share(const Social& service, const std::string& text);
    void performMenuEntry(const std::string& activityType, std::function<void(bool)> finished);
    void menuFinished(const std::string& activityType, bool completed);
    std::vector<ActivityItem> itemsFor(const std::string& activityType) const;

    std::string _shareDesc;
    std::string _url;
    SharePicture _image;
    std::string _title;
    std::string _mailDesc;
    std::string _twitterDesc;
    std::string _facebookDesc;
    std::string _lineDesc;
    bool _shared = false;
    MyEmail _email;
};
