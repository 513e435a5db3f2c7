#pragma once
// One HTTP request for HttpClient: URL, method, headers, body, tag and the
// callback that gets the response on the main thread.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace cocos2d {
namespace network {

class HttpClient;
class HttpResponse;

typedef std::function<void(HttpClient* client, HttpResponse* response)> ccHttpRequestCallback;
typedef void (Ref::*SEL_HttpResponse)(HttpClient* client, HttpResponse* response);
#define httpresponse_selector(_SELECTOR) (cocos2d::network::SEL_HttpResponse)(&_SELECTOR)

class HttpRequest : public Ref
{
public:
    enum class Type { GET, POST, UNKNOWN };

    HttpRequest() = default;
    ~HttpRequest() override;

    void setRequestType(Type type) { _type = type; }
    Type getRequestType() const { return _type; }

    void setUrl(const char* url) { _url = url ? url : ""; }
    const char* getUrl() const { return _url.c_str(); }

    void setRequestData(const char* buffer, size_t length);
    char* getRequestData() { return _data.empty() ? nullptr : _data.data(); }
    size_t getRequestDataSize() const { return _data.size(); }

    void setTag(const char* tag) { _tag = tag ? tag : ""; }
    const char* getTag() const { return _tag.c_str(); }

    // Whole header lines, such as "Authorization: Basic ...".
    void setHeaders(std::vector<std::string> headers) { _headers = std::move(headers); }
    const std::vector<std::string>& getHeaders() const { return _headers; }

    // Callback forms that name their owner: the request holds a reference to
    // the owner until the response is handled, and when by then nobody else
    // holds the owner, the callback is skipped (its owner is gone).
    void setResponseCallback(Ref* target, SEL_HttpResponse selector);
    void setResponseCallback(Ref* owner, const ccHttpRequestCallback& callback);
    // Without an owner the callback always runs; it must stay valid.
    void setResponseCallback(const ccHttpRequestCallback& callback);

    Ref* getTarget() const { return _owner; }
    SEL_HttpResponse getSelector() const { return _selector; }
    const ccHttpRequestCallback& getCallback() const { return _callback; }

private:
    void setOwner(Ref* owner);

    Type _type = Type::UNKNOWN;
    std::string _url;
    std::vector<char> _data;
    std::string _tag;
    std::vector<std::string> _headers;
    Ref* _owner = nullptr;
    SEL_HttpResponse _selector = nullptr;
    ccHttpRequestCallback _callback;
};

}  // namespace network
}  // namespace cocos2d
