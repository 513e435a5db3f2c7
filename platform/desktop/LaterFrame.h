#pragma once

#include <functional>
#include <memory>

// Runs a service's completion on a later frame of the game loop, as a phone
// SDK answers some time after the call, unless the owner has gone by then (a
// service replaced, or the process ending).
void runOnLaterFrame(const std::shared_ptr<int>& owner, std::function<void()> task);
