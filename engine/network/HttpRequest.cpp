#include "engine/network/HttpRequest.h"

namespace cocos2d {
namespace network {

HttpRequest::~HttpRequest() {
    if (owner_ != nullptr) owner_->release();
}

void HttpRequest::setRequestData(const char* buffer, size_t length) {
    data_.assign(buffer, buffer == nullptr ? buffer : buffer + length);
}

void HttpRequest::setOwner(Ref* owner) {
    if (owner != nullptr) owner->retain();
    if (owner_ != nullptr) owner_->release();
    owner_ = owner;
}

void HttpRequest::setResponseCallback(Ref* target, SEL_HttpResponse selector) {
    setOwner(target);
    selector_ = selector;
    callback_ = nullptr;
}

void HttpRequest::setResponseCallback(Ref* owner, const ccHttpRequestCallback& callback) {
    setOwner(owner);
    selector_ = nullptr;
    callback_ = callback;
}

void HttpRequest::setResponseCallback(const ccHttpRequestCallback& callback) {
    setResponseCallback(nullptr, callback);
}

}  // namespace network
}  // namespace cocos2d
