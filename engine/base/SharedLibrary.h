#pragma once
// A library opened by its soname when first needed instead of being linked:
// the program then starts without mapping it (and everything it depends on).
// Functions are looked up by name into typed pointers. A library that is not
// installed, or lacks a function, is logged once and reported as incomplete;
// callers then behave as when the service is unavailable.
#include <string>

// A binding is a struct of typed function pointers, listed once as an X-macro
// list of the library's own names (LIST(X) expanding to X(name) per
// function). ZG_LIBRARY_BINDING(LIST) declares each slot as a pointer of the
// library's declared type, under that same name, and eachSlot(visit), which
// hands every slot with its name to `visit`: the loader binds them through
// it, so no slot can be declared without being looked up.
#define ZG_LIBRARY_SLOT(name) decltype(&::name) name = nullptr;
#define ZG_LIBRARY_VISIT(name) visit(name, #name);
#define ZG_LIBRARY_BINDING(LIST)       \
    LIST(ZG_LIBRARY_SLOT)              \
    template <typename Visit>          \
    void eachSlot(Visit&& visit)       \
    {                                  \
        LIST(ZG_LIBRARY_VISIT)         \
    }                                  \
    template <typename Visit>          \
    void eachSlot(Visit&& visit) const \
    {                                  \
        LIST(ZG_LIBRARY_VISIT)         \
    }

namespace cocos2d {

class SharedLibrary
{
public:
    // Opens the library now; it stays loaded for the life of the process
    // (libraries such as glib or curl cannot be safely unloaded).
    explicit SharedLibrary(std::string soname);

    // Looks up a function (or object) by its exported name; a missing one is
    // logged and leaves the slot empty.
    template <typename Symbol>
    void bind(Symbol*& slot, const char* name)
    {
        slot = reinterpret_cast<Symbol*>(lookup(name));
    }

    // True when the library opened and every name asked for was found.
    bool complete() const { return _handle != nullptr && _missing == 0; }

    // Seam for tests: openings of soname from now on open replacement instead
    // (a library that is not installed, or one lacking the functions).
    static void substitute(const std::string& soname, const std::string& replacement);

private:
    void* lookup(const char* name);

    std::string _soname;
    void* _handle = nullptr;
    int _missing = 0;
};

// Loads a binding (see ZG_LIBRARY_BINDING) from the named library and hands a complete one to `start`
// (a library's own global start-up). Returns it when every function was found,
// nullptr otherwise; the caller keeps it for the life of the process.
template <typename Binding, typename Start>
const Binding* loadBinding(const std::string& soname, Start start)
{
    SharedLibrary library(soname);
    auto* binding = new Binding();
    binding->eachSlot([&library](auto& slot, const char* name) { library.bind(slot, name); });
    if (!library.complete()) {
        delete binding;
        return nullptr;
    }
    start(*binding);
    return binding;
}

template <typename Binding>
const Binding* loadBinding(const std::string& soname)
{
    return loadBinding<Binding>(soname, [](const Binding&) {});
}

}  // namespace cocos2d
