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

class HttpRequest : public Ref {
public:
    enum class Type { GET, POST, UNKNOWN };

    HttpRequest() = default;
    ~HttpRequest() override;

    void setRequestType(Type type) { type_ = type; }
    Type getRequestType() const { return type_; }

    void setUrl(const char* url) { url_ = url ? url : ""; }
    const char* getUrl() const { return url_.c_str(); }

    void setRequestData(const char* buffer, size_t length);
    char* getRequestData() { return data_.empty() ? nullptr : data_.data(); }
    size_t getRequestDataSize() const { return data_.size(); }

    void setTag(const char* tag) { tag_ = tag ? tag : ""; }
    const char* getTag() const { return tag_.c_str(); }

    // Whole header lines, such as "Authorization: Basic ...".
    void setHeaders(std::vector<std::string> headers) { headers_ = std::move(headers); }
    const std::vector<std::string>& getHeaders() const { return headers_; }

    // Callback forms that name their owner: the request holds a reference to
    // the owner until the response is handled, and when by then nobody else
    // holds the owner, the callback is skipped (its owner is gone).
    void setResponseCallback(Ref* target, SEL_HttpResponse selector);
    void setResponseCallback(Ref* owner, const ccHttpRequestCallback& callback);
    // Without an owner the callback always runs; it must stay valid.
    void setResponseCallback(const ccHttpRequestCallback& callback);

    Ref* getTarget() const { return owner_; }
    SEL_HttpResponse getSelector() const { return selector_; }
    const ccHttpRequestCallback& getCallback() const { return callback_; }

private:
    void setOwner(Ref* owner);

    Type type_ = Type::UNKNOWN;
    std::string url_;
    std::vector<char> data_;
    std::string tag_;
    std::vector<std::string> headers_;
    Ref* owner_ = nullptr;
    SEL_HttpResponse selector_ = nullptr;
    ccHttpRequestCallback callback_;
};

}  // namespace network
}  // namespace cocos2d
