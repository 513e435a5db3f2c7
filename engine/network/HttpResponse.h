#pragma once
// What came back for one HttpRequest: status, headers, body and error text.
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/network/HttpRequest.h"

namespace cocos2d {
namespace network {

class HttpResponse : public Ref
{
public:
    // Holds a reference to its request.
    explicit HttpResponse(HttpRequest* request);
    ~HttpResponse() override;

    HttpRequest* getHttpRequest() const { return _request; }
    // True for a completed transfer with a status from 200 to 299.
    bool isSucceed() const { return _succeed; }
    std::vector<char>* getResponseData() { return &_data; }
    // The raw header lines as received, status line included.
    std::vector<char>* getResponseHeader() { return &_header; }
    // The HTTP status, 0 when no answer came.
    long getResponseCode() const { return _code; }
    // Why it failed, after the address asked (as addressForLog shows it):
    // "http://host:8080/a.png: HTTP status 404"; empty on success.
    const char* getErrorBuffer() const { return _error.c_str(); }

    void setSucceed(bool succeed) { _succeed = succeed; }
    void setResponseCode(long code) { _code = code; }
    void setErrorBuffer(const std::string& error) { _error = error; }

private:
    HttpRequest* _request;
    bool _succeed = false;
    std::vector<char> _data;
    std::vector<char> _header;
    long _code = 0;
    std::string _error;
};

}  // namespace network
}  // namespace cocos2d
