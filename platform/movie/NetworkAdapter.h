#pragma once

#include "platform/movie/RewardAdapter.h"

#include <string>

// What every adapter does alike around its network's SDK: it holds the
// network, finds its SDK class by name, and names itself in the log after
// the network's code.
template <class Network>
class NetworkAdapter : public RewardAdapter
{
public:
    bool isNetworkAvailable() override { return availableOrLogged(_network.className()); }

    Network& network() { return _network; }

protected:
    // The adapter's class name, as the mediation looks it up.
    std::string name() const { return adapterClassName(_network.code()); }
    const std::string& code() const { return _network.code(); }
    // The developer log line of a network event.
    void logEvent(const char* event) const { logFor(code(), "%s: %s", name().c_str(), event); }

    Network _network;
};
