#pragma once
// How the program was asked to run: window or headless, device profile, and
// the headless run's length, screenshot and event script.
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace cocos2d {

/** The device shapes the game can be run as, in pixels. */
struct DeviceProfile {
    std::string name;
    int width;
    int height;

    /** "phone" 640x960, "tall" 640x1136, "tablet" 768x1024; false for other names. */
    static bool byName(const std::string& name, DeviceProfile& out);
    static DeviceProfile phone();
    /** Every profile, the default first. */
    static const std::vector<DeviceProfile>& all();
};

struct LaunchOptions {
    /** The command line asks for the help and nothing else. */
    bool helpWanted = false;
    bool headless = false;
    DeviceProfile profile = DeviceProfile::phone();
    /** Fixed steps to run headless; 0 when the length is given in seconds. */
    long frames = 0;
    double seconds = 0.0;
    std::string screenshotFile;
    std::string scriptFile;
    /** The window's size in pixels (headless: the drawn output's), the profile letterboxed in it; 0 for the profile's
     * own. */
    int windowWidth = 0;
    int windowHeight = 0;

    /** The options in force for this process (GLView::create reads them). */
    static LaunchOptions& current();
};

/**
 * Parses the command line. On a bad argument returns false with a message
 * (naming the argument) in error, as for --frames, --seconds or --screenshot
 * without --headless; "--help" or "-h" anywhere up to a bad argument answers
 * true with helpWanted set.
 */
bool parseLaunchOptions(int argc, const char* const* argv, LaunchOptions& out, std::string& error);

}  // namespace cocos2d
