// The share sheet on the desktop: a list of the entries on the overlay. The
// desktop's own entries are those of the services that have a compose sheet;
// the custom Twitter and Facebook entries stand in where one is missing.
#include "platform/share/GameShare.h"

#include "platform/desktop/OverlayLayer.h"
#include "platform/desktop/PlatformConfig.h"
#include "platform/desktop/SystemLog.h"
#include "platform/share/ServicePost.h"
#include "platform/share/ShareAddress.h"

namespace {

// Both the desktop's own entry and the custom entry of a service get the same button title, and
// any other type, such as mail's, is shown by its type string. composePost also gets this title as
// its service name, so it keys the "twitter-sheet" or "facebook-sheet" setting.
std::string titleOf(const std::string& activityType)
{
    using namespace ShareActivityType;
    if (activityType == kPostToTwitter || activityType == kTwitter)
        return "Twitter";
    if (activityType == kPostToFacebook || activityType == kFacebook)
        return "Facebook";
    if (activityType == kLine)
        return "LINE";
    return activityType;
}

// The custom entries show their own pictures; the desktop's own have none.
std::string iconOf(const std::string& activityType)
{
    // Types other than the two custom entries get an empty icon name.
    if (activityType == ShareActivityType::kTwitter)
        return ServiceActivity::twitter().activityImage();
    if (activityType == ShareActivityType::kFacebook)
        return ServiceActivity::facebook().activityImage();
    return "";
}

// Any type other than the two custom ones, which here means LINE, is offered only when the "line"
// scheme is installed, and its items are not looked at.
bool customCanPerform(const std::string& activityType, const std::vector<ActivityItem>& items)
{
    if (activityType == ShareActivityType::kTwitter)
        return ServiceActivity::twitter().canPerformWithActivityItems(items);
    if (activityType == ShareActivityType::kFacebook)
        return ServiceActivity::facebook().canPerformWithActivityItems(items);
    return PlatformConfig::getInstance().isSchemeInstalled("line");
}

}  // namespace

// The order is Twitter, LINE, Facebook, and LINE is always listed. For example, (true, false)
// gives {kLine, kFacebook}. The share sheet then drops any of these that customCanPerform refuses.
std::vector<std::string> GameShare::extraActivities(bool twitterAvailable, bool facebookAvailable)
{
    std::vector<std::string> extra;
    if (!twitterAvailable)
        extra.push_back(ShareActivityType::kTwitter);
    extra.push_back(ShareActivityType::kLine);
    if (!facebookAvailable)
        extra.push_back(ShareActivityType::kFacebook);
    return extra;
}

// There are four items in a fixed order: the entry's own text, the link, the picture and a
// Presenter marker. ServiceActivity::performActivity answers false at once unless the Presenter
// marker was prepared.
std::vector<ActivityItem> GameShare::itemsFor(const std::string& activityType) const
{
    return {ActivityItem{ActivityItem::Kind::Text, textForActivity(activityType), {}},
            ActivityItem{ActivityItem::Kind::Url, _url, {}}, ActivityItem{ActivityItem::Kind::Image, "", _image},
            ActivityItem{ActivityItem::Kind::Presenter, "", {}}};
}

// Mail, Twitter and Facebook come first and only when their compose sheet setting is on. Each
// extra entry is then checked with items built for that entry, so its text is the one it would
// really be handed.
std::vector<std::string> GameShare::shareMenuActivities() const
{
    const bool twitter = serviceHasSheet("Twitter");
    const bool facebook = serviceHasSheet("Facebook");
    std::vector<std::string> entries;
    if (serviceHasSheet("Mail"))
        entries.push_back(ShareActivityType::kMail);
    if (twitter)
        entries.push_back(ShareActivityType::kPostToTwitter);
    if (facebook)
        entries.push_back(ShareActivityType::kPostToFacebook);
    for (const std::string& extra : extraActivities(twitter, facebook))
        if (customCanPerform(extra, itemsFor(extra)))
            entries.push_back(extra);
    return entries;
}

// The flag is cleared before the menu shows, so a menu that is cancelled or fails leaves it false.
void GameShare::showShareMenu()
{
    _shared = false;
    const std::vector<std::string> entries = shareMenuActivities();
    std::vector<std::string> buttons;
    std::vector<std::string> icons;
    for (const std::string& entry : entries) {
        buttons.push_back(titleOf(entry));
        icons.push_back(iconOf(entry));
    }
    // Cancel goes after the entries, so its index equals entries.size() and takes the out-of-range
    // path below.
    buttons.push_back("Cancel");
    OverlayLayer::getInstance()->showAlert(
        "Share", "", buttons,
        [entries](int chosen) {
            // The callback fetches the service again instead of using this, because create() can
            // replace it while the alert is open. With no service, nothing is recorded.
            GameShare* share = getInstance();
            if (!share)
                return;
            // Cancel and any negative index end the menu with an empty type and false.
            if (chosen < 0 || chosen >= static_cast<int>(entries.size())) {
                share->menuFinished("", false);
                return;
            }
            const std::string type = entries[chosen];
            // The completion looks the service up again when it runs, for the same reason as
            // above.
            share->performMenuEntry(type, [type](bool completed) {
                if (GameShare* current = getInstance())
                    current->menuFinished(type, completed);
            });
        },
        icons);
}

// Each branch reports its result through finished. Mail counts only a Sent result as completed.
// LINE answers at once, because openLineAddress returns false on the desktop. Any other type is
// taken as custom Twitter if it is kTwitter, and as custom Facebook otherwise.
void GameShare::performMenuEntry(const std::string& activityType, std::function<void(bool)> finished)
{
    using namespace ShareActivityType;
    const std::string text = textForActivity(activityType);
    if (activityType == kMail) {
        // The mail body is the entry's text, " \n", then the link, the same body MyEmail::openMail
        // builds.
        composeMail(_title, text + " \n" + _url, _image,
                    [finished](int result) { finished(result == MailComposeResultSent); });
    } else if (activityType == kPostToTwitter || activityType == kPostToFacebook) {
        composePost(titleOf(activityType), text, _url, _image, finished);
    } else if (activityType == kLine) {
        finished(openLineAddress(ShareAddress::lineText(text, _url)));
    } else {
        ServiceActivity activity = activityType == kTwitter ? ServiceActivity::twitter() : ServiceActivity::facebook();
        activity.prepareWithActivityItems(itemsFor(activityType));
        activity.performActivity(finished);
    }
}

// This is the single place the menu sets _shared. It logs the type, which is empty for Cancel, and
// the outcome.
void GameShare::menuFinished(const std::string& activityType, bool completed)
{
    systemLog("share", "actViewCompleteHandler - activityType :%s", activityType.c_str());
    systemLog("share", completed ? "actViewCompleteHandler - completed" : "actViewCompleteHandler - cancel");
    _shared = completed;
}
