/*
 * Keeps one process-wide EngineConfig in a function-local static, replaced whole by
 * configureEngine and read by engineConfig.
 */
#include "engine/platform/EngineConfig.h"

namespace cocos2d {

namespace {

EngineConfig& storedConfig()
{
    static EngineConfig config;
    return config;
}

}  // namespace

void configureEngine(const EngineConfig& config)
{
    storedConfig() = config;
}

const EngineConfig& engineConfig()
{
    return storedConfig();
}

}  // namespace cocos2d
