#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/HttpClient.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/HttpResponse.h"

namespace engine
{
// What the worker needs of one send, copied on the game thread.
struct HttpTransferJob
{
    std::uint64_t _id = 0;
    std::string _url;
    HttpRequest::Method _method = HttpRequest::Method::GET;
    std::vector<std::string> _headers;
    std::vector<char> _body;
    HttpClient::Settings _settings;
};

struct HttpTransferResult
{
    std::uint64_t _id = 0;
    HttpResponse::Outcome _outcome;
};

// The worker thread of the HTTP client: a libcurl multi handle running up to
// six transfers at a time. Each finished transfer is handed to `finished` on
// the worker thread, in completion order.
class HttpTransfers final
{
public:
    using Finished = std::function<void(HttpTransferResult result)>;

    explicit HttpTransfers(Finished finished);
    // Abandons the transfers still queued or running, without reports.
    ~HttpTransfers();
    HttpTransfers(const HttpTransfers&) = delete;
    HttpTransfers& operator=(const HttpTransfers&) = delete;

    // Any thread.
    void add(HttpTransferJob job);

private:
    struct Transfer;

    void run();
    void startQueued();
    void collectFinished();
    void abandonAll();

    Finished _finished;
    void* _multi = nullptr; // CURLM, kept out of this header
    std::mutex _mutex;
    std::deque<HttpTransferJob> _queued;
    bool _stopping = false;
    std::vector<std::unique_ptr<Transfer>> _active; // worker thread only
    std::thread _thread;
};
} // namespace engine
