// The login against the stand-in server: the request as the server records
// it, and the calls the reply makes on a recording advertising manager, one
// row per reply case.
#include "platform/ads/AdvertisementManager.h"
#include "platform/bridge/CommonFunction.h"
#include "platform/desktop/PlatformConfig.h"
#include "platform/online/ApplicationLogin.h"

#include "engine/base/UserDefault.h"
#include "engine/network/HttpClient.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/MakerServer.h"
#include "tests/support/RowName.h"
#include "tests/support/TempStore.h"
#include "tests/support/TlsTestServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <thread>

namespace {

const char kLoginPath[] = "/vexlo/post/post_ios.php";
// Base64 of "admin:pK7dm2QZ".
const char kAuthorization[] = "Basic YWRtaW46cEs3ZG0yUVo=";

class RecordingManager : public AdvertisementManager
{
public:
    void setIconAd(int place, const char* imageUrl, const char* link) override
    {
        calls.push_back("setIconAd(" + std::to_string(place) + ", " + imageUrl + ", " + link + ")");
    }
    void setDialogAds(const char* link, const char* text, int minutes) override
    {
        calls.push_back(std::string("setDialogAds(") + link + ", " + text + ", " + std::to_string(minutes) + ")");
    }
    void setInterstitialEnabled(bool enabled) override
    {
        calls.push_back(std::string("setInterstitialEnabled(") + (enabled ? "true" : "false") + ")");
    }
    void setHouseAds(const char* imageUrl, const char* link, int minutes) override
    {
        calls.push_back(std::string("setHouseAds(") + imageUrl + ", " + link + ", " + std::to_string(minutes) + ")");
    }
    void addAdmobBanner(const char* publisherId, int weight) override
    {
        calls.push_back(std::string("addAdmobBanner(") + publisherId + ", " + std::to_string(weight) + ")");
    }
    void addAdmobMediationBanner(const char* key, int weight) override
    {
        calls.push_back(std::string("addAdmobMediationBanner(") + key + ", " + std::to_string(weight) + ")");
    }

    std::vector<std::string> calls;
};

class LoginAgainstServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setenv("no_proxy", "127.0.0.1", 1);
        ASSERT_TRUE(server.isRunning()) << "makerserver did not start: " << zgtest::MakerServer::program();
        PlatformConfig::getInstance().clear();
        PlatformConfig::getInstance().set("server", server.host());
        manager = new RecordingManager();
        login = new ApplicationLogin();
        login->init(manager);
    }
    void TearDown() override
    {
        cocos2d::network::HttpClient::destroyInstance();
        login->release();
        manager->release();
        PlatformConfig::getInstance().clear();
    }

    // Sends the login and steps frames until the reply has been handled.
    void loginAndWait()
    {
        login->login();
        // The reply comes on a later frame: login() never waits for it.
        answeredAtOnce = !login->isRequesting();
        engine.step();
        pendingAfterFirstFrame = login->isRequesting();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (login->isRequesting() && std::chrono::steady_clock::now() < deadline) {
            engine.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_FALSE(login->isRequesting()) << "no reply within 10 s";
    }

    std::string expectedBody(const std::string& idPart = "") const
    {
        return "pn=com.zephyrgap.tower&pv=1.0&ov=" + CommonFunction::getInstance()->getSystemVersion() +
               "&lang=en&model=iPhone 4S&json=1" + idPart;
    }

    TempStore store;
    zgtest::HeadlessEngine engine;
    zgtest::MakerServer server;
    RecordingManager* manager = nullptr;
    ApplicationLogin* login = nullptr;
    bool answeredAtOnce = false;
    bool pendingAfterFirstFrame = false;
};

struct ReplyCase {
    const char* name;
    std::string reply;
    int status;
    int delayMilliseconds;
    const char* installedSchemes;
    std::vector<std::string> expectedCalls;
    int expectedDeviceId;  // -1: nothing stored
    bool expectLoaded;     // the reply was taken (a later one is ignored)
};

