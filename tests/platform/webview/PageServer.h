#pragma once
// The maker's web server as the web views meet it, on 127.0.0.1 and a free
// port, for the time of one test: pages set by the test, a picture, and a
// page held back until the test lets it go.
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class PageServer
{
public:
    PageServer();
    ~PageServer();

    // Serves `body` under `path` with the given content type.
    void page(const std::string& path, const std::string& body, const std::string& type = "text/html");
    // A page that answers only after release().
    void slowPage(const std::string& path, const std::string& body);
    void release();

    std::string host() const;  // "127.0.0.1:PORT"
    std::string url(const std::string& path) const;

    // A small opaque PNG picture of the given colour.
    static std::string picture(unsigned char red, unsigned char green, unsigned char blue);

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    std::mutex _mutex;
    std::condition_variable _released;
    bool _isReleased = false;
};
