#pragma once

#include "platform/share/SharePicture.h"
#include "platform/social/SocialSdk.h"

#include <map>
#include <string>
#include <vector>

// The social network: logs the player in with read permissions, learns the
// player's id and name and the friends (kept sorted by id as text, so that a
// friend is found by bisection), asks for the publish permission, posts a
// score, and shares a picture with a text through the in-game sheet or, when
// there is none, the web sharer page in the browser.
class MyFacebook
{
public:
    struct Friend {
        std::string id;
        std::string name;
    };

    static MyFacebook* getInstance();
    // Makes the service when there is none; answers the one there is.
    static MyFacebook* create();
    static void destroy();

    // False (and nothing else done) when no login screen may be shown and no saved login is there.
    bool openSessionWithAllowLoginUI(bool allowLoginUI);
    void logout();
    bool isLogin() const;
    std::string getAccessToken() const;

    const std::string& myFacebookID() const { return _facebookId; }
    const std::string& myFirstName() const { return _firstName; }
    const std::vector<Friend>& friends() const { return _friends; }
    // Index of the friend with this id, or -1.
    int findFriendID(const std::string& id) const { return indexOfFriend(_friends, id); }
    // Bisection over friends sorted by id as text.
    static int indexOfFriend(const std::vector<Friend>& friends, const std::string& id);

    // True when the publish permission is there; else asks for it and answers false.
    bool requestWritePermissions();
    bool hasPublishPermission() const { return _haveRequestedPublishPermissions; }
    void sendScore(int score);

    std::string getUserPictureLink() const { return getUserPictureLink(_facebookId); }
    static std::string getUserPictureLink(const std::string& userId);

    void updatePhotoWithDescNative(const SharePicture& image, const std::string& text, const std::string& link);

    void dialogCompleteWithUrl(const std::string& url);
    static std::map<std::string, std::string> parseURLParams(const std::string& query);

    // The names of the notifications posted so far, oldest first.
    const std::vector<std::string>& postedNotifications() const { return _posted; }
    const std::string& sessionStateChangedNotification() const { return _sessionStateChangedNotification; }
    const std::string& requestPermissionNotification() const { return _requestPermissionNotification; }
    const std::string& postFeedNotification() const { return _postFeedNotification; }

private:
    MyFacebook();
    void sessionStateChanged(SessionState state, const std::string& error);
    void getUserInfo();
    void getUserFriendList();
    void closeAndForgetFriends();
    void post(const std::string& notification) { _posted.push_back(notification); }

    bool _haveRequestedPublishPermissions = false;
    std::string _sessionStateChangedNotification;
    std::string _facebookId;
    std::string _firstName;
    std::string _requestPermissionNotification;
    std::string _postFeedNotification;
    std::vector<Friend> _friends;
    std::vector<std::string> _posted;
};