std::string hugeReply()
{
    return "{\"USERID\": 5, \"PAD\": \"" + std::string(ApplicationLogin::kMaxReplyBytes, 'x') + "\"}";
}

const ReplyCase kReplyCases[] = {
    {"EveryMemberOfAFullReply",
     R"({"USERID": 123,
         "HOUSEAD": {"URL_SCHEME": "sky", "LINK_URL": "h/sky", "IMG_URL": "http://h/sky.png", "FREQUENCY": 60},
         "ICONAD": {"IMG1_URL": "http://h/a.png", "URL_SCHEME1": "a", "LINK1_URL": "h/a"},
         "DIALOGAD": {"URL_SCHEME": "sky", "TEXT": "Play Sky", "LINK_URL": "h/sky", "FREQUENCY": 30},
         "AD": {"ADMEDIATION": {"KEY": "med", "RATIO": 30}, "ADMOB": {"PUBLISHERID": "pub", "RATIO": 70}}})",
     200,
     0,
     "",
     {"setHouseAds(http://h/sky.png, h/sky, 60)", "setIconAd(0, http://h/a.png, h/a)", "setInterstitialEnabled(true)",
      "setDialogAds(h/sky, Play Sky, 30)", "addAdmobMediationBanner(med, 30)", "addAdmobBanner(pub, 70)"},
     123,
     true},

    {"InstalledHouseAdGivesWayToTheSecond",
     R"({"HOUSEAD": {"URL_SCHEME": "inst", "LINK_URL": "h/1", "IMG_URL": "i1.png", "FREQUENCY": 1},
         "HOUSEAD2": {"URL_SCHEME": "two", "LINK_URL": "h/2", "IMG_URL": "i2.png", "FREQUENCY": 2},
         "HOUSEAD3": {"URL_SCHEME": "three", "LINK_URL": "h/3", "IMG_URL": "i3.png", "FREQUENCY": 3}})",
     200,
     0,
     "inst",
     {"setHouseAds(i2.png, h/2, 2)"},
     -1,
     true},

    {"IconPlacesFillFromZeroSkippingEmptyAndInstalled",
     R"({"ICONAD": {"IMG1_URL": "", "URL_SCHEME1": "one", "LINK1_URL": "h/1",
                    "IMG2_URL": "i2.png", "URL_SCHEME2": "inst", "LINK2_URL": "h/2",
                    "IMG3_URL": "i3.png", "URL_SCHEME3": "three", "LINK3_URL": "h/3"}})",
     200,
     0,
     "inst",
     {"setIconAd(0, i3.png, h/3)"},
     -1,
     true},

    {"InstalledDialogAdStillSwitchesTheInterstitialOn",
     R"({"DIALOGAD": {"URL_SCHEME": "inst", "TEXT": "one", "LINK_URL": "h/1", "FREQUENCY": 1},
         "DIALOGAD2": {"URL_SCHEME": "two", "TEXT": "two", "LINK_URL": "h/2", "FREQUENCY": 2}})",
     200,
     0,
     "inst",
     {"setInterstitialEnabled(true)", "setDialogAds(h/2, two, 2)"},
     -1,
     true},

    {"NoFirstDialogAdLeavesTheInterstitialOff",
     R"({"DIALOGAD2": {"URL_SCHEME": "two", "TEXT": "two", "LINK_URL": "h/2", "FREQUENCY": 2}})",
     200,
     0,
     "",
     {"setDialogAds(h/2, two, 2)"},
     -1,
     true},

    {"NumbersGivenAsTexts",
     R"({"HOUSEAD": {"URL_SCHEME": "s", "LINK_URL": "l", "IMG_URL": "i.png", "FREQUENCY": "30"},
         "DIALOGAD": {"URL_SCHEME": "s", "TEXT": "t", "LINK_URL": "l", "FREQUENCY": 30.9},
         "AD": {"ADMOB": {"PUBLISHERID": "pub", "RATIO": "70"}}})",
     200,
     0,
     "",
     {"setHouseAds(i.png, l, 30)", "setInterstitialEnabled(true)", "setDialogAds(l, t, 30)", "addAdmobBanner(pub, 70)"},
     -1,
     true},

    {"NegativeFrequencyIsZero",
     R"({"DIALOGAD2": {"URL_SCHEME": "s", "TEXT": "t", "LINK_URL": "l", "FREQUENCY": -4}})",
     200,
     0,
     "",
     {"setDialogAds(l, t, 0)"},
     -1,
     true},

    {"MemberNamesInAnyCase",
     R"({"userid": 77, "houseAd": {"url_scheme": "s", "link_url": "l", "img_url": "i.png", "Frequency": 5}})",
     200,
     0,
     "",
     {"setHouseAds(i.png, l, 5)"},
     77,
     true},

    {"EntryWithoutSchemeIsNeverOffered",
     R"({"HOUSEAD": {"LINK_URL": "l", "IMG_URL": "i.png"}, "DIALOGAD2": {"URL_SCHEME": 7, "TEXT": "t"}})",
     200,
     0,
     "",
     {},
     -1,
     true},

    {"MembersOfTheWrongKindCountAsMissing",
     R"({"USERID": "55", "HOUSEAD": "text", "ICONAD": [1, 2], "AD": {"ADMOB": {"PUBLISHERID": 9, "RATIO": true}}})",
     200,
     0,
     "",
     {"addAdmobBanner(, 0)"},
     0,
     true},

    {"UserIdBeyondIntIsClamped", R"({"USERID": 1e12})", 200, 0, "", {}, 2147483647, true},

    {"BodyThatIsNotJson", "<html>maintenance</html>", 200, 0, "", {}, -1, false},

    {"ReplyThatIsNotAnObject", "[{\"USERID\": 9}]", 200, 0, "", {}, -1, false},

    {"ReplyLargerThanALoginReply", hugeReply(), 200, 0, "", {}, -1, false},

    {"ServerError", R"({"USERID": 9})", 500, 0, "", {}, -1, false},

    {"SlowReplyStillApplies", R"({"USERID": 31})", 200, 800, "", {}, 31, true},
};

