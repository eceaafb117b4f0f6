#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/platform/HttpRequest.h"

namespace engine
{
class HttpTransfers;
struct HttpTransferResult;

// HTTP and HTTPS over libcurl on one worker thread, up to six transfers at a
// time. Completions run on the game thread at step b, in completion order.
// HTTPS always verifies the certificate and the host name; redirects are not
// followed; request headers and bodies are never logged. Game thread only.
class HttpClient final
{
public:
    static constexpr float DEFAULT_CONNECT_TIMEOUT_SECONDS = 10.0f;
    static constexpr float DEFAULT_TOTAL_TIMEOUT_SECONDS = 30.0f;
    static constexpr std::size_t DEFAULT_MAX_RESPONSE_BYTES = 8u * 1024u * 1024u;

    static HttpClient* instance();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Copies the request's fields and the settings of this moment; retains the
    // request until its completion has run. A null request is ignored.
    void send(HttpRequest* request);

    void setConnectTimeout(float seconds)
    {
        _settings._connectTimeoutSeconds = seconds;
    }
    void setTotalTimeout(float seconds)
    {
        _settings._totalTimeoutSeconds = seconds;
    }
    // A longer response body fails the transfer.
    void setMaxResponseBytes(std::size_t bytes)
    {
        _settings._maxResponseBytes = bytes;
    }
    // PEM file of the authorities to trust instead of the system's ("" = system).
    void setCaFile(std::string path)
    {
        _settings._caFile = std::move(path);
    }

    // Sent requests whose completion has not run yet.
    [[nodiscard]] int pendingCount() const
    {
        return static_cast<int>(_pending.size());
    }

    // Test resets: drops transfers in flight and completions not yet run, and
    // restores the default settings.
    void reset();

    struct Settings
    {
        float _connectTimeoutSeconds = DEFAULT_CONNECT_TIMEOUT_SECONDS;
        float _totalTimeoutSeconds = DEFAULT_TOTAL_TIMEOUT_SECONDS;
        std::size_t _maxResponseBytes = DEFAULT_MAX_RESPONSE_BYTES;
        std::string _caFile;
    };

private:
    HttpClient();
    void deliver(HttpTransferResult& result);
    void failLater(std::uint64_t id, std::string errorText);

    Settings _settings;
    std::map<std::uint64_t, RefPtr<HttpRequest>> _pending; // the requests as sent
    std::uint64_t _nextId = 1;
    std::unique_ptr<HttpTransfers> _transfers;
};
} // namespace engine
