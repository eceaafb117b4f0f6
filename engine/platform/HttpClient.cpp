#include "engine/platform/HttpClient.h"

#include <string_view>
#include <utility>

#include "engine/base/GameThread.h"
#include "engine/base/Log.h"
#include "engine/platform/HttpResponse.h"
#include "engine/platform/HttpTransfers.h"
#include "engine/platform/UrlScheme.h"

namespace engine
{
namespace
{
constexpr const char* TAG = "http";

// Query strings and fragments may carry tokens: the log keeps the address up
// to its path.
std::string_view loggableAddress(std::string_view url)
{
    return url.substr(0, url.find_first_of("?#"));
}

const char* methodName(HttpRequest::Method method)
{
    return method == HttpRequest::Method::POST ? "POST" : "GET";
}
} // namespace

HttpClient* HttpClient::instance()
{
    static HttpClient client;
    return &client;
}

HttpClient::HttpClient()
{
    // The worker posts to the game-thread queue until this client is gone:
    // made first, the queue is destroyed after it at exit.
    static_cast<void>(GameThread::isGameThread());
}

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest* request)
{
    if (request == nullptr)
        return;
    const std::uint64_t id = _nextId++;
    RefPtr<HttpRequest> sent;
    sent = request->copy();
    sent->release(); // copy() answers a count the RefPtr now holds
    _pending.emplace(id, sent);
    if (!isWebAddress(request->url()))
    {
        failLater(id, "unsupported scheme: only http and https are allowed");
        return;
    }
    if (!_transfers)
        _transfers = std::make_unique<HttpTransfers>(
            [this](HttpTransferResult result) {
                GameThread::post([this, result = std::move(result)]() mutable { deliver(result); });
            });
    _transfers->add(
        {id, request->url(), request->method(), request->headers(), request->body(), _settings});
}

void HttpClient::failLater(std::uint64_t id, std::string errorText)
{
    HttpTransferResult result;
    result._id = id;
    result._outcome._errorText = std::move(errorText);
    GameThread::post([this, result = std::move(result)]() mutable { deliver(result); });
}

void HttpClient::deliver(HttpTransferResult& result)
{
    const auto found = _pending.find(result._id);
    if (found == _pending.end())
        return; // dropped by a reset
    RefPtr<HttpRequest> request = std::move(found->second);
    _pending.erase(found);
    if (!result._outcome._succeeded)
        logTag(TAG, "%s %.*s failed: %s", methodName(request->method()),
               static_cast<int>(loggableAddress(request->url()).size()),
               loggableAddress(request->url()).data(), result._outcome._errorText.c_str());
    RefPtr<HttpResponse> response;
    response = new HttpResponse(request.get(), std::move(result._outcome));
    response->release();
    if (request->completion())
        request->completion()(this, response.get());
}

void HttpClient::reset()
{
    _transfers.reset();
    _pending.clear();
    _settings = Settings{};
}
} // namespace engine