void PrintTo(const ReplyCase& row, std::ostream* out)
{
    *out << row.name;
}

class LoginReplyTable : public LoginAgainstServer, public ::testing::WithParamInterface<ReplyCase>
{};

TEST_P(LoginReplyTable, RequestIsExactAndReplyReachesTheManager)
{
    const ReplyCase& row = GetParam();
    server.putFile(kLoginPath, row.reply);
    if (row.status != 200)
        server.putStatus(kLoginPath, row.status);
    if (row.delayMilliseconds > 0)
        server.putDelay(kLoginPath, row.delayMilliseconds);
    PlatformConfig::getInstance().set("installed-schemes", row.installedSchemes);

    loginAndWait();

    EXPECT_FALSE(answeredAtOnce);
    // A slow server holds up no frame: the game goes on while it thinks.
    if (row.delayMilliseconds > 0) {
        EXPECT_TRUE(pendingAfterFirstFrame);
    }
    const auto requests = server.requestsTo(kLoginPath);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["method"], "POST");
    EXPECT_EQ(requests[0]["headers"]["Authorization"], kAuthorization);
    EXPECT_EQ(requests[0]["body"], expectedBody());
    EXPECT_EQ(manager->calls, row.expectedCalls);
    EXPECT_EQ(cocos2d::UserDefault::getInstance()->getIntegerForKey("device_id", -1), row.expectedDeviceId);
    EXPECT_EQ(login->isLoaded(), row.expectLoaded);
}

INSTANTIATE_TEST_SUITE_P(Replies, LoginReplyTable, ::testing::ValuesIn(kReplyCases),
                         [](const ::testing::TestParamInfo<ReplyCase>& info) { return info.param.name; });

