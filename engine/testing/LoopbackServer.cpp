/*
 * Runs a real HTTP or HTTPS server on the loopback address, so client code can be tested without a
 * network. The constructor prepares the server and runs its accept loop on a thread of its own.
 * Each handled request is recorded, answered from the reply table and delayed if the reply asks
 * for it. The test thread and the handlers share the table, the records and the counters under
 * _mutex.
 */
#include "engine/testing/LoopbackServer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>
#include <unistd.h>
#include <utility>

#include <httplib.h>

#include "engine/base/Format.h"
#include "engine/testing/TestAuthority.h"

namespace engine::testing
{
namespace
{
namespace fs = std::filesystem;

constexpr const char* HOST = "127.0.0.1";
// url() addresses the server by IP, so the certificate has to name the IP as well as localhost.
constexpr const char* LOOPBACK_NAMES = "IP:127.0.0.1,DNS:localhost";
constexpr const char* OTHER_NAMES = "DNS:elsewhere.invalid";
constexpr std::size_t CHUNK_BYTES = 64 * 1024;
constexpr std::chrono::seconds START_TIMEOUT{5};

std::string makeFolder()
{
    static std::atomic<int> counter{0};
    const fs::path folder = fs::temp_directory_path() /
                            format("loopback-%d-%d", static_cast<int>(::getpid()), counter++);
    std::error_code error;
    fs::create_directories(folder, error);
    return folder.string();
}

void sendChunked(httplib::Response& response, std::string body)
{
    // The provider runs after the handler has returned, so it shares ownership of the body rather
    // than pointing into the handler's locals.
    auto shared = std::make_shared<std::string>(std::move(body));
    response.set_chunked_content_provider("text/plain",
                                          [shared](std::size_t offset, httplib::DataSink& sink)
                                          {
                                              // An empty body ends here on the first call.
                                              if (offset >= shared->size())
                                              {
                                                  sink.done();
                                                  return true;
                                              }
                                              // A body of 150000 bytes goes out as 65536, 65536
                                              // and 18928.
                                              const std::size_t length =
                                                  std::min(CHUNK_BYTES, shared->size() - offset);
                                              return sink.write(shared->data() + offset, length);
                                          });
}
} // namespace

LoopbackServer::LoopbackServer(Options options) : _folder(makeFolder())
{
    if (!makeServer(options))
        return;
    // The routes must be in place before the thread starts accepting.
    installHandler();
    // A kept-alive connection would hold the server's stop for its read
    // timeout; tests gain nothing from reuse.
    _server->set_keep_alive_max_count(1);
    _port = _server->bind_to_any_port(HOST);
    if (_port <= 0)
    {
        // Port 0 marks a server that could not bind; no thread is started for it.
        _port = 0;
        return;
    }
    // Bound and listening already: connections wait in the backlog until the
    // loop accepts them.
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // A stop before the accept loop runs would be lost and leave the loop
    // (and the destructor's join) waiting forever.
    const auto deadline = std::chrono::steady_clock::now() + START_TIMEOUT;
    // The deadline keeps a loop that does not start from hanging the constructor.
    while (!_server->is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer()
{
    {
        // Set under the lock so a handler about to wait cannot miss the notification.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    // Delayed handlers are woken before the stop, since the join would otherwise last as long as
    // their remaining delays.
    _stopped.notify_all();
    if (_server)
        _server->stop();
    // Not joinable when the constructor returned early. The server is destroyed only after the
    // join, because the thread is still using it until then.
    if (_thread.joinable())
        _thread.join();
    _server.reset();
    std::error_code error;
    fs::remove_all(_folder, error);
}

bool LoopbackServer::makeServer(const Options& options)
{
    if (!options._https)
    {
        _scheme = "http";
        _server = std::make_unique<httplib::Server>();
        return true;
    }
    _scheme = "https";
    TestAuthority trusted("loopback test authority");
    TestAuthority other("untrusted test authority");
    _caFile = _folder + "/ca.pem";
    if (!trusted.writeCertificate(_caFile))
        return false;
    // The certificate file always holds the first authority. OTHER_AUTHORITY therefore yields a
    // chain that a client relying on that file cannot verify, while WRONG_HOST yields a valid
    // chain for a different name.
    TestAuthority& issuer = options._certificate == Certificate::OTHER_AUTHORITY ? other : trusted;
    const TestAuthority::Issued issued = issuer.issue(
        options._certificate == Certificate::WRONG_HOST ? OTHER_NAMES : LOOPBACK_NAMES);
    if (!issued._certificate)
        return false;
    // The server context takes its own references to the key and certificate.
    auto server =
        std::make_unique<httplib::SSLServer>(issued._certificate.get(), issued._key.get());
    if (!server->is_valid())
        return false;
    // Assigned only once valid, so a null _server means setup failed.
    _server = std::move(server);
    return true;
}

void LoopbackServer::installHandler()
{
    const auto handler = [this](const httplib::Request& request, httplib::Response& response)
    {
        {
            // The lock covers only the bookkeeping. replyFor() and waitOrStop() take the same
            // mutex themselves, and overlapping requests must be able to get in during a delay.
            std::lock_guard lock(_mutex);
            Received received{request.method, request.path, request.body, {}};
            for (const auto& [name, value] : request.headers)
                received._headers.emplace(name, value);
            _received.push_back(std::move(received));
            // Two requests whose delays overlap raise the count to 2, and the maximum stays at 2
            // after both finish.
            _maxActiveRequests = std::max(_maxActiveRequests, ++_activeRequests);
        }
        // This is a copy, so its body can be moved out while the table keeps the reply for later
        // requests. httplib keeps the query string out of request.path, so replies are keyed
        // without it.
        Reply reply = replyFor(request.path);
        waitOrStop(reply._delaySeconds);
        {
            std::lock_guard lock(_mutex);
            --_activeRequests;
        }
        response.status = reply._status;
        if (!reply._location.empty())
            response.set_header("Location", reply._location);
        if (reply._chunked)
            sendChunked(response, std::move(reply._body));
        else
            response.set_content(reply._body, "text/plain");
    };
    _server->Get(".*", handler);
    _server->Post(".*", handler);
}

void LoopbackServer::setReply(const std::string& path, Reply reply)
{
    // Replies can change while the server runs; a request that already has its copy keeps the old
    // one.
    std::lock_guard lock(_mutex);
    _replies[path] = std::move(reply);
}

LoopbackServer::Reply LoopbackServer::replyFor(const std::string& path) const
{
    std::lock_guard lock(_mutex);
    const auto found = _replies.find(path);
    if (found != _replies.end())
        return found->second;
    Reply missing;
    missing._status = 404;
    missing._body = "not found";
    return missing;
}

void LoopbackServer::waitOrStop(float seconds)
{
    if (seconds <= 0.0f)
        return;
    std::unique_lock lock(_mutex);
    // The wait releases the mutex while it sleeps. The predicate ignores spurious wake-ups and
    // returns at once if stopping has begun.
    _stopped.wait_for(lock, std::chrono::duration<float>(seconds), [this] { return _stopping; });
}

std::string LoopbackServer::url(const std::string& path) const
{
    // The path must start with "/", since nothing separates it from the port.
    return format("%s://%s:%d%s", _scheme.c_str(), HOST, _port, path.c_str());
}

int LoopbackServer::maxConcurrentRequests() const
{
    std::lock_guard lock(_mutex);
    return _maxActiveRequests;
}

std::vector<LoopbackServer::Received> LoopbackServer::received() const
{
    std::lock_guard lock(_mutex);
    return _received;
}
} // namespace engine::testing
