/*
 * Ties a response's lifetime to its request: a non-null request is retained on construction and
 * released on destruction.
 */
#include "engine/network/HttpResponse.h"

namespace cocos2d {
namespace network {

HttpResponse::HttpResponse(HttpRequest* request) : _request(request)
{
    if (_request != nullptr)
        _request->retain();
}

HttpResponse::~HttpResponse()
{
    if (_request != nullptr)
        _request->release();
}

}  // namespace network
}  // namespace cocos2d
