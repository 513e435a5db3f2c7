#include "engine/network/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "engine/base/FirstFrame.h"
#include "tests/engine/network/LocalHttpServer.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TlsTestServer.h"

namespace {

using cocos2d::Ref;
using cocos2d::network::HttpClient;
using cocos2d::network::HttpRequest;
using cocos2d::network::HttpResponse;

struct Outcome {
    bool arrived = false;
    bool succeed = false;
    long code = -1;
    std::string body;
    std::string headers;
    std::string error;
    std::string tag;
};

// An owner as the game has them: a reference-counted object whose member
// function receives the response.
class Owner : public Ref
{
public:
    Owner(Outcome* outcome, bool* destroyed) : _outcome(outcome), _destroyed(destroyed) {}
    ~Owner() override { *_destroyed = true; }
    void onResponse(HttpClient*, HttpResponse* response)
    {
        _outcome->arrived = true;
        _outcome->code = response->getResponseCode();
    }

private:
    Outcome* _outcome;
    bool* _destroyed;
};

class HttpClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setenv("no_proxy", "127.0.0.1", 1);
        _client = HttpClient::getInstance();
        _client->setTimeoutForConnect(5);
        _client->setTimeoutForRead(20);
    }
    void TearDown() override { HttpClient::destroyInstance(); }

    HttpRequest* makeRequest(const std::string& path, Outcome* outcome, HttpRequest::Type type = HttpRequest::Type::GET)
    {
        auto* request = new HttpRequest();
        request->setUrl(_server.url(path).c_str());
        request->setRequestType(type);
        request->setTag(path.c_str());
        request->setResponseCallback([outcome](HttpClient*, HttpResponse* response) {
            outcome->arrived = true;
            outcome->succeed = response->isSucceed();
            outcome->code = response->getResponseCode();
            outcome->body.assign(response->getResponseData()->begin(), response->getResponseData()->end());
            outcome->headers.assign(response->getResponseHeader()->begin(), response->getResponseHeader()->end());
            outcome->error = response->getErrorBuffer();
            outcome->tag = response->getHttpRequest()->getTag();
        });
        return request;
    }

    // Sends and releases the caller's reference, as the game does.
    void send(HttpRequest* request)
    {
        _client->send(request);
        request->release();
    }

    // Pumps like the frame loop until the outcome arrives (bounded wait).
    void pumpUntil(const Outcome& outcome)
    {
        for (int i = 0; i < 6000 && !outcome.arrived; ++i) {
            _client->dispatchResponses();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(outcome.arrived) << "no response was delivered";
    }

    LocalHttpServer _server;
    HttpClient* _client = nullptr;
};

TEST_F(HttpClientTest, StatusDecidesSuccess)
{
    const struct {
        int status;
        bool succeed;
    } cases[] = {{200, true}, {201, true}, {299, true}, {204, true}, {404, false}, {500, false}, {302, false}};
    for (const auto& c : cases) {
        Outcome outcome;
        send(makeRequest("/status/" + std::to_string(c.status), &outcome));
        pumpUntil(outcome);
        EXPECT_EQ(outcome.code, c.status);
        EXPECT_EQ(outcome.succeed, c.succeed) << c.status;
        EXPECT_EQ(outcome.error.empty(), c.succeed) << c.status;
        EXPECT_EQ(outcome.tag, "/status/" + std::to_string(c.status));
    }
}

