#pragma once

#include <string>
#include <vector>

#include "engine/base/RefCounted.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/HttpRequest.h"

namespace engine
{
// The outcome of one sent request, handed to its completion. Game thread only.
class HttpResponse final : public RefCounted
{
public:
    struct Outcome
    {
        int _responseCode = 0;    // the status, or 0 when none arrived
        bool _succeeded = false;  // the transfer completed, whatever the status
        std::vector<char> _data;  // the body bytes
        std::string _errorText;   // empty on success
        std::string _redirectUrl; // a 3xx answer's Location, made absolute
    };

    // Count 1, not autoreleased; request is the request as it was sent.
    HttpResponse(HttpRequest* request, Outcome outcome);

    // The request as it was when sent (its tag included), never null.
    [[nodiscard]] HttpRequest* request() const
    {
        return _request.get();
    }
    [[nodiscard]] int responseCode() const
    {
        return _outcome._responseCode;
    }
    [[nodiscard]] bool succeeded() const
    {
        return _outcome._succeeded;
    }
    [[nodiscard]] const std::vector<char>& data() const
    {
        return _outcome._data;
    }
    [[nodiscard]] const std::string& errorText() const
    {
        return _outcome._errorText;
    }
    // Where a 3xx answer with a Location header points, as an absolute
    // address; empty otherwise. The client never follows it itself.
    [[nodiscard]] const std::string& redirectUrl() const
    {
        return _outcome._redirectUrl;
    }

private:
    RefPtr<HttpRequest> _request;
    Outcome _outcome;
};
} // namespace engine
