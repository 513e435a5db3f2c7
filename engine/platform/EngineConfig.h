#pragma once
// What the engine is told about the application it runs: its name, where its
// resources are, and which font names stand for which installed faces. The
// program sets it once at launch, before the engine is used; the engine knows
// nothing of any particular game.
#include <string>
#include <vector>

#include "engine/platform/CommandLineHelp.h"

namespace cocos2d {

/** A font name an application asks for, drawn with a face installed on the system. */
struct FontAlias {
    /** The requested font's file name without folder and extension. */
    std::string requestedStem;
    /** Family and style names of the face inside the installed file (collections hold several). */
    std::string family;
    std::string style;
    /** Installed files that may hold the face, tried in order. */
    std::vector<std::string> candidates;
};

struct EngineConfig {
    /** Names the data folder ($XDG_DATA_HOME/<name>/) and the program in its usage text. */
    std::string applicationName = "cocos2d-app";
    /** The resource root unless resourceRootVariable names a set environment variable. */
    std::string resourceRoot = "resources";
    std::string resourceRootVariable;
    std::vector<FontAlias> fontAliases;
    /** Options the program reads itself before the runner sees the command line, for usage and help. */
    std::vector<OptionHelp> applicationOptions;
    /** What the help says after the options (settings, files), ending with a line break; may be empty. */
    std::string helpNotes;
};

/** Sets the configuration; call it before the first use of FileUtils, labels or the launcher. */
void configureEngine(const EngineConfig& config);
const EngineConfig& engineConfig();

}  // namespace cocos2d
