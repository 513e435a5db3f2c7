#pragma once
// A request's address as a log line may show it: scheme, host, port and path,
// enough to tell which request failed. What could hold a secret is left out:
// a user and password before an "@", the value of every query field and the
// fragment ("https://u:pw@h:8/a?key=K#f" shows as "https://h:8/a?key=*").
#include <string>

namespace cocos2d {
namespace network {

std::string addressForLog(const std::string& url);

}  // namespace network
}  // namespace cocos2d
