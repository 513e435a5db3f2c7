#pragma once

#include "platform/webview/WebPage.h"

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

// Loads one page for a web view without ever holding up a frame: the page
// and its first picture come through the engine's HTTP client, and the HTML
// is parsed and the picture decoded on worker threads. The answer arrives on
// the main thread, between frames. A new load replaces one under way, whose
// answer is then dropped; so does destroying the loader. An empty address
// (a page of the maker's while no server is configured) asks for nothing: no
// answer comes. While no server of the maker's is configured, every other load
// fails at once: nothing is sent.
class PageLoader
{
public:
    // ok is false when the page could not be fetched (no answer, an error
    // status, a body over the client's limit) or costs more to read than a
    // page may. The picture is null when the
    // page has none or it could not be read; the receiver owns it.
    using Done = std::function<void(bool ok, const WebPage& page, SDL_Surface* picture)>;

    explicit PageLoader(bool wantsPicture);
    ~PageLoader();
    PageLoader(const PageLoader&) = delete;
    PageLoader& operator=(const PageLoader&) = delete;

    void load(const std::string& address, Done done);
    bool isLoading() const;

    struct State;

private:
    std::shared_ptr<State> _state;
};
