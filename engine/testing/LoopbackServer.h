#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib
{
class Server;
}

namespace engine::testing
{
// An HTTP or HTTPS server on 127.0.0.1 (never any other address) that answers
// each path with a given status, body, delay or redirect and records what it
// received. For HTTPS it makes its own authority and certificate at start;
// caFile() is the authority a client should trust.
class LoopbackServer final
{
public:
    enum class Certificate
    {
        TRUSTED,         // issued for 127.0.0.1 by the authority in caFile()
        OTHER_AUTHORITY, // issued for 127.0.0.1 by an authority nobody trusts
        WRONG_HOST,      // issued by caFile()'s authority for another host name
    };

    struct Options
    {
        bool _https = true;
        Certificate _certificate = Certificate::TRUSTED;
    };

    struct Reply
    {
        int _status = 200;
        std::string _body;
        float _delaySeconds = 0.0f; // before the reply is sent
        std::string _location;      // sent as Location when not empty
        bool _chunked = false;      // no Content-Length: the body comes in chunks
    };

    struct Received
    {
        std::string _method;
        std::string _path;
        std::string _body;
        std::multimap<std::string, std::string> _headers; // names as the client sent them
    };

    explicit LoopbackServer(Options options);
    LoopbackServer() : LoopbackServer(Options{}) {}
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    [[nodiscard]] bool isRunning() const
    {
        return _port > 0;
    }

    // Unknown paths answer 404 "not found".
    void setReply(const std::string& path, Reply reply);

    // "https://127.0.0.1:<port>" + path (http for a plain server).
    [[nodiscard]] std::string url(const std::string& path) const;
    [[nodiscard]] const std::string& caFile() const
    {
        return _caFile;
    }
    [[nodiscard]] std::vector<Received> received() const;
    // The most requests the server was answering at one time.
    [[nodiscard]] int maxConcurrentRequests() const;

private:
    bool makeServer(const Options& options);
    void installHandler();
    [[nodiscard]] Reply replyFor(const std::string& path) const;
    void waitOrStop(float seconds);

    std::string _folder;
    std::string _caFile;
    std::string _scheme;
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = 0;
    mutable std::mutex _mutex;
    std::condition_variable _stopped;
    bool _stopping = false;
    std::map<std::string, Reply> _replies;
    std::vector<Received> _received;
    int _activeRequests = 0;
    int _maxActiveRequests = 0;
};
} // namespace engine::testing