TEST_F(HttpClientTest, ResponsesWaitForTheMainThreadPump)
{
    Outcome outcome;
    send(makeRequest("/status/200", &outcome));
    // Give the worker ample time: without a pump nothing may be delivered.
    for (int i = 0; i < 100 && _server.lastRequest().path.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(outcome.arrived);
    pumpUntil(outcome);
    EXPECT_EQ(outcome.body, "status 200");
    EXPECT_NE(outcome.headers.find("X-Served-By: local-test"), std::string::npos);
}

TEST_F(HttpClientTest, TheFrameLoopDeliversResponses)
{
    // A new engine starts with empty schedules: every send hooks in again.
    for (int round = 0; round < 2; ++round) {
        zgtest::HeadlessEngine engine;
        Outcome outcome;
        send(makeRequest("/status/200", &outcome));
        for (int i = 0; i < 6000 && !outcome.arrived; ++i) {
            engine.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_TRUE(outcome.arrived) << "round " << round;
        EXPECT_TRUE(outcome.succeed) << "round " << round;
    }
}

TEST_F(HttpClientTest, PostSendsBodyAndHeaders)
{
    Outcome outcome;
    HttpRequest* request = makeRequest("/echo", &outcome, HttpRequest::Type::POST);
    const std::string body = "pn=a&pv=1.0&json=1";
    request->setRequestData(body.data(), body.size());
    request->setHeaders({"Authorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ=="});
    send(request);
    pumpUntil(outcome);
    EXPECT_TRUE(outcome.succeed);
    EXPECT_EQ(outcome.body, body);
    const LocalHttpServer::Request seen = _server.lastRequest();
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.body, body);
    EXPECT_NE(seen.head.find("\r\nAuthorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==\r\n"), std::string::npos);
}

TEST_F(HttpClientTest, BodiesAboveTheLimitFailCleanly)
{
    const size_t limit = HttpClient::kMaxResponseBytes;
    const struct {
        std::string path;
        bool succeed;
    } cases[] = {
        {"/bytes/" + std::to_string(limit), true},
        {"/bytes/" + std::to_string(limit + 1), false},
        {"/chunked/" + std::to_string(limit), true},
        {"/chunked/" + std::to_string(limit + 1), false},
    };
    for (const auto& c : cases) {
        Outcome outcome;
        send(makeRequest(c.path, &outcome));
        pumpUntil(outcome);
        EXPECT_EQ(outcome.succeed, c.succeed) << c.path;
        if (c.succeed) {
            EXPECT_EQ(outcome.body.size(), limit) << c.path;
        } else {
            EXPECT_TRUE(outcome.body.empty()) << c.path;
            EXPECT_NE(outcome.error.find("larger than"), std::string::npos) << c.path << ": " << outcome.error;
        }
    }
}

TEST_F(HttpClientTest, ASilentServerTimesOut)
{
    _client->setTimeoutForRead(1);
    Outcome outcome;
    send(makeRequest("/silent", &outcome));
    pumpUntil(outcome);
    EXPECT_FALSE(outcome.succeed);
    EXPECT_EQ(outcome.code, 0);
    EXPECT_FALSE(outcome.error.empty());
    // The client is still usable afterwards.
    Outcome next;
    send(makeRequest("/status/200", &next));
    pumpUntil(next);
    EXPECT_TRUE(next.succeed);
}

TEST_F(HttpClientTest, UnreachableAndUnsupportedAddressesFail)
{
    // A port that was just free: nothing listens there any more.
    std::string closedUrl;
    {
        LocalHttpServer gone;
        closedUrl = gone.url("/status/200");
    }
    const std::string urls[] = {closedUrl, "ftp://127.0.0.1/file", "file:///etc/hostname", "not a url"};
    for (const auto& url : urls) {
        Outcome outcome;
        HttpRequest* request = makeRequest("/", &outcome);
        request->setUrl(url.c_str());
        send(request);
        pumpUntil(outcome);
        EXPECT_FALSE(outcome.succeed) << url;
        EXPECT_TRUE(outcome.body.empty()) << url;
        EXPECT_FALSE(outcome.error.empty()) << url;
    }
}

// A failure's text names the address, so that its log line tells which
// request failed, but never the user, the password or a query value.
TEST_F(HttpClientTest, AFailureNamesItsAddressAndNoCredentials)
{
    // "127.0.0.1:PORT", to write addresses with a user part.
    const auto hostOf = [](const LocalHttpServer& local) { return local.url("").substr(std::strlen("http://")); };
    const std::string server = hostOf(_server);
    std::string closedServer;
    {
        LocalHttpServer gone;
        closedServer = hostOf(gone);
    }
    const struct {
        const char* name;
        std::string url;
        std::string error;  // how the error text starts
    } cases[] = {
        {"ErrorStatus", "http://admin:hunter2@" + server + "/status/404?token=hunter2#hunter2",
         "http://" + server + "/status/404?token=*: HTTP status 404"},
        {"NothingListens", "http://admin:hunter2@" + closedServer + "/a.png?sig=hunter2",
         "http://" + closedServer + "/a.png?sig=*: "},
        {"BodyTooLarge", "http://" + server + "/bytes/" + std::to_string(HttpClient::kMaxResponseBytes + 1),
         "http://" + server + "/bytes/" + std::to_string(HttpClient::kMaxResponseBytes + 1) + ": response larger"},
    };
    for (const auto& c : cases) {
        Outcome outcome;
        HttpRequest* request = makeRequest("/", &outcome);
        request->setUrl(c.url.c_str());
        send(request);
        pumpUntil(outcome);
        EXPECT_FALSE(outcome.succeed) << c.name;
        EXPECT_EQ(outcome.error.rfind(c.error, 0), 0u) << c.name << ": " << outcome.error;
        EXPECT_EQ(outcome.error.find("hunter2"), std::string::npos) << c.name << ": " << outcome.error;
    }
}

TEST_F(HttpClientTest, AnUntrustedCertificateIsRefused)
{
    TlsTestServer tls;
    if (!tls.available())
        GTEST_SKIP() << "the openssl tool is not installed";
    Outcome outcome;
    HttpRequest* request = makeRequest("/", &outcome);
    request->setUrl(tls.url("/").c_str());
    send(request);
    pumpUntil(outcome);
    EXPECT_FALSE(outcome.succeed);
    EXPECT_TRUE(outcome.body.empty());
    EXPECT_NE(outcome.error.find("certificate"), std::string::npos) << outcome.error;
}

TEST_F(HttpClientTest, RedirectsAreFollowed)
{
    Outcome outcome;
    send(makeRequest("/redirect", &outcome));
    pumpUntil(outcome);
    EXPECT_TRUE(outcome.succeed);
    EXPECT_EQ(outcome.body, "status 200");
}

TEST_F(HttpClientTest, NoCallbackOnceItsOwnerIsGone)
{
    Outcome ownerOutcome;
    bool ownerDestroyed = false;
    auto* owner = new Owner(&ownerOutcome, &ownerDestroyed);
    HttpRequest* request = makeRequest("/status/200", &ownerOutcome);
    request->setResponseCallback(owner, httpresponse_selector(Owner::onResponse));
    send(request);
    owner->release();              // the game lets its object go before the answer
    EXPECT_FALSE(ownerDestroyed);  // the request still needs it until delivery

    // The worker runs requests in order: once a later one is delivered, the
    // owner's response has been handled too.
    Outcome later;
    send(makeRequest("/status/200", &later));
    pumpUntil(later);
    _client->dispatchResponses();
    EXPECT_FALSE(ownerOutcome.arrived);
    EXPECT_TRUE(ownerDestroyed);
}

TEST_F(HttpClientTest, ALiveOwnerIsCalledBack)
{
    Outcome outcome;
    bool destroyed = false;
    auto* owner = new Owner(&outcome, &destroyed);
    const auto forward = [owner](HttpClient* client, HttpResponse* response) { owner->onResponse(client, response); };
    HttpRequest* viaSelector = makeRequest("/status/404", &outcome);
    viaSelector->setResponseCallback(owner, httpresponse_selector(Owner::onResponse));
    send(viaSelector);
    pumpUntil(outcome);
    EXPECT_EQ(outcome.code, 404);

    outcome = Outcome();
    HttpRequest* viaFunction = makeRequest("/status/201", &outcome);
    viaFunction->setResponseCallback(owner, forward);
    send(viaFunction);
    pumpUntil(outcome);
    EXPECT_EQ(outcome.code, 201);
    EXPECT_FALSE(destroyed);
    owner->release();
    EXPECT_TRUE(destroyed);
}

TEST_F(HttpClientTest, DestroyingTheClientDropsPendingWorkWithoutCallbacks)
{
    Outcome silent;
    Outcome queued;
    send(makeRequest("/silent", &silent));  // in flight, under a 20 s time-out
    send(makeRequest("/status/200", &queued));
    for (int i = 0; i < 200 && _server.lastRequest().path != "/silent"; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    HttpClient::destroyInstance();
    EXPECT_FALSE(silent.arrived);
    EXPECT_FALSE(queued.arrived);
    _client = HttpClient::getInstance();
    Outcome after;
    send(makeRequest("/status/200", &after));
    pumpUntil(after);
    EXPECT_TRUE(after.succeed);
}

// From a run's launch until its first frame is over nothing goes out: a
// request sent meanwhile starts once that frame is over, and one whose run
// ended first is dropped (the worker sends in order, so the one after it,
// arriving, shows it never went).
TEST_F(HttpClientTest, TransfersWaitForTheFirstFrame)
{
    Outcome waited;
    cocos2d::FirstFrame::begin();
    send(makeRequest("/status/201", &waited));
    cocos2d::FirstFrame::end();
    pumpUntil(waited);
    EXPECT_EQ(waited.code, 201);

    Outcome dropped;
    cocos2d::FirstFrame::begin();
    send(makeRequest("/status/202", &dropped));
    cocos2d::FirstFrame::runEnded();
    Outcome after;
    send(makeRequest("/status/200", &after));
    pumpUntil(after);
    EXPECT_FALSE(dropped.arrived);
    EXPECT_EQ(_server.lastRequest().path, "/status/200");
}

}  // namespace
