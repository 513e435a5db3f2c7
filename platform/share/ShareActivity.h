#pragma once

#include "platform/share/SharePicture.h"

#include <functional>
#include <string>
#include <vector>

// What the share sheet hands its entries: the text chosen for the entry, the
// link, the picture and the presenter of compose sheets (the overlay).
struct ActivityItem {
    enum class Kind { Text, Url, Image, Presenter };
    Kind kind;
    std::string text;
    SharePicture picture;
};

// A custom entry of the share sheet that posts through its service's compose
// sheet: "TwitterActivity" or "FacebookActivity". The share sheet offers one
// only where the desktop's own entry for the service is missing, and only for
// items whose link the system can open.
class ServiceActivity
{
public:
    static ServiceActivity twitter();
    static ServiceActivity facebook();

    const std::string& activityType() const { return _type; }
    const std::string& activityTitle() const { return _title; }
    // The entry's picture: the flat one ("...Icon7.png") on a system whose
    // major version is above 6, else the glossy one ("...Icon6.png").
    std::string activityImage() const;
    std::string activityImage(const std::string& systemVersion) const;

    // True when one of the items is a link the system can open.
    bool canPerformWithActivityItems(const std::vector<ActivityItem>& items) const;
    void prepareWithActivityItems(const std::vector<ActivityItem>& items);
    // A later item of a kind replaces an earlier one.
    void addItem(const ActivityItem& item);
    // Posts through the compose sheet; finished(false) at once without one or without a presenter.
    void performActivity(std::function<void(bool completed)> activityDidFinish);

    const std::string& text() const { return _text; }
    const std::string& url() const { return _url; }

private:
    ServiceActivity(std::string type, std::string title);

    std::string _type;
    std::string _title;
    std::string _text;
    std::string _url;
    SharePicture _image;
    bool _hasPresenter = false;
};
