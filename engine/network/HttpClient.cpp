#include "engine/network/HttpClient.h"

#include <memory>
#include <string>

#include "engine/base/FirstFrame.h"
#include "engine/base/OwnedInstance.h"
#include "engine/base/Scheduler.h"
#include "engine/network/AddressForLog.h"
#include "engine/network/CurlLibrary.h"
#include "engine/network/CurlOptions.h"
#include "engine/platform/Director.h"

namespace cocos2d {
namespace network {
namespace {

OwnedInstance<HttpClient> instance;

const char kPumpKey[] = "HttpClient::dispatchResponses";

// Collects a body or header block, refusing anything above the limit.
struct Sink {
    std::vector<char>* bytes;
    bool overflowed = false;
};

size_t collect(char* data, size_t size, size_t count, void* userData)
{
    auto* sink = static_cast<Sink*>(userData);
    const size_t n = size * count;
    if (sink->bytes->size() + n > HttpClient::kMaxResponseBytes) {
        sink->overflowed = true;
        return 0;  // makes curl stop with a write error
    }
    sink->bytes->insert(sink->bytes->end(), data, data + n);
    return n;
}

int abortWhenStopping(void* userData, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<std::atomic<bool>*>(userData)->load() ? 1 : 0;
}

struct HeaderList {
    const CurlLibrary* curl;
    curl_slist* list = nullptr;
    ~HeaderList() { curl->curl_slist_free_all(list); }
};

}  // namespace

HttpClient* HttpClient::getInstance()
{
    return instance.get([] { return new HttpClient(); });
}

void HttpClient::destroyInstance()
{
    instance.reset();
}

HttpClient::HttpClient()
{
    // curl is loaded (and started) by the worker's first transfer, not here.
    _worker = std::thread(&HttpClient::workerLoop, this);
}

HttpClient::~HttpClient()
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    _worker.join();
    if (_scheduler != nullptr) {
        _scheduler->unschedule(kPumpKey, this);
        _scheduler->release();
    }
    for (HttpResponse* response : _pending)
        response->release();
    for (HttpResponse* response : _finished)
        response->release();
}

void HttpClient::send(HttpRequest* request)
{
    if (request == nullptr)
        return;
    hookIntoFrameLoop();
    // Made here, on the main thread, so that reference counts are only ever
    // touched on the main thread; the worker fills in plain data.
    auto* response = new HttpResponse(request);
    ++_underWay;
    // No first frame waits for the network: the transfer starts once that
    // frame is over. A run that ends before then drops it with its response;
    // the client it was sent through may have been replaced meanwhile.
    std::shared_ptr<HttpResponse> waiting(response, [](HttpResponse* dropped) { dropped->release(); });
    FirstFrame::whenOver([waiting] { getInstance()->startTransfer(waiting.get()); });
}

void HttpClient::startTransfer(HttpResponse* response)
{
    response->retain();
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _pending.push_back(response);
    }
    _wake.notify_one();
}

void HttpClient::hookIntoFrameLoop()
{
    // Looked up on every send: the Director's scheduler may have been
    // replaced or cleared (between tests) since the last one.
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    if (scheduler != _scheduler) {
        if (_scheduler != nullptr) {
            _scheduler->unschedule(kPumpKey, this);
            _scheduler->release();
        }
        _scheduler = scheduler;
        _scheduler->retain();
    }
    if (!_scheduler->isScheduled(kPumpKey, this)) {
        _scheduler->schedule([this](float) { dispatchResponses(); }, this, 0.0f, false, kPumpKey);
    }
}

void HttpClient::workerLoop()
{
    for (;;) {
        HttpResponse* response = nullptr;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_pending.empty(); });
            if (_stopping)
                return;
            response = _pending.front();
            _pending.pop_front();
        }
        perform(response->getHttpRequest(), response);
        std::lock_guard<std::mutex> lock(_mutex);
        _finished.push_back(response);
    }
}

void HttpClient::perform(HttpRequest* request, HttpResponse* response)
{
    const std::string failure = transfer(request, response);
    // The error text names the address, so that a log line of it tells which
    // request failed; never its user, password or query values.
    if (failure.empty())
        response->setSucceed(true);
    else
        response->setErrorBuffer(addressForLog(request->getUrl()) + ": " + failure);
}

