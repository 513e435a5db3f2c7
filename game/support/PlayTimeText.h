#pragma once

#include <string>

// Play time as the status panel and the clear screen show it: "h:mm:ss", the hours never wrapped ("100:00:00").
std::string playTimeText(long long seconds);
