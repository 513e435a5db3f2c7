#pragma once

#include "cocos2d.h"

class AdvertisementManager;

// The launch's login to the maker's server, whose reply configures the
// advertising manager. Sending and applying the reply come with the login
// work; until then login() sends nothing.
class ApplicationLogin : public cocos2d::Ref
{
public:
    void init(AdvertisementManager* manager);
    void login();

private:
    AdvertisementManager* advertisementManager = nullptr;
};
