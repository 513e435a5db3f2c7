// The stand-in for the maker's server, over plain sockets through libcurl:
// what it answers, what it refuses and what it records.
#include "tests/support/MakerServer.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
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

// One request; a POST when a body is given. A server that has not answered
// within the time-out gives status 0.
Answer fetch(const std::string& url, const std::vector<std::string>& headers = {},
             const std::optional<std::string>& body = std::nullopt)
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
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 10L);
    if (body) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body->data());
    }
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

TEST_F(MakerServerTest, LinksLeavingTheFolderAreNotFollowed)
{
    namespace fs = std::filesystem;
    const fs::path outside = fs::path(server.siteFolder()).parent_path() / "outside";
    fs::create_directories(outside);
    std::ofstream(outside / "secret.txt") << "secret";
    server.putFile("/inside.txt", "in");
    fs::create_symlink(outside / "secret.txt", fs::path(server.siteFolder()) / "secret.txt");
    fs::create_directory_symlink(outside, fs::path(server.siteFolder()) / "elsewhere");
    fs::create_symlink(fs::path(server.siteFolder()) / "inside.txt", fs::path(server.siteFolder()) / "alias.txt");

    EXPECT_EQ(fetch(server.url("/secret.txt")).status, 404);
    EXPECT_EQ(fetch(server.url("/elsewhere/secret.txt")).status, 404);
    EXPECT_EQ(fetch(server.url("/alias.txt")).body, "in") << "a link that stays inside is served";
}

TEST_F(MakerServerTest, ABodyOverTheLimitIsRefusedUnread)
{
    server.putFile(kLogin, "{}");
    // Not a form: httplib already holds forms to 8 KB.
    const std::vector<std::string> headers{kGoodHeader, "Content-Type: application/octet-stream"};
    EXPECT_EQ(fetch(server.url(kLogin), headers, std::string(4 * 1024 * 1024, 'x')).status, 413);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(fetch(server.url(kLogin), {kGoodHeader}, "pn=x").status, 200);
}

TEST_F(MakerServerTest, ControlBytesAreLoggedAsOneMarkARun)
{
    server.putFile(kLogin, "{}");
    fetch(server.url(kLogin), {kGoodHeader}, "pn=" + std::string(1000, '\0') + "&x=\x01\n");
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["body"], "pn=[1000 control bytes]&x=[1 control bytes]\n");
}

TEST_F(MakerServerTest, IdleConnectionsHoldUpNoRequest)
{
    server.putFile("/page.html", "page");
    const std::string host = server.host();
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(std::stoi(host.substr(host.find(':') + 1))));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::vector<int> idle;
    for (int i = 0; i < 200; ++i) {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        idle.push_back(socket);
    }
    // Before, the answer came after the idle ones had each held a worker for five seconds.
    EXPECT_EQ(fetch(server.url("/page.html")).body, "page");
    for (int socket : idle)
        close(socket);
}

// Workers are started as connections come: one made ahead for each of a
// crowd would hold up every start on a busy machine.
TEST_F(MakerServerTest, AServerThatAnsweredOneRequestHoldsAFewThreads)
{
    server.putFile("/page.html", "page");
    EXPECT_EQ(fetch(server.url("/page.html")).body, "page");
    const std::filesystem::path threads = "/proc/" + std::to_string(server.pid()) + "/task";
    const auto count = std::distance(std::filesystem::directory_iterator(threads), {});
    EXPECT_LE(count, 8) << "threads of the server";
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

}  // namespace
