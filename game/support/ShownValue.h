#pragma once
// Texts are set only when the value they show has changed: forming a text
// costs an allocation and a label's layout, which a frame where nothing changes
// must not pay.
#include <optional>

// True, with the shown value brought up to date, when the value differs from it.
template <typename T>
bool changes(T& shown, const T& value)
{
    if (shown == value)
        return false;
    shown = value;
    return true;
}

// The same for a value that nothing shows yet: the first call always changes it.
template <typename T>
bool changes(std::optional<T>& shown, const T& value)
{
    if (shown && *shown == value)
        return false;
    shown = value;
    return true;
}
