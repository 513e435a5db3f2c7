#include "engine/base/SharedLibrary.h"

#include <dlfcn.h>

#include <map>
#include <mutex>

#include "engine/base/Log.h"

namespace cocos2d {
namespace {

std::mutex substitutesMutex;
std::map<std::string, std::string> substitutes;

std::string substituteFor(const std::string& soname) {
    std::lock_guard<std::mutex> lock(substitutesMutex);
    const auto found = substitutes.find(soname);
    return found != substitutes.end() ? found->second : soname;
}

}  // namespace

void SharedLibrary::substitute(const std::string& soname, const std::string& replacement) {
    std::lock_guard<std::mutex> lock(substitutesMutex);
    substitutes[soname] = replacement;
}

SharedLibrary::SharedLibrary(std::string soname) : soname_(substituteFor(soname)) {
    // Local symbols: nothing opened later should resolve against this one by accident.
    handle_ = dlopen(soname_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) log("library: cannot load %s (%s)", soname_.c_str(), dlerror());
}

void* SharedLibrary::lookup(const char* name) {
    if (handle_ == nullptr) return nullptr;
    void* symbol = dlsym(handle_, name);
    if (symbol == nullptr) {
        if (missing_ == 0) log("library: %s lacks %s", soname_.c_str(), name);
        ++missing_;
    }
    return symbol;
}

}  // namespace cocos2d
