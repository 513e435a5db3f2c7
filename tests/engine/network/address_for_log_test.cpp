// What of a request's address a log line shows: enough to find the request,
// nothing that could be a secret.
#include "engine/network/AddressForLog.h"

#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct AddressCase {
    const char* name;
    const char* url;
    const char* shown;
    friend void PrintTo(const AddressCase& row, std::ostream* out) { *out << row.name; }
};

const AddressCase kAddresses[] = {
    {"PlainAddressWhole", "http://127.0.0.1:8080/vexlo/post/post_ios.php",
     "http://127.0.0.1:8080/vexlo/post/post_ios.php"},
    {"NoPortNoPath", "https://zephyrgap.example", "https://zephyrgap.example"},
    {"UserAndPasswordLeftOut", "http://admin:pK7dm2QZ@127.0.0.1:8080/vexlo/", "http://127.0.0.1:8080/vexlo/"},
    {"UserAloneLeftOut", "http://admin@host/a.png", "http://host/a.png"},
    // The last "@" ends the user part: a password may hold an unescaped one.
    {"PasswordHoldingAnAt", "http://u:p@ss@host:81/a", "http://host:81/a"},
    {"QueryValuesHidden", "http://h/ad/ios/house_top/?pn=com.zephyrgap.tower&l=ja&token",
     "http://h/ad/ios/house_top/?pn=*&l=*&*"},
    {"FragmentLeftOut", "http://h/page#secret", "http://h/page"},
    {"FragmentAfterAQuery", "http://h/p?k=v#secret", "http://h/p?k=*"},
    // An "@" in the path is a file's name, not a user part.
    {"AtInThePathKept", "http://h/Icon@2x.png", "http://h/Icon@2x.png"},
    {"IPv6HostAndPort", "http://u:pw@[::1]:8080/x", "http://[::1]:8080/x"},
    // A password holding "/" is cut at it: the rest must not show as a path.
    {"PasswordHoldingASlash", "http://user:pa/ss@host/x", "http://user:(not a port)"},
    {"PortThatIsNoNumber", "http://127.0.0.1:port/vexlo/post/post_ios.php", "http://127.0.0.1:(not a port)"},
    {"WithoutScheme", "admin:pw@h/sky.png?sig=abc", "h/sky.png?sig=*"},
    {"SchemeInsideAQueryValueIsNoScheme", "h/x?to=http://a:b@c", "h/x?to=*"},
    {"NotAnAddress", "not a url", "not a url"},
    {"Empty", "", ""},
};

class AddressForLog : public ::testing::TestWithParam<AddressCase>
{};

TEST_P(AddressForLog, ShowsWhereTheRequestWentAndNoSecret)
{
    EXPECT_EQ(cocos2d::network::addressForLog(GetParam().url), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Addresses, AddressForLog, ::testing::ValuesIn(kAddresses), zgtest::RowName());

}  // namespace
