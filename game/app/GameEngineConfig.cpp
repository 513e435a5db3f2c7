#include "game/app/GameEngineConfig.h"

#include "game/support/GameFont.h"

cocos2d::EngineConfig gameEngineConfig()
{
    cocos2d::EngineConfig config;
    config.applicationName = "zephyrgap";
    // The build's resources folder, unless ZEPHYRGAP_RESOURCES points elsewhere.
    config.resourceRoot = ZG_RESOURCE_ROOT;
    config.resourceRootVariable = "ZEPHYRGAP_RESOURCES";
    // The game's typeface cannot be shipped. Noto Sans CJK JP Bold (Debian's
    // fonts-noto-cjk) covers simplified Chinese, kana and the rare unit
    // characters of the huge numbers; it lives in a collection of ten faces, so
    // the face is looked up by its names, not by a fixed index.
    config.fontAliases.push_back(
        {kGameFontFace,
         "Noto Sans CJK JP",
         "Bold",
         {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", "/usr/share/fonts/noto-cjk/NotoSansCJK-Bold.ttc"}});
    return config;
}
