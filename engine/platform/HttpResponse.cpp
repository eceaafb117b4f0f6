/*
 * Takes the outcome by value, so callers can move bodies in.
 */
#include "engine/platform/HttpResponse.h"

#include <utility>

namespace engine
{
HttpResponse::HttpResponse(HttpRequest* request, Outcome outcome)
    : _request(request), _outcome(std::move(outcome))
{
}
} // namespace engine
