/*
 * Opens a library by soname, after swapping in any replacement registered for it, and resolves its
 * symbols by name, counting the missing ones.
 */
#include "engine/base/SharedLibrary.h"

#include <dlfcn.h>

#include <map>
#include <mutex>

#include "engine/base/Log.h"

namespace cocos2d {
namespace {

std::mutex substitutesMutex;
// Shared by every opening in the process, so substitutesMutex guards both reads and writes.
std::map<std::string, std::string> substitutes;

std::string substituteFor(const std::string& soname)
{
    std::lock_guard<std::mutex> lock(substitutesMutex);
    const auto found = substitutes.find(soname);
    return found != substitutes.end() ? found->second : soname;
}

}  // namespace

void SharedLibrary::substitute(const std::string& soname, const std::string& replacement)
{
    std::lock_guard<std::mutex> lock(substitutesMutex);
    substitutes[soname] = replacement;
}

SharedLibrary::SharedLibrary(std::string soname) : _soname(substituteFor(soname))
{
    // Local symbols: nothing opened later should resolve against this one by accident.
    _handle = dlopen(_soname.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (_handle == nullptr)
        log("library: cannot load %s (%s)", _soname.c_str(), dlerror());
}

void* SharedLibrary::lookup(const char* name)
{
    if (_handle == nullptr)
        return nullptr;
    void* symbol = dlsym(_handle, name);
    if (symbol == nullptr) {
        // Only the first missing name is logged; every one still counts, so complete() stays
        // false.
        if (_missing == 0)
            log("library: %s lacks %s", _soname.c_str(), name);
        ++_missing;
    }
    return symbol;
}

}  // namespace cocos2d