TEST_F(LoginAgainstServer, NextLaunchSendsTheIdentifierAndASecondReplyChangesNothing)
{
    server.putFile(kLoginPath, R"({"USERID": 123, "DIALOGAD": {"URL_SCHEME": "s", "TEXT": "t", "LINK_URL": "l"}})");
    loginAndWait();
    ASSERT_TRUE(login->isLoaded());
    manager->calls.clear();

    // The same object asked again (as a second launch would send) ...
    loginAndWait();
    const auto requests = server.requestsTo(kLoginPath);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0]["body"], expectedBody());
    EXPECT_EQ(requests[1]["body"], expectedBody("&id=123"));
    // ... has its reply ignored once one has been applied.
    EXPECT_TRUE(manager->calls.empty());
}

TEST_F(LoginAgainstServer, WrongPasswordIsRefusedAndConfiguresNothing)
{
    server.putFile(kLoginPath, R"({"USERID": 4})");
    PlatformConfig::getInstance().set("login-password", "not-the-one");
    loginAndWait();
    EXPECT_EQ(server.requestsTo(kLoginPath).at(0)["status"], 401);
    EXPECT_FALSE(login->isLoaded());
    EXPECT_EQ(cocos2d::UserDefault::getInstance()->getIntegerForKey("device_id", -1), -1);
}

TEST_F(LoginAgainstServer, ServerDownLogsTheTwoFailureLinesAndNothingSecret)
{
    PlatformConfig::getInstance().set("server", "127.0.0.1:1");
    testing::internal::CaptureStderr();
    loginAndWait();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("response failed"), std::string::npos) << log;
    EXPECT_NE(log.find("error buffer: "), std::string::npos) << log;
    EXPECT_EQ(log.find("pK7dm2QZ"), std::string::npos);
    EXPECT_EQ(log.find("YWRtaW46cEs3ZG0yUVo"), std::string::npos);
    EXPECT_FALSE(login->isLoaded());
    EXPECT_TRUE(manager->calls.empty());
}

