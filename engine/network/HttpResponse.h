#pragma once
// What came back for one HttpRequest: status, headers, body and error text.
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/network/HttpRequest.h"

namespace cocos2d {
namespace network {

class HttpResponse : public Ref {
public:
    // Holds a reference to its request.
    explicit HttpResponse(HttpRequest* request);
    ~HttpResponse() override;

    HttpRequest* getHttpRequest() const { return request_; }
    // True for a completed transfer with a status from 200 to 299.
    bool isSucceed() const { return succeed_; }
    std::vector<char>* getResponseData() { return &data_; }
    // The raw header lines as received, status line included.
    std::vector<char>* getResponseHeader() { return &header_; }
    // The HTTP status, 0 when no answer came.
    long getResponseCode() const { return code_; }
    const char* getErrorBuffer() const { return error_.c_str(); }

    void setSucceed(bool succeed) { succeed_ = succeed; }
    void setResponseCode(long code) { code_ = code; }
    void setErrorBuffer(const std::string& error) { error_ = error; }

private:
    HttpRequest* request_;
    bool succeed_ = false;
    std::vector<char> data_;
    std::vector<char> header_;
    long code_ = 0;
    std::string error_;
};

}  // namespace network
}  // namespace cocos2d
