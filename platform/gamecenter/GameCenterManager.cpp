#include "platform/gamecenter/GameCenterManager.h"

#include "platform/bridge/CommonFunction.h"

GameCenterManager::GameCenterManager()
{
    // Both arguments are ignored; the service signs the local player in.
    CommonFunction::getInstance()->createGameCenter("", 1);
}
