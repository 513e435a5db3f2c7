#include "tests/platform/webview/PageServer.h"

#include <SDL.h>

#include <chrono>
#include <vector>

PageServer::PageServer()
{
    // The port the system picked is kept for host() and url().
    _port = _server.bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    // Binding alone does not serve requests; waiting until the listening loop runs means the first
    // request a test sends is answered.
    while (!_server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

PageServer::~PageServer()
{
    // A slowPage() handler still waiting would keep the server's thread busy, so stop() and join()
    // could wait on it; releasing first lets it answer.
    release();
    _server.stop();
    _thread.join();
}

void PageServer::page(const std::string& path, const std::string& body, const std::string& type)
{
    _server.Get(
        path, [body, type](const httplib::Request&, httplib::Response& response) { response.set_content(body, type); });
}

void PageServer::slowPage(const std::string& path, const std::string& body)
{
    _server.Get(path, [this, body](const httplib::Request&, httplib::Response& response) {
        std::unique_lock<std::mutex> lock(_mutex);
        // The predicate covers a release() that came before the request, which then answers at
        // once, and covers spurious wakeups.
        _released.wait(lock, [this] { return _isReleased; });
        response.set_content(body, "text/html");
    });
}

void PageServer::release()
{
    {
        // The flag is set under the mutex, so a handler between its check and its wait cannot miss
        // the notify.
        std::lock_guard<std::mutex> lock(_mutex);
        _isReleased = true;
    }
    _released.notify_all();
}

std::string PageServer::host() const
{
    return "127.0.0.1:" + std::to_string(_port);
}

std::string PageServer::url(const std::string& path) const
{
    return "http://" + host() + path;
}

std::string PageServer::picture(unsigned char red, unsigned char green, unsigned char blue)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, red, green, blue, 255));
    // BMP needs no encoder beyond SDL itself, and the loader reads it like any picture.
    std::vector<char> bytes(64 * 1024);
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_SaveBMP_RW(surface, stream, 0);
    // After saving, the stream's position is the number of bytes written, which is the length of
    // the BMP.
    const auto size = static_cast<std::size_t>(SDL_RWtell(stream));
    SDL_RWclose(stream);
    SDL_FreeSurface(surface);
    return std::string(bytes.data(), size);
}
