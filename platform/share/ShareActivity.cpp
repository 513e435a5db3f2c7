/*
 * ServiceActivity is one custom share-sheet entry. The share sheet asks
 * canPerformWithActivityItems, then prepareWithActivityItems copies the items into the fields,
 * then performActivity hands them to composePost. The title is both the composePost service name
 * and the key of the sheet setting check. Instances come only from twitter() and facebook(),
 * because the constructor is private.
 */
#include "platform/share/ShareActivity.h"

#include "platform/bridge/CommonFunction.h"
#include "platform/desktop/SystemBrowser.h"
#include "platform/share/ServicePost.h"

#include <cstdlib>

ServiceActivity::ServiceActivity(std::string type, std::string title) : _type(std::move(type)), _title(std::move(title))
{}

ServiceActivity ServiceActivity::twitter()
{
    return ServiceActivity("TwitterActivity", "Twitter");
}

ServiceActivity ServiceActivity::facebook()
{
    return ServiceActivity("FacebookActivity", "Facebook");
}

std::string ServiceActivity::activityImage() const
{
    return activityImage(CommonFunction::getInstance()->getSystemVersion());
}

std::string ServiceActivity::activityImage(const std::string& systemVersion) const
{
    // atoi reads the leading digits. So "7.1" gives 7 and the picture "TwitterActivityIcon7.png",
    // "6.1.3" gives 6 and "...Icon6.png", and an unreadable version gives 0 and Icon6.
    const bool newer = std::atoi(systemVersion.c_str()) > 6;
    return _title + (newer ? "ActivityIcon7.png" : "ActivityIcon6.png");
}

bool ServiceActivity::canPerformWithActivityItems(const std::vector<ActivityItem>& items) const
{
    // Only Url items are checked; text, picture and presenter items do not matter here.
    for (const ActivityItem& item : items)
        if (item.kind == ActivityItem::Kind::Url && SystemBrowser::isOpenable(item.text))
            return true;
    return false;
}

void ServiceActivity::prepareWithActivityItems(const std::vector<ActivityItem>& items)
{
    for (const ActivityItem& item : items)
        addItem(item);
}

void ServiceActivity::addItem(const ActivityItem& item)
{
    switch (item.kind) {
    case ActivityItem::Kind::Text: _text = item.text; break;
    case ActivityItem::Kind::Url: _url = item.text; break;
    case ActivityItem::Kind::Image: _image = item.picture; break;
    case ActivityItem::Kind::Presenter: _hasPresenter = true; break;
    }
}

void ServiceActivity::performActivity(std::function<void(bool)> activityDidFinish)
{
    // The sheet setting and a prepared Presenter item are checked before anything is shown. If
    // either is missing, the result is false at once and no sheet appears.
    if (!serviceHasSheet(_title) || !_hasPresenter) {
        activityDidFinish(false);
        return;
    }
    composePost(_title, _text, _url, _image, activityDidFinish);
}
