#include "online/ApplicationLogin.h"

void ApplicationLogin::init(AdvertisementManager* manager)
{
    advertisementManager = manager;
}

void ApplicationLogin::login()
{
    // Nothing is sent yet: the request and its reply come with the login work.
}
