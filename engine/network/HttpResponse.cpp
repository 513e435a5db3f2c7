#include "engine/network/HttpResponse.h"

namespace cocos2d {
namespace network {

HttpResponse::HttpResponse(HttpRequest* request) : request_(request) {
    if (request_ != nullptr) request_->retain();
}

HttpResponse::~HttpResponse() {
    if (request_ != nullptr) request_->release();
}

}  // namespace network
}  // namespace cocos2d
