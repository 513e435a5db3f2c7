#pragma once

#include <functional>

// Runs the work on the main thread once the first frame is over and curl,
// which every web address function needs (WebAddress), is loaded: no first
// frame needs an address, and the loading (curl with its TLS, directory and
// SSH libraries) happens on an engine thread, so the main thread never waits
// for it.
void whenWebAddressesReady(std::function<void()> work);
