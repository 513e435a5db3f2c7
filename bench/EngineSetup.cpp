// Linked into every benchmark program: the engine is told about the game, as
// the game's own program tells it, before any benchmark's main runs.
#include "game/app/GameEngineConfig.h"

namespace {

const bool engineConfigured = (cocos2d::configureEngine(gameEngineConfig()), true);

}  // namespace
