// The social network on the desktop: the bridge's operations forward to the
// social-network service, which openFacebookSession makes on its first call.
#include "platform/bridge/CommonFunction.h"

#include "platform/social/MyFacebook.h"

namespace {

// Looks up a friend by position in the service's current friend list. A null service, an index
// below 0, or an index at or past the size gives null. With three friends, indexes 0 to 2 pass,
// while 3 and -1 give null.
const MyFacebook::Friend* friendAt(int index)
{
    MyFacebook* facebook = MyFacebook::getInstance();
    if (!facebook || index < 0 || index >= static_cast<int>(facebook->friends().size()))
        return nullptr;
    // The pointer points into the service's list, so callers copy the field at once.
    return &facebook->friends()[index];
}

}  // namespace

bool CommonFunction::openFacebookSession(bool allowLoginUI)
{
    // create is called on every open, so the service exists from the first open on. The login
    // interface is allowed only when the caller asks for it.
    return MyFacebook::create()->openSessionWithAllowLoginUI(allowLoginUI);
}

void CommonFunction::logoutFacebook()
{
    if (MyFacebook* facebook = MyFacebook::getInstance())
        facebook->logout();
}

bool CommonFunction::isFacebookLoggedIn()
{
    MyFacebook* facebook = MyFacebook::getInstance();
    return facebook && facebook->isLogin();
}

std::string CommonFunction::getFacebookId()
{
    MyFacebook* facebook = MyFacebook::getInstance();
    return facebook ? facebook->myFacebookID() : "";
}

std::string CommonFunction::getFacebookFirstName()
{
    MyFacebook* facebook = MyFacebook::getInstance();
    return facebook ? facebook->myFirstName() : "";
}

std::string CommonFunction::getFacebookAccessToken()
{
    MyFacebook* facebook = MyFacebook::getInstance();
    return facebook ? facebook->getAccessToken() : "";
}

int CommonFunction::getFacebookFriendCount()
{
    MyFacebook* facebook = MyFacebook::getInstance();
    return facebook ? static_cast<int>(facebook->friends().size()) : 0;
}

std::string CommonFunction::getFacebookFriendId(int index)
{
    const MyFacebook::Friend* entry = friendAt(index);
    return entry ? entry->id : "";
}

std::string CommonFunction::getFacebookFriendName(int index)
{
    const MyFacebook::Friend* entry = friendAt(index);
    return entry ? entry->name : "";
}

int CommonFunction::getFacebookFriendIndex(const std::string& friendId)
{
    MyFacebook* facebook = MyFacebook::getInstance();
    // Without a service, the answer is -1, which is outside any valid index.
    return facebook ? facebook->findFriendID(friendId) : -1;
}
