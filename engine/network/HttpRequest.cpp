/*
 * Stores a request's body and holds a reference to its callback owner; each setResponseCallback
 * form replaces the owner and clears the other kind of callback, so only one kind is set.
 */
#include "engine/network/HttpRequest.h"

namespace cocos2d {
namespace network {

HttpRequest::~HttpRequest()
{
    if (_owner != nullptr)
        _owner->release();
}

void HttpRequest::setRequestData(const char* buffer, size_t length)
{
    // A null buffer leaves the body empty whatever the length; otherwise length bytes are copied.
    _data.assign(buffer, buffer == nullptr ? buffer : buffer + length);
}

void HttpRequest::setOwner(Ref* owner)
{
    if (owner != nullptr)
        owner->retain();
    if (_owner != nullptr)
        _owner->release();
    _owner = owner;
}

void HttpRequest::setResponseCallback(Ref* target, SEL_HttpResponse selector)
{
    setOwner(target);
    _selector = selector;
    _callback = nullptr;
}

void HttpRequest::setResponseCallback(Ref* owner, const ccHttpRequestCallback& callback)
{
    setOwner(owner);
    _selector = nullptr;
    _callback = callback;
}

void HttpRequest::setResponseCallback(const ccHttpRequestCallback& callback)
{
    setResponseCallback(nullptr, callback);
}

}  // namespace network
}  // namespace cocos2d