std::string HttpClient::transfer(HttpRequest* request, HttpResponse* response)
{
    const CurlLibrary* lib = curlLibrary();
    if (lib == nullptr)
        return "cannot load the network library";
    CURL* curl = lib->curl_easy_init();
    if (curl == nullptr)
        return "cannot start a transfer";
    char error[CURL_ERROR_SIZE] = {0};
    Sink body{response->getResponseData()};
    Sink header{response->getResponseHeader()};
    HeaderList headers{lib};
    for (const std::string& line : request->getHeaders())
        headers.list = lib->curl_slist_append(headers.list, line.c_str());

    setText<CURLOPT_URL>(*lib, curl, request->getUrl());
    setText<CURLOPT_PROTOCOLS_STR>(*lib, curl, "http,https");
    // A redirect may point anywhere: a request carrying a body or headers of
    // its own (the login's password) follows none, so they reach no other host.
    const bool carriesData = request->getRequestType() == HttpRequest::Type::POST || !request->getHeaders().empty();
    setNumber<CURLOPT_FOLLOWLOCATION>(*lib, curl, carriesData ? 0L : 1L);
    setNumber<CURLOPT_MAXREDIRS>(*lib, curl, 5L);
    setText<CURLOPT_REDIR_PROTOCOLS_STR>(*lib, curl, "http,https");
    setNumber<CURLOPT_SSL_VERIFYPEER>(*lib, curl, 1L);
    setNumber<CURLOPT_SSL_VERIFYHOST>(*lib, curl, 2L);
    setNumber<CURLOPT_NOSIGNAL>(*lib, curl, 1L);
    setNumber<CURLOPT_CONNECTTIMEOUT>(*lib, curl, static_cast<long>(_connectTimeout.load()));
    setNumber<CURLOPT_TIMEOUT>(*lib, curl, static_cast<long>(_readTimeout.load()));
    setSize<CURLOPT_MAXFILESIZE_LARGE>(*lib, curl, static_cast<curl_off_t>(kMaxResponseBytes));
    setPointer<CURLOPT_ERRORBUFFER>(*lib, curl, error);
    setWriter<CURLOPT_WRITEFUNCTION>(*lib, curl, collect);
    setPointer<CURLOPT_WRITEDATA>(*lib, curl, &body);
    setWriter<CURLOPT_HEADERFUNCTION>(*lib, curl, collect);
    setPointer<CURLOPT_HEADERDATA>(*lib, curl, &header);
    setNumber<CURLOPT_NOPROGRESS>(*lib, curl, 0L);
    setProgress(*lib, curl, abortWhenStopping);
    setPointer<CURLOPT_XFERINFODATA>(*lib, curl, &_stopping);
    if (headers.list != nullptr)
        setPointer<CURLOPT_HTTPHEADER>(*lib, curl, headers.list);
    if (request->getRequestType() == HttpRequest::Type::POST) {
        setNumber<CURLOPT_POST>(*lib, curl, 1L);
        setSize<CURLOPT_POSTFIELDSIZE_LARGE>(*lib, curl, static_cast<curl_off_t>(request->getRequestDataSize()));
        setText<CURLOPT_COPYPOSTFIELDS>(*lib, curl, request->getRequestData() ? request->getRequestData() : "");
    }

    const CURLcode result = lib->curl_easy_perform(curl);
    long code = 0;
    getNumber<CURLINFO_RESPONSE_CODE>(*lib, curl, &code);
    lib->curl_easy_cleanup(curl);

    response->setResponseCode(code);
    if (body.overflowed || header.overflowed || result == CURLE_FILESIZE_EXCEEDED) {
        response->getResponseData()->clear();
        return "response larger than " + std::to_string(kMaxResponseBytes) + " bytes";
    }
    if (result != CURLE_OK)
        return error[0] != '\0' ? error : lib->curl_easy_strerror(result);
    if (code < 200 || code > 299)
        return "HTTP status " + std::to_string(code);
    return "";
}

void HttpClient::dispatchResponses()
{
    std::deque<HttpResponse*> ready;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        ready.swap(_finished);
    }
    while (!ready.empty()) {
        HttpResponse* response = ready.front();
        ready.pop_front();
        --_underWay;
        deliver(this, response);
        response->release();
    }
}

void HttpClient::deliver(HttpClient* client, HttpResponse* response)
{
    HttpRequest* request = response->getHttpRequest();
    Ref* owner = request->getTarget();
    // The request's own reference is the last one: whoever made the
    // request has let the owner go, so nobody is left to call back.
    if (owner != nullptr && owner->getReferenceCount() == 1)
        return;
    if (request->getSelector() != nullptr && owner != nullptr) {
        (owner->*request->getSelector())(client, response);
    } else if (request->getCallback()) {
        request->getCallback()(client, response);
    }
}

}  // namespace network
}  // namespace cocos2d
