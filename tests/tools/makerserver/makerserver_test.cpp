// The stand-in for the maker's server, over plain sockets through libcurl:
// what it answers, what it refuses and what it records.
#include "tests/support/MakerServer.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Answer {
    long status = 0;
    std::string body;
    std::string contentType;
};

size_t collect(char* data, size_t size, size_t count, void* out)
{
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

// One request; a POST when a body is given.
Answer fetch(const std::string& url, const std::vector<std::string>& headers = {}, const char* body = nullptr)
{
    Answer answer;
    CURL* curl = curl_easy_init();
    curl_slist* list = nullptr;
    for (const std::string& header : headers)
        list = curl_slist_append(list, header.c_str());
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);
    curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer.body);
    if (body)
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body);
    if (curl_easy_perform(curl) == CURLE_OK) {
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
        char* type = nullptr;
        curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &type);
        answer.contentType = type ? type : "";
    }
    curl_slist_free_all(list);
    curl_easy_cleanup(curl);
    return answer;
}

const char kLogin[] = "/vexlo/post/post_ios.php";
const char kGoodHeader[] = "Authorization: Basic YWRtaW46cEs3ZG0yUVo=";

class MakerServerTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(server.isRunning()); }
    zgtest::MakerServer server;
};

TEST_F(MakerServerTest, LoginNeedsTheBasicHeaderOfTheGame)
{
    server.putFile(kLogin, R"({"USERID": 1})");
    EXPECT_EQ(fetch(server.url(kLogin), {}, "pn=x").status, 401);
    EXPECT_EQ(fetch(server.url(kLogin), {"Authorization: Basic YWRtaW46d3Jvbmc="}, "pn=x").status, 401);
    const Answer good = fetch(server.url(kLogin), {kGoodHeader}, "pn=x");
    EXPECT_EQ(good.status, 200);
    EXPECT_EQ(good.body, R"({"USERID": 1})");
    EXPECT_EQ(good.contentType, "application/json");
}

TEST_F(MakerServerTest, TextRepliesPointBackAtTheHostAsked)
{
    server.putFile("/ad/ios/house_top/index.html", "<img src=\"http://{{host}}/i.png\">");
    const Answer page = fetch(server.url("/ad/ios/house_top/?pn=com.zephyrgap.tower&l=ja"));
    EXPECT_EQ(page.status, 200);
    EXPECT_EQ(page.body, "<img src=\"http://" + server.host() + "/i.png\">");
}

TEST_F(MakerServerTest, StatusFileShapesTheAnswer)
{
    server.putFile(kLogin, "busy");
    server.putStatus(kLogin, 500);
    EXPECT_EQ(fetch(server.url(kLogin), {kGoodHeader}, "pn=x").status, 500);
}

TEST_F(MakerServerTest, NothingOutsideTheFolderIsServed)
{
    server.putFile("/inside.txt", "in");
    EXPECT_EQ(fetch(server.url("/inside.txt")).body, "in");
    EXPECT_EQ(fetch(server.url("/../../../../etc/passwd")).status, 404);
    EXPECT_EQ(fetch(server.url("/%2e%2e/%2e%2e/etc/passwd")).status, 404);
    EXPECT_EQ(fetch(server.url("/missing.png")).status, 404);
}

TEST_F(MakerServerTest, EveryRequestIsRecordedAsAJsonLine)
{
    server.putFile(kLogin, "{}");
    fetch(server.url(kLogin), {kGoodHeader}, "pn=a&json=1");
    fetch(server.url("/nothing?x=1"));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0]["method"], "POST");
    EXPECT_EQ(requests[0]["path"], kLogin);
    EXPECT_EQ(requests[0]["headers"]["Authorization"], "Basic YWRtaW46cEs3ZG0yUVo=");
    EXPECT_EQ(requests[0]["body"], "pn=a&json=1");
    EXPECT_EQ(requests[0]["status"], 200);
    EXPECT_EQ(requests[1]["method"], "GET");
    EXPECT_EQ(requests[1]["query"], "x=1");
    EXPECT_EQ(requests[1]["status"], 404);
}

TEST_F(MakerServerTest, ListensOnLoopbackOnly)
{
    // The server names the loopback address, and nothing answers on another
    // address of the machine at its port.
    EXPECT_EQ(server.host().rfind("127.0.0.1:", 0), 0u);
    const std::string port = server.host().substr(server.host().find(':') + 1);
    EXPECT_EQ(fetch("http://127.0.0.2:" + port + "/").status, 0);
}

} // namespace
