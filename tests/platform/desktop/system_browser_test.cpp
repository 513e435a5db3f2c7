#include "platform/desktop/SystemBrowser.h"

#include <gtest/gtest.h>

#include "tests/support/RowName.h"

namespace {

struct AddressCase {
    const char* name;
    const char* address;
    bool openable;
};

class BrowserAddresses : public ::testing::TestWithParam<AddressCase>
{};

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
    ::testing::Values(
        AddressCase{"http", "http://example.com/apps", true},
        AddressCase{"httpsWithQuery", "https://example.com/?a=1&b=2", true},
        AddressCase{"upperCaseScheme", "HTTPS://Example.com", true}, AddressCase{"noHost", "http://", false},
        AddressCase{"noScheme", "example.com", false}, AddressCase{"file", "file:///etc/passwd", false},
        AddressCase{"javascript", "javascript:alert(1)", false}, AddressCase{"optionInFront", "--help http://x", false},
        AddressCase{"lineBreak", "http://example.com/\nsecond", false}, AddressCase{"tab", "http://a\tb", false},
        AddressCase{"deleteCharacter", "http://a\x7f", false}, AddressCase{"empty", "", false},
        AddressCase{"shellCharactersStayText", "http://example.com/a b;$(reboot)", true}),
    zgtest::RowName());

}  // namespace
