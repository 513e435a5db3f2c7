#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for the client tests. One connection
// at a time; routes:
//   /status/N       status N with the body "status N"
//   /echo           200 with the request body as the body
//   /bytes/N        200 with N bytes, Content-Length given
//   /chunked/N      200 with N bytes in chunks, no length given
//   /silent         never answers; waits until the client hangs up
//   /redirect       302 to /status/200
#include <atomic>
#include <mutex>
#include <string>
#include <thread>

class LocalHttpServer
{
public:
    struct Request {
        std::string method;
        std::string path;
        std::string head;  // request line and header lines
        std::string body;
    };

    LocalHttpServer();
    ~LocalHttpServer();

    std::string url(const std::string& path) const;
    Request lastRequest();

private:
    void serve();
    void handle(int connection);

    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stopping{false};
    std::mutex _mutex;
    Request _last;
    std::thread _thread;
};
