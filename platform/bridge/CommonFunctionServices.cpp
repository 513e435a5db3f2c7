// The platform's own banner has no desktop counterpart and no caller in the
// game: showing and hiding it does nothing.
#include "platform/bridge/CommonFunction.h"

void CommonFunction::showPlatformBanner(bool) {}
void CommonFunction::hidePlatformBanner() {}
