// Sharing on the desktop: the bridge's sharing operations forward to the
// sharing service, which does nothing before createGameShare.
#include "platform/bridge/CommonFunction.h"

#include "platform/bridge/BridgeText.h"

#include "platform/share/GameShare.h"

// Makes the sharing service. Every operation below looks it up again and does nothing while there
// is none.
void CommonFunction::createGameShare()
{
    GameShare::create();
}

void CommonFunction::setShareInfo(const char* title, const char* text, const char* url, const char* imagePath)
{
    // The bridge takes the title first, but setInfo takes text, url, then title. The picture is
    // loaded from imagePath here, at the moment the info is set.
    if (GameShare* share = GameShare::getInstance())
        share->setInfo(textOf(text), textOf(url), textOf(title), SharePicture::load(textOf(imagePath)));
}

void CommonFunction::showShareMenu()
{
    if (GameShare* share = GameShare::getInstance())
        share->showShareMenu();
}

void CommonFunction::shareMail()
{
    if (GameShare* share = GameShare::getInstance())
        share->shareMail();
}

void CommonFunction::shareTwitter()
{
    if (GameShare* share = GameShare::getInstance())
        share->shareTwitter();
}

void CommonFunction::shareFacebook()
{
    if (GameShare* share = GameShare::getInstance())
        share->shareFacebook();
}

void CommonFunction::shareLine()
{
    if (GameShare* share = GameShare::getInstance())
        share->shareLine();
}

bool CommonFunction::isShared()
{
    // Answers false without a service.
    GameShare* share = GameShare::getInstance();
    return share && share->isShared();
}

void CommonFunction::resetShared()
{
    if (GameShare* share = GameShare::getInstance())
        share->resetShared();
}
