/*
 * Holds one share controller, made by create and reached through getInstance, with the text, link,
 * title and picture set by setInfo. Each service function sends them to mail, a compose sheet, the
 * browser or LINE. _shared records whether the last share counts as made: a sheet's callback sets
 * it from its result, and the browser and LINE routes set it at once.
 */
#include "platform/share/GameShare.h"

#include "platform/desktop/SystemBrowser.h"
#include "platform/share/ServicePost.h"
#include "platform/share/ShareAddress.h"

namespace ShareActivityType {
const char kMail[] = "Mail";
const char kPostToTwitter[] = "PostToTwitter";
const char kPostToFacebook[] = "PostToFacebook";
const char kLine[] = "LineActivity";
const char kTwitter[] = "TwitterActivity";
const char kFacebook[] = "FacebookActivity";
}  // namespace ShareActivityType

namespace {

// Each create replaces and destroys the previous instance.
std::unique_ptr<GameShare> instance;

}  // namespace

struct GameShare::Social {
    const char* name;
    std::string (*webAddress)(const std::string& text, const std::string& link);
};

GameShare* GameShare::getInstance()
{
    return instance.get();
}

GameShare* GameShare::create()
{
    instance.reset(new GameShare());
    return instance.get();
}

void GameShare::setInfo(const std::string& text, const std::string& url, const std::string& title,
                        const SharePicture& image)
{
    // Every service starts with the same text; only the per-service fields are read by
    // textForActivity.
    _shareDesc = _mailDesc = _twitterDesc = _facebookDesc = _lineDesc = text;
    _url = url;
    _title = title;
    _image = image;
    _shared = false;
}

// Unlisted activity types, including kTwitter, kFacebook and unknown names, get the general text.
std::string GameShare::textForActivity(const std::string& activityType) const
{
    if (activityType == ShareActivityType::kMail)
        return _mailDesc;
    if (activityType == ShareActivityType::kPostToTwitter)
        return _twitterDesc;
    if (activityType == ShareActivityType::kPostToFacebook)
        return _facebookDesc;
    if (activityType == ShareActivityType::kLine)
        return _lineDesc;
    return _shareDesc;
}

void GameShare::shareMail()
{
    _email.openMail(_title, _mailDesc, _url, _image);
}

void GameShare::shareTwitter()
{
    share(Social{"Twitter", ShareAddress::twitterIntent}, _twitterDesc);
}

void GameShare::shareFacebook()
{
    share(Social{"Facebook", ShareAddress::facebookSharer}, _facebookDesc);
}

void GameShare::share(const Social& service, const std::string& text)
{
    // Cleared first, so a cancelled or still-open sheet leaves the share counted as not made.
    _shared = false;
    if (serviceHasSheet(service.name)) {
        // The callback looks the instance up again when the sheet closes, so it reaches whichever
        // instance exists then, or none.
        composePost(service.name, text, _url, _image, [](bool posted) {
            if (GameShare* share = getInstance())
                share->setShared(posted);
        });
        return;
    }
    // No sheet: the service's web page, counted as shared before anything is posted.
    _shared = true;
    SystemBrowser::open(service.webAddress(text, _url));
}

void GameShare::shareLine()
{
    _shared = true;
    // With a picture, the image address is used and the text and link are left out; otherwise, the
    // text and link are sent.
    openLineAddress(_image.empty() ? ShareAddress::lineText(_lineDesc, _url) : ShareAddress::lineImage("general"));
}
