#pragma once

// Registers the two banner plug-ins, "AdsAdmob" and "AdsMraid", with the
// engine's plug-in manager (again harmlessly).
void registerBannerPlugins();
