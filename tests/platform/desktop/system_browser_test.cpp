#include "desktop/SystemBrowser.h"

#include <gtest/gtest.h>

namespace {

struct AddressCase {
    const char* address;
    bool openable;
};

class BrowserAddresses : public ::testing::TestWithParam<AddressCase> {};

TEST_P(BrowserAddresses, OnlyPlainWebAddressesOpen)
{
    SystemBrowser::setRecording(true);
    SystemBrowser::clearRecorded();
    const std::string address = GetParam().address;
    EXPECT_EQ(SystemBrowser::isOpenable(address), GetParam().openable);
    EXPECT_EQ(SystemBrowser::open(address), GetParam().openable);
    if (GetParam().openable)
        EXPECT_EQ(SystemBrowser::recordedAddresses(), std::vector<std::string>{address});
    else
        EXPECT_TRUE(SystemBrowser::recordedAddresses().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrowserAddresses,
    ::testing::Values(AddressCase{"http://example.com/apps", true}, AddressCase{"https://example.com/?a=1&b=2", true},
                      AddressCase{"HTTPS://Example.com", true}, AddressCase{"http://", false},
                      AddressCase{"example.com", false}, AddressCase{"file:///etc/passwd", false},
                      AddressCase{"javascript:alert(1)", false}, AddressCase{"--help http://x", false},
                      AddressCase{"http://example.com/\nsecond", false}, AddressCase{"http://a\tb", false},
                      AddressCase{"http://a\x7f", false}, AddressCase{"", false},
                      AddressCase{"http://example.com/a b;$(reboot)", true}));

} // namespace