// A port on loopback where nothing listens: one the system just handed out and took back.
std::string closedLoopbackPort()
{
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

enum class Refusal { NothingListens, UntrustedCertificate, BadAddress, ErrorStatus, CredentialsInTheAddress };

struct RefusalCase {
    const char* name;
    Refusal refusal;
    const char* cause;  // a part of the failure line
    friend void PrintTo(const RefusalCase& row, std::ostream* out) { *out << row.name; }
};

class LoginRefused : public LoginAgainstServer, public ::testing::WithParamInterface<RefusalCase>
{
protected:
    // Points the login at a server that refuses it the row's way; answers the
    // address the failure line names.
    std::string arrange()
    {
        PlatformConfig& config = PlatformConfig::getInstance();
        switch (GetParam().refusal) {
        case Refusal::NothingListens: {
            const std::string closed = closedLoopbackPort();
            config.set("server", closed);
            return "http://" + closed + kLoginPath;
        }
        case Refusal::UntrustedCertificate:
            tls = std::make_unique<TlsTestServer>();
            if (!tls->available())
                return "";
            config.set("server", tls->host());
            config.set("server-scheme", "https");
            return "https://" + tls->host() + kLoginPath;
        case Refusal::BadAddress: config.set("server", "127.0.0.1:port"); return "http://127.0.0.1:(not a port)";
        case Refusal::ErrorStatus:
            server.putFile(kLoginPath, R"({"USERID": 9})");
            server.putStatus(kLoginPath, 503);
            return server.url(kLoginPath);
        case Refusal::CredentialsInTheAddress:
            // A user and password written into the server setting by hand.
            server.putFile(kLoginPath, R"({"USERID": 9})");
            server.putStatus(kLoginPath, 503);
            config.set("server", "admin:hunter2@" + server.host());
            return server.url(kLoginPath);
        }
        return "";
    }

    std::unique_ptr<TlsTestServer> tls;
};

TEST_P(LoginRefused, LogsOneLineNamingTheFailureAndItsAddressAndNoSuccess)
{
    const std::string address = arrange();
    if (tls && !tls->available())
        GTEST_SKIP() << "the openssl tool is not installed";
    testing::internal::CaptureStderr();
    loginAndWait();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(log.find("VEXLO login success!"), std::string::npos) << log;
    const std::size_t failed = log.find("VEXLO login failed: ");
    ASSERT_NE(failed, std::string::npos) << log;
    const std::string line = log.substr(failed, log.find('\n', failed) - failed);
    EXPECT_EQ(log.find("VEXLO login failed", failed + 1), std::string::npos) << "one line:\n" << log;
    EXPECT_NE(line.find(GetParam().cause), std::string::npos) << line;
    EXPECT_NE(line.find(address + ": "), std::string::npos) << "the address " << address << " in\n" << line;
    EXPECT_NE(log.find("error buffer: " + address + ": "), std::string::npos) << log;
    for (const char* secret : {"hunter2", "pK7dm2QZ", "YWRtaW46cEs3ZG0yUVo"})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret << " in\n" << log;
    EXPECT_FALSE(login->isLoaded());
    EXPECT_TRUE(manager->calls.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Servers, LoginRefused,
    ::testing::Values(RefusalCase{"NothingListens", Refusal::NothingListens, "onnect"},
                      RefusalCase{"UntrustedCertificate", Refusal::UntrustedCertificate, "certificate"},
                      RefusalCase{"BadAddress", Refusal::BadAddress, "URL"},
                      RefusalCase{"ErrorStatus", Refusal::ErrorStatus, "HTTP status 503"},
                      RefusalCase{"CredentialsInTheAddress", Refusal::CredentialsInTheAddress, "HTTP status 503"}),
    zgtest::RowName());

TEST_F(LoginAgainstServer, ASuccessfulLoginLogsTheSuccessLineAndNoFailure)
{
    server.putFile(kLoginPath, R"({"USERID": 12})");
    testing::internal::CaptureStderr();
    loginAndWait();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("VEXLO login success!\n"), std::string::npos) << log;
    EXPECT_NE(log.find("response code: 200\n"), std::string::npos) << log;
    for (const char* failure : {"VEXLO login failed", "response failed", "error buffer"})
        EXPECT_EQ(log.find(failure), std::string::npos) << failure << " in\n" << log;
    EXPECT_TRUE(login->isLoaded());
}

TEST_F(LoginAgainstServer, ValuesGoUnencodedSoAnAmpersandSplitsAField)
{
    // The server reads the body without percent-decoding, as the phones send
    // it; a value holding "&" or "=" would therefore be misread there.
    PlatformConfig::getInstance().set("bundle-id", "a&b=c");
    server.putFile(kLoginPath, "{}");
    loginAndWait();
    const std::string body = server.requestsTo(kLoginPath).at(0)["body"];
    EXPECT_EQ(body.rfind("pn=a&b=c&pv=1.0&", 0), 0u) << body;
}

// A server on another port (another origin) that sends every login on to the stand-in.
class RedirectingServer
{
public:
    explicit RedirectingServer(const std::string& to)
    {
        _server.Post(kLoginPath, [to](const httplib::Request&, httplib::Response& response) {
            response.status = 307;
            response.set_header("Location", to);
        });
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~RedirectingServer()
    {
        _server.stop();
        _thread.join();
    }
    std::string host() const { return "127.0.0.1:" + std::to_string(_port); }

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
};

TEST_F(LoginAgainstServer, ARedirectToAnotherHostIsNotFollowed)
{
    server.putFile(kLoginPath, R"({"USERID": 77})");
    RedirectingServer redirecting(server.url(kLoginPath));
    PlatformConfig::getInstance().set("server", redirecting.host());
    loginAndWait();
    EXPECT_TRUE(server.requestsTo(kLoginPath).empty()) << "neither the body nor the password went to the other host";
    EXPECT_FALSE(login->isLoaded());
    EXPECT_EQ(cocos2d::UserDefault::getInstance()->getIntegerForKey("device_id", -1), -1);
}

TEST_F(LoginAgainstServer, NoServerConfiguredSendsNothing)
{
    PlatformConfig::getInstance().set("server", "");
    login->login();
    EXPECT_FALSE(login->isRequesting());
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
