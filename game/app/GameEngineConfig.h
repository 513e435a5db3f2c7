#pragma once
// What the engine is told about this game: the programs that run the game's
// code (the game itself, its tools, tests and benchmarks) hand it to the
// engine before anything else.
#include "engine/platform/EngineConfig.h"

cocos2d::EngineConfig gameEngineConfig();
