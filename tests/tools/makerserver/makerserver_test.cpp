// The stand-in for the maker's server, over plain sockets through libcurl:
// what it answers, what it refuses and what it records.
#include "tests/support/MakerServer.h"
#include "tests/tools/makerserver/LoopbackSocket.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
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

// Not a form, so that the form limit of httplib, which held forms to 8 KB
// before the body was read as it came, takes no part.
TEST_F(MakerServerTest, ALongBodyIsLoggedAsItsFirstBytesAndItsLength)
{
    server.putFile(kLogin, "{}");
    const std::vector<std::string> headers{kGoodHeader, "Content-Type: application/octet-stream"};
    EXPECT_EQ(fetch(server.url(kLogin), headers, std::string(2048, 'a') + std::string(8000, 'b')).status, 200);
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    const std::string body = requests[0]["body"];
    EXPECT_EQ(body.size(), 2048u);
    EXPECT_EQ(body.find('b'), std::string::npos) << "the log holds more than the body's first bytes";
    EXPECT_EQ(requests[0]["bodyLength"], 10048);
    EXPECT_EQ(requests[0]["bodyCut"], true);
}

struct ChunkedCase {
    const char* name;
    std::size_t bytes;
    long status;
};

void PrintTo(const ChunkedCase& row, std::ostream* out)
{
    *out << row.name;
}

// A chunked body names no length ahead: httplib kept it whole, at any length.
const ChunkedCase kChunked[] = {
    {"AtTheLimit", 64 * 1024, 200},
    {"OneByteOver", 64 * 1024 + 1, 413},
    {"TwentyMegabytes", 20u << 20, 413},
};

class ChunkedBodies : public MakerServerTest, public ::testing::WithParamInterface<ChunkedCase>
{};

TEST_P(ChunkedBodies, AreHeldToTheLimit)
{
    const ChunkedCase& row = GetParam();
    server.putFile(kLogin, "{}");
    const std::vector<std::string> headers{kGoodHeader, "Transfer-Encoding: chunked",
                                           "Content-Type: application/octet-stream"};
    EXPECT_EQ(fetch(server.url(kLogin), headers, std::string(row.bytes, 'x')).status, row.status);
    const auto requests = server.requests();
    if (row.status == 200) {
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0]["bodyLength"], row.bytes);
    } else {
        EXPECT_TRUE(requests.empty());
    }
    EXPECT_EQ(fetch(server.url(kLogin), {kGoodHeader}, "pn=x").status, 200);
}

INSTANTIATE_TEST_SUITE_P(Limit, ChunkedBodies, ::testing::ValuesIn(kChunked),
                         [](const auto& info) { return std::string(info.param.name); });

// Each mark replaced in place moved the rest of the page: a page like this
// took most of a minute, past the fetch's wait.
TEST_F(MakerServerTest, APageOfManyHostMarksIsServedWhole)
{
    std::string page;
    std::string expected;
    for (int mark = 0; mark < 300000; ++mark) {
        page += "{{host}};";
        expected += server.host() + ";";
    }
    server.putFile("/marks.html", page);
    const Answer answer = fetch(server.url("/marks.html"));
    EXPECT_EQ(answer.status, 200);
    EXPECT_TRUE(answer.body == expected) << answer.body.size() << " bytes, not " << expected.size();
}

// "{{host}}" is written into attributes, JSON strings and addresses: a Host
// header is taken only as a plain host and port, anything else gives way to
// the address the server listens on, and the page stays whole.
struct HostHeaderCase {
    const char* name;
    std::string header;  // the request's header line
    const char* shown;   // what "{{host}}" becomes; nullptr: the listening address
};

const HostHeaderCase kHostHeaders[] = {
    {"NameAndPortKept", "Host: localhost:8080", "localhost:8080"},
    {"NameAloneKept", "Host: zephyrgap.example", "zephyrgap.example"},
    {"Ipv6Kept", "Host: [::1]:8080", "[::1]:8080"},
    {"Markup", "Host: \"><script>alert(1)</script>", nullptr},
    {"Spaces", "Host: two words", nullptr},
    {"SingleQuote", "Host: it's:80", nullptr},
    {"QuoteAfterThePort", "Host: 127.0.0.1:80\" onerror=\"x", nullptr},
    {"PortThatIsNoNumber", "Host: localhost:80a", nullptr},
    {"PortTooLong", "Host: localhost:123456", nullptr},
    {"Braces", "Host: {{host}}", nullptr},
    {"Empty", "Host;", nullptr},
    {"Overlong", "Host: " + std::string(300, 'a'), nullptr},
};

void PrintTo(const HostHeaderCase& row, std::ostream* out)
{
    *out << row.name;
}

class PageHostFromHeader : public MakerServerTest, public ::testing::WithParamInterface<HostHeaderCase>
{};

TEST_P(PageHostFromHeader, IsAPlainHostOrTheListeningAddress)
{
    server.putFile("/page.html", "<a href=\"http://{{host}}/x\">{\"LINK_URL\": \"{{host}}/y\"}</a>");
    const Answer answer = fetch(server.url("/page.html"), {GetParam().header});
    const std::string host = GetParam().shown ? GetParam().shown : server.host();
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, "<a href=\"http://" + host + "/x\">{\"LINK_URL\": \"" + host + "/y\"}</a>");
}

INSTANTIATE_TEST_SUITE_P(Hosts, PageHostFromHeader, ::testing::ValuesIn(kHostHeaders),
                         [](const auto& info) { return std::string(info.param.name); });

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
    std::deque<zgtest::LoopbackSocket> idle;
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(idle.emplace_back(server.host()).isOpen());
    // Before, the answer came after the idle ones had each held a worker for five seconds.
    EXPECT_EQ(fetch(server.url("/page.html")).body, "page");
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
    EXPECT_EQ(requests[0]["bodyLength"], 11);
    EXPECT_EQ(requests[0]["bodyCut"], false);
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
