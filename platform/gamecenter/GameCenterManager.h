#pragma once

// Made by the game state at launch; signs the player in to the game service.
class GameCenterManager
{
public:
    GameCenterManager();
};
