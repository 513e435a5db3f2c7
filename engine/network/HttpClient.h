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
#include <thread>

#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"

namespace cocos2d {

class Scheduler;

namespace network {

class HttpClient {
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
    void setTimeoutForConnect(int seconds) { connectTimeout_ = seconds; }
    int getTimeoutForConnect() const { return connectTimeout_; }
    void setTimeoutForRead(int seconds) { readTimeout_ = seconds; }
    int getTimeoutForRead() const { return readTimeout_; }

    // Requests sent and not yet handed to their callbacks; main thread only.
    std::size_t requestsUnderWay() const { return underWay_; }

    // Hands every finished response to its callback; main thread only.
    // The frame loop calls it; tests without frames may call it directly.
    void dispatchResponses();

    ~HttpClient();

private:
    HttpClient();

    void hookIntoFrameLoop();
    void workerLoop();
    void perform(HttpRequest* request, HttpResponse* response);
    static void deliver(HttpClient* client, HttpResponse* response);

    std::atomic<int> connectTimeout_{30};
    std::atomic<int> readTimeout_{60};

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<HttpResponse*> pending_;   // waiting for the worker
    std::deque<HttpResponse*> finished_;  // waiting for the main thread
    std::atomic<bool> stopping_{false};
    std::thread worker_;
    Scheduler* scheduler_ = nullptr;  // holds a reference while hooked
    std::size_t underWay_ = 0;        // main thread only
};

}  // namespace network
}  // namespace cocos2d
