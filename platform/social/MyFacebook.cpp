/*
 * Keeps one service object over the SDK singleton: the login, the player's id and name and the
 * sorted friend list arrive through SDK callbacks, and each result is told to the game by
 * appending a notification name to a list. Every callback looks the object up again through
 * getInstance(), so an answer that comes after destroy() does nothing. A session that closes or
 * fails to log in drops the friends and the saved token. Sharing goes to the sheet when the
 * service has one, else to the browser, and the dialog's return address posts the feed
 * notification when it carries a post_id.
 */
#include "platform/social/MyFacebook.h"

#include "platform/desktop/OverlayLayer.h"
#include "platform/desktop/PlatformConfig.h"
#include "platform/desktop/SystemBrowser.h"
#include "platform/desktop/SystemLog.h"
#include "platform/share/ServicePost.h"
#include "platform/share/ShareAddress.h"

#include <algorithm>
#include <memory>

namespace {

const char kTag[] = "MyFacebook";
const char kGraphHost[] = "https://graph.facebook.com";
const char kPublishPermission[] = "publish_actions";
const int kAudienceFriends = 20;

// The one service; create() fills it and destroy() empties it, after which getInstance() answers
// null.
std::unique_ptr<MyFacebook> instance;

// The string under key, or empty when the record lacks it or holds another type there.
std::string textEntry(const nlohmann::json& record, const char* key)
{
    const auto found = record.find(key);
    return found != record.end() && found->is_string() ? found->get<std::string>() : "";
}

// The value of one hex digit of either case, or -1 for any other character.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Percent escapes removed; a "%" without two hex digits after it stays as it is.
std::string unescaped(const std::string& text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A '%' counts only with two characters after it, both hex digits: "%2F" becomes '/',
        // while "%2G" and a trailing "%4" are copied as they are.
        const int high = i + 2 < text.size() && text[i] == '%' ? hexValue(text[i + 1]) : -1;
        const int low = high >= 0 ? hexValue(text[i + 2]) : -1;
        if (low >= 0) {
            plain += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

}  // namespace

MyFacebook* MyFacebook::getInstance()
{
    return instance.get();
}

MyFacebook* MyFacebook::create()
{
    if (!instance)
        instance.reset(new MyFacebook());
    return instance.get();
}

void MyFacebook::destroy()
{
    instance.reset();
}

MyFacebook::MyFacebook()
{
    const std::string bundle = PlatformConfig::getInstance().bundleIdentifier();
    _sessionStateChangedNotification = bundle + ":SessionStateChangedNotification";
    _requestPermissionNotification = bundle + ":RequestPermissionNotification";
    _postFeedNotification = bundle + ":PostFeedNotification";
}

bool MyFacebook::openSessionWithAllowLoginUI(bool allowLoginUI)
{
    SocialSdk& sdk = SocialSdk::getInstance();
    // Without the login screen only a saved token can open the session, so nothing is asked of the
    // SDK otherwise.
    if (!allowLoginUI && sdk.state() != SessionState::CreatedTokenLoaded)
        return false;
    sdk.open({"user_likes", "email"}, allowLoginUI, [](SessionState state, const std::string& error) {
        if (MyFacebook* facebook = getInstance())
            facebook->sessionStateChanged(state, error);
    });
    return true;
}

void MyFacebook::sessionStateChanged(SessionState state, const std::string& error)
{
    // Either closed state drops the friends and the token; an open state fetches the user and the
    // friends only when it came without an error.
    if (state == SessionState::ClosedLoginFailed || state == SessionState::Closed) {
        closeAndForgetFriends();
    } else if (state == SessionState::Open && error.empty()) {
        systemLog(kTag, "Facebook User session found");
        getUserInfo();
        getUserFriendList();
    }
    // The notification follows every change, whatever the state, and comes before any error alert.
    post(_sessionStateChangedNotification);
    if (!error.empty())
        OverlayLayer::getInstance()->showAlert("Error", error, {"OK"}, nullptr);
}

void MyFacebook::closeAndForgetFriends()
{
    _friends.clear();
    SocialSdk::getInstance().closeAndClearTokenInformation();
}

void MyFacebook::getUserInfo()
{
    SocialSdk::getInstance().request("me", {}, "GET", [](const nlohmann::json& user, const std::string& error) {
        MyFacebook* facebook = getInstance();
        if (!facebook || !error.empty() || !user.is_object())
            return;
        facebook->_facebookId = textEntry(user, "id");
        facebook->_firstName = textEntry(user, "name");
    });
}

void MyFacebook::getUserFriendList()
{
    SocialSdk::getInstance().request(
        "me/friends", {}, "GET", [](const nlohmann::json& result, const std::string& error) {
            MyFacebook* facebook = getInstance();
            if (!facebook || !error.empty() || !result.is_object() || !result.contains("data") ||
                !result["data"].is_array())
                return;
            // The list is rebuilt whole and replaces the old one only on a good answer; a record
            // lacking id or name keeps an empty string there.
            std::vector<Friend> list;
            for (const auto& record : result["data"])
                list.push_back({textEntry(record, "id"), textEntry(record, "name")});
            // As text, character by character: "10" before "9".
            std::stable_sort(list.begin(), list.end(), [](const Friend& a, const Friend& b) { return a.id < b.id; });
            facebook->_friends = std::move(list);
        });
}

// With friends sorted as text, for example "10", "42", "9", looking up "9" tries "42" at index 1,
// moves lo to 2 and finds it there; an empty list answers -1 at once.
int MyFacebook::indexOfFriend(const std::vector<Friend>& friends, const std::string& id)
{
    int hi = static_cast<int>(friends.size()) - 1;
    if (hi < 0)
        return -1;
    int lo = 0;
    for (;;) {
        const int mid = lo + (hi - lo) / 2;
        const int order = id.compare(friends[mid].id);
        if (order == 0)
            return mid;
        if (order > 0) {
            lo = mid + 1;
            if (lo > hi)
                return -1;
        } else {
            // With one or two entries left, mid is lo and the id sorts before it, so it cannot be
            // further down.
            if (hi - lo <= 1)
                return -1;
            hi = mid - 1;
        }
    }
}

void MyFacebook::logout()
{
    if (isLogin())
        closeAndForgetFriends();
}

bool MyFacebook::isLogin() const
{
    return SocialSdk::getInstance().isOpen();
}

std::string MyFacebook::getAccessToken() const
{
    return SocialSdk::getInstance().accessToken();
}

bool MyFacebook::requestWritePermissions()
{
    if (_haveRequestedPublishPermissions)
        return true;
    SocialSdk& sdk = SocialSdk::getInstance();
    const auto& granted = sdk.permissions();
    if (std::find(granted.begin(), granted.end(), kPublishPermission) != granted.end()) {
        _haveRequestedPublishPermissions = true;
        return true;
    }
    // Asking answers false now; a grant later sets the flag and posts the permission notification.
    sdk.reauthorizeWithPublishPermissions({kPublishPermission}, kAudienceFriends, [](const std::string& error) {
        MyFacebook* facebook = getInstance();
        if (!facebook)
            return;
        systemLog(kTag, "Reauthorized with publish permissions.");
        // Counted only when the player granted it, so a refusal asks again next time.
        if (!error.empty())
            return;
        facebook->_haveRequestedPublishPermissions = true;
        facebook->post(facebook->_requestPermissionNotification);
    });
    return false;
}

void MyFacebook::sendScore(int score)
{
    if (!isLogin())
        return;
    SocialSdk& sdk = SocialSdk::getInstance();
    // The score goes as text; the SDK leaves the access_token out of its recorded line.
    sdk.request("me/scores", {{"score", std::to_string(score)}, {"access_token", sdk.accessToken()}}, "POST",
                [](const nlohmann::json& result, const std::string& error) {
                    if (!error.empty())
                        return systemLog(kTag, "Send FB Score Error");
                    for (const auto& [key, value] : result.items())
                        systemLog(kTag, "%s: %s", key.c_str(), value.dump().c_str());
                    systemLog(kTag, "Send FB Score");
                });
}

// For "100001" this gives kGraphHost followed by "/100001/picture"; an empty id gives "//picture"
// after the host.
std::string MyFacebook::getUserPictureLink(const std::string& userId)
{
    return std::string(kGraphHost) + "/" + userId + "/picture";
}

void MyFacebook::updatePhotoWithDescNative(const SharePicture& image, const std::string& text, const std::string& link)
{
    if (serviceHasSheet("Facebook")) {
        // The sheet receives the text and the link joined by one space.
        composePost("Facebook", text + " " + link, "", image, nullptr);
        return;
    }
    SystemBrowser::open(ShareAddress::facebookSharer(text, link));
}

void MyFacebook::dialogCompleteWithUrl(const std::string& url)
{
    const std::size_t question = url.find('?');
    const std::string query = question == std::string::npos ? "" : url.substr(question + 1);
    // With no '?' the query is empty, so there is no post_id and nothing is posted.
    if (parseURLParams(query).count("post_id"))
        post(_postFeedNotification);
}

std::map<std::string, std::string> MyFacebook::parseURLParams(const std::string& query)
{
    std::map<std::string, std::string> params;
    std::size_t start = 0;
    // The <= runs one more pass after a final '&', so an empty query or trailing part is read as
    // empty; parts without '=' are skipped and a repeated key keeps its last value, so
    // "post_id=1_2&x&post_id=3" maps post_id to "3".
    while (start <= query.size()) {
        const std::size_t amp = std::min(query.find('&', start), query.size());
        const std::string part = query.substr(start, amp - start);
        const std::size_t equals = part.find('=');
        if (equals != std::string::npos)
            params[part.substr(0, equals)] = unescaped(part.substr(equals + 1));
        start = amp + 1;
    }
    return params;
}
