#pragma once

#include <utility>

/** Puts a value into a process-wide slot while it lives and the previous one back afterwards. */
template <typename Value>
class ScopedInstall
{
public:
    ScopedInstall(Value& slot, Value value)
        : _slot(slot), _previous(std::move(slot))
    {
        _slot = std::move(value);
    }
    ~ScopedInstall() { _slot = std::move(_previous); }
    ScopedInstall(const ScopedInstall&) = delete;
    ScopedInstall& operator=(const ScopedInstall&) = delete;

private:
    Value& _slot;
    Value _previous;
};
