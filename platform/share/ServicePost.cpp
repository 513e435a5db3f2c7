/*
 * Helpers shared by the share paths. They read the per-service compose-sheet setting, show a
 * social compose sheet that stores the post in the outbox, show the alert for a post that could
 * not be stored, and answer LINE requests with a logged refusal. composePost returns once the
 * sheet is presented, and its result arrives later through finished.
 */
#include "platform/share/ServicePost.h"

#include "platform/desktop/OverlayLayer.h"
#include "platform/desktop/PlatformConfig.h"
#include "platform/desktop/SystemLog.h"
#include "platform/share/ComposeSheet.h"
#include "platform/share/ShareOutbox.h"

#include "engine/network/AddressForLog.h"

#include <cctype>

// The setting key is the service name lower-cased plus "-sheet": "Twitter" gives "twitter-sheet".
// A missing setting answers false.
bool serviceHasSheet(const std::string& service)
{
    std::string key;
    for (char c : service)
        key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return PlatformConfig::getInstance().flag(key + "-sheet", false);
}

void composePost(const std::string& service, const std::string& text, const std::string& link,
                 const SharePicture& picture, std::function<void(bool)> finished)
{
    ComposeSheet::Content content{service, "", text, link, picture};
    // Everything is captured by value, so the callback does not depend on the caller's strings.
    ComposeSheet::present(content, [service, text, link, picture, finished](bool post) {
        bool posted = false;
        if (post) {
            const std::string kept = ShareOutbox::keepPost(service, text, link, picture);
            // A post counts only when the outbox gives back a path. A failed write both logs and
            // alerts, and finished gets false.
            posted = !kept.empty();
            if (posted) {
                systemLog("share", "%s posted (kept in %s)", service.c_str(), kept.c_str());
            } else {
                systemLog("share", "%s post could not be kept in the outbox", service.c_str());
                tellPostNotKept();
            }
        } else {
            systemLog("share", "%s cancelled", service.c_str());
        }
        systemLog("share", "%s dismissed", service.c_str());
        if (finished)
            finished(posted);
    });
    systemLog("share", "%s presented", service.c_str());
}

void tellPostNotKept()
{
    OverlayLayer::getInstance()->showAlert("Failure", "Your post could not be saved on this device", {"OK"}, nullptr);
}

bool openLineAddress(const std::string& address)
{
    // The address is passed through addressForLog rather than written to the log raw. The function
    // always answers false.
    systemLog("share", "LINE is not on this desktop; not opened: %s", cocos2d::network::addressForLog(address).c_str());
    return false;
}
