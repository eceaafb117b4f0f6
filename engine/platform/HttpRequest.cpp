/*
 * Builds requests and duplicates them field by field.
 */
#include "engine/platform/HttpRequest.h"

namespace engine
{
HttpRequest* HttpRequest::create()
{
    auto* request = new HttpRequest();
    request->autorelease();
    return request;
}

void HttpRequest::setBody(const char* data, std::size_t size)
{
    // A null pointer means an empty body whatever size says, so nothing is read through it.
    if (data == nullptr)
        size = 0;
    _body.assign(data, data + size);
}

HttpRequest* HttpRequest::copy() const
{
    // Every new field needs its own line here.
    auto* request = new HttpRequest();
    request->_url = _url;
    request->_method = _method;
    request->_tag = _tag;
    request->_headers = _headers;
    request->_body = _body;
    request->_completion = _completion;
    return request;
}
} // namespace engine
