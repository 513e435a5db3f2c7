#pragma once
// HTTP over libcurl on one worker thread. Requests run in the order sent;
// their responses wait until the main thread hands them out with
// dispatchResponses(), which the Director's scheduler calls every frame once
// a request has been sent, so every callback runs on the main thread between
// frames. Certificates and host names are always verified. A request with a
// body or headers of its own follows no redirect: the redirect's reply is its
// failure.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"

namespace cocos2d {

class Scheduler;

namespace network {

class HttpClient
{
public:
    // Bodies (and header blocks) above this size fail the request.
    static constexpr std::size_t kMaxResponseBytes = 1024 * 1024;

    static HttpClient* getInstance();
    // Stops the worker (aborting a transfer under way) and drops every
    // pending request and response without calling back.
    static void destroyInstance();

    // Holds a reference to the request until its response has been handled.
    void send(HttpRequest* request);

    // Time-outs in seconds: 30 to connect, 60 for the whole transfer.
    void setTimeoutForConnect(int seconds) { _connectTimeout = seconds; }
    int getTimeoutForConnect() const { return _connectTimeout; }
    void setTimeoutForRead(int seconds) { _readTimeout = seconds; }
    int getTimeoutForRead() const { return _readTimeout; }

    // Requests sent and not yet handed to their callbacks; main thread only.
    std::size_t requestsUnderWay() const { return _underWay; }

    // Hands every finished response to its callback; main thread only.
    // The frame loop calls it; tests without frames may call it directly.
    void dispatchResponses();

    ~HttpClient();

private:
    HttpClient();

    void hookIntoFrameLoop();
    /** Hands the worker a transfer to make; holds a reference of its own. */
    void startTransfer(HttpResponse* response);
    void workerLoop();
    void perform(HttpRequest* request, HttpResponse* response);
    // Makes the transfer into the response; the cause of its failure, or "".
    std::string transfer(HttpRequest* request, HttpResponse* response);
    static void deliver(HttpClient* client, HttpResponse* response);

    std::atomic<int> _connectTimeout{30};
    std::atomic<int> _readTimeout{60};

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<HttpResponse*> _pending;   // waiting for the worker
    std::deque<HttpResponse*> _finished;  // waiting for the main thread
    std::atomic<bool> _stopping{false};
    std::thread _worker;
    Scheduler* _scheduler = nullptr;  // holds a reference while hooked
    std::size_t _underWay = 0;        // main thread only
};

}  // namespace network
}  // namespace cocos2d
