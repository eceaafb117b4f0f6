#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/RefCounted.h"

namespace engine
{
class HttpClient;
class HttpResponse;

// One HTTP request as the game describes it. The client copies every field
// when the request is sent, so a request may be changed or sent again at once.
// Game thread only.
class HttpRequest final : public RefCounted
{
public:
    enum class Method
    {
        GET,
        POST,
    };

    // Runs on the game thread (step b) with a response that is never null.
    using Completion = std::function<void(HttpClient* client, HttpResponse* response)>;

    // Autoreleased.
    static HttpRequest* create();

    void setUrl(std::string url)
    {
        _url = std::move(url);
    }
    [[nodiscard]] const std::string& url() const
    {
        return _url;
    }
    void setMethod(Method method)
    {
        _method = method;
    }
    [[nodiscard]] Method method() const
    {
        return _method;
    }
    void setTag(std::string tag)
    {
        _tag = std::move(tag);
    }
    [[nodiscard]] const std::string& tag() const
    {
        return _tag;
    }
    // "Name: value" lines, sent verbatim.
    void setHeaders(std::vector<std::string> headers)
    {
        _headers = std::move(headers);
    }
    [[nodiscard]] const std::vector<std::string>& headers() const
    {
        return _headers;
    }
    // The body bytes, without a terminating zero.
    void setBody(const char* data, std::size_t size);
    [[nodiscard]] const std::vector<char>& body() const
    {
        return _body;
    }
    void setCompletion(Completion completion)
    {
        _completion = std::move(completion);
    }
    [[nodiscard]] const Completion& completion() const
    {
        return _completion;
    }

    // A new request (count 1, not autoreleased) with the same fields.
    [[nodiscard]] HttpRequest* copy() const;

private:
    std::string _url;
    Method _method = Method::GET;
    std::string _tag;
    std::vector<std::string> _headers;
    std::vector<char> _body;
    Completion _completion;
};
} // namespace engine
