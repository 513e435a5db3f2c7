// Every log line that names a web address, given one with a user and password
// (as a `server` setting of "user:secret@host:port" makes them) and a secret in
// its query: the line names the host and path, never the secret. What the
// browser's record keeps, which is no log, stays whole.
#include "tests/platform/webview/PageServer.h"

#include "engine/network/HttpClient.h"
#include "platform/ads/AdvertisementManager.h"
#include "platform/desktop/SystemBrowser.h"
#include "platform/share/ServicePost.h"
#include "platform/webview/WebPage.h"
#include "platform/webview/WebView.h"
#include "tests/support/AppFixture.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/RecordingBridge.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

class AddressesInLog;

struct LoggedAddress {
    const char* name;
    // Writes the row's line about the address.
    void (*write)(AddressesInLog& test, const std::string& address);
    // What the line says before the address, as it shows it.
    const char* said;
};

void PrintTo(const LoggedAddress& row, std::ostream* out)
{
    *out << row.name;
}

class AddressesInLog : public ::testing::TestWithParam<LoggedAddress>
{
public:
    void SetUp() override
    {
        SystemBrowser::setRecording(true);
        SystemBrowser::clearRecorded();
        server.page("/apps", "<title>More apps</title>");
    }

    void TearDown() override
    {
        cocos2d::network::HttpClient::destroyInstance();
        SystemBrowser::clearRecorded();
    }

    // Steps frames until every request sent so far has been answered, so that
    // what its answer logs is in the log too.
    void settle()
    {
        for (int i = 0; i < 2000 && cocos2d::network::HttpClient::getInstance()->requestsUnderWay() > 0; ++i) {
            engine.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    zgtest::TempGameFolder folder;
    zgtest::HeadlessEngine engine;
    zgtest::ScopedRecordingBridge recording;
    PageServer server;
};

const LoggedAddress loggedAddresses[] = {
    {"RecordedInsteadOfOpened",
     [](AddressesInLog&, const std::string& address) {
         ASSERT_TRUE(SystemBrowser::open(address));
         EXPECT_EQ(SystemBrowser::recordedAddresses(), std::vector<std::string>{address});
     },
     "recorded "},
    {"PreloadedInTheWebView",
     [](AddressesInLog& test, const std::string& address) {
         WebView browser(std::vector<std::string>{"127.0.0.1"});
         browser.preloadUrl(address);
         test.settle();
     },
     "preladed url "},
    {"WebPageRefused",
     [](AddressesInLog&, const std::string& address) {
         PageBudget oneTag;
         oneTag.startTags = 1;
         EXPECT_FALSE(parseWebPage("<p>a</p><p>b</p>", address, oneTag));
     },
     "web page "},
    {"LineAddressNotOpened", [](AddressesInLog&, const std::string& address) { openLineAddress(address); },
     "not opened: "},
    {"DialogAdLink",
     [](AddressesInLog&, const std::string& address) {
         auto* manager = new AdvertisementManager();
         manager->setDialogAds(address.c_str(), "Play Sky", 30);
         manager->release();
     },
     "Dialog Ads:"},
};

TEST_P(AddressesInLog, NameTheHostAndPathButNeverTheSecrets)
{
    const std::string address = "http://player:secret@" + server.host() + "/apps?token=hush";
    testing::internal::CaptureStderr();
    GetParam().write(*this, address);
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_NE(log.find(std::string(GetParam().said) + "http://" + server.host() + "/apps?token=*"), std::string::npos)
        << log;
    EXPECT_EQ(log.find("secret"), std::string::npos) << log;
    EXPECT_EQ(log.find("hush"), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(Lines, AddressesInLog, ::testing::ValuesIn(loggedAddresses),
                         [](const ::testing::TestParamInfo<LoggedAddress>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
