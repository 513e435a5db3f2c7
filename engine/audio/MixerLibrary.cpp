/*
 * Loads the mixer binding once, on the first call, and hands back that same result, null included,
 * ever after.
 */
#include "engine/audio/MixerLibrary.h"

namespace CocosDenshion {

const MixerLibrary* mixerLibrary()
{
    static const MixerLibrary* const loaded = cocos2d::loadBinding<MixerLibrary>(MixerLibrary::kSoname);
    return loaded;
}

}  // namespace CocosDenshion
