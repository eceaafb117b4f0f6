/*
 * Runs the HTTP client against a loopback server and checks what reaches the completion callbacks.
 * The fixture's send() fills a request, hands it to the client and gives up its own reference.
 * Completions wait in the game thread's queue until deliverUntil() runs it, and each one is copied
 * into _delivered for comparison. The client is one shared instance, so the fixture resets it
 * before and after each test. A helper class near the end provides a port where connections stay
 * pending, for the connect timeout.
 */
#include "engine/platform/HttpClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "engine/base/GameThread.h"
#include "engine/base/Log.h"
#include "engine/platform/HttpResponse.h"
#include "engine/testing/LoopbackServer.h"

using engine::GameThread;
using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::testing::LoopbackServer;

namespace
{
// An upper bound for one wait, reached only when a completion fails to arrive.
constexpr double WAIT_SECONDS = 15.0;

// A copy of one response, taken inside its callback. The callback fills it by position, so the
// order of the fields matters there.
struct Delivered
{
    std::string _tag;
    int _status = 0;
    bool _succeeded = false;
    std::string _body;
    std::string _error;
    bool _onGameThread = false;
    std::string _redirect;
};

class HttpClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // This thread runs the queue and is the one that _onGameThread is checked against, so it
        // is bound before anything is sent.
        GameThread::bindToCurrentThread();
        GameThread::clear();
        _client->reset();
        engine::setLogSink([this](std::string_view, std::string_view line)
                           { _log.emplace_back(line); });
    }

    void TearDown() override
    {
        // Completions and the log sink capture the fixture, so transfers, queued tasks and the
        // sink all have to go before it is destroyed.
        _client->reset();
        GameThread::clear();
        engine::setLogSink({});
    }

    void send(const std::string& url, const std::string& tag,
              HttpRequest::Method method = HttpRequest::Method::GET, std::string_view body = {},
              std::vector<std::string> headers = {})
    {
        auto* request = new HttpRequest();
        request->setUrl(url);
        request->setTag(tag);
        request->setMethod(method);
        // Passed as pointer and size, so a body may contain NUL bytes.
        request->setBody(body.data(), body.size());
        request->setHeaders(std::move(headers));
        request->setCompletion(
            [this](HttpClient*, HttpResponse* response)
            {
                const auto& data = response->data();
                // Everything is copied out, because the tests look at the values only after the
                // callback has returned. The body is a range of bytes, so its text is built from
                // both ends and not from a terminator.
                _delivered.push_back({response->request()->tag(), response->responseCode(),
                                      response->succeeded(), std::string(data.begin(), data.end()),
                                      response->errorText(), GameThread::isGameThread(),
                                      response->redirectUrl()});
            });
        _client->send(request);
        request->release(); // the client keeps what it needs
    }

    // Runs step b of the frame loop until n completions have arrived.
    bool deliverUntil(std::size_t n)
    {
        // The count covers the whole list, not just new arrivals: after one delivery, waiting for
        // a second means asking for 2. False means the time ran out, and callers assert on it
        // before they index the list.
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(WAIT_SECONDS);
        while (_delivered.size() < n)
        {
            GameThread::runPending();
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            // A short sleep keeps the wait from taking a full core while transfers run.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    HttpClient* _client = HttpClient::instance();
    std::vector<Delivered> _delivered;
    std::vector<std::string> _log;
};

std::string headerOf(const LoopbackServer::Received& received, const std::string& name)
{
    // HTTP header names ignore case, so they are compared that way, and the first match wins. The
    // marker text tells an absent header from one with an empty value.
    for (const auto& [key, value] : received._headers)
        if (strcasecmp(key.c_str(), name.c_str()) == 0)
            return value;
    return "<none>";
}
} // namespace

TEST_F(HttpClientTest, deliversStatusBodyAndTagOnTheGameThread)
{
    LoopbackServer server;
    ASSERT_TRUE(server.isRunning());
    // The reply's fields are status, body, delay in seconds, redirect path, and whether the body
    // is sent in chunks.
    server.setReply("/ok", {200, "hello", 0.0f, "", false});
    server.setReply("/error", {500, "boom", 0.0f, "", false});
    server.setReply("/moved", {302, "", 0.0f, "/ok", false});
    _client->setCaFile(server.caFile());

    struct Case
    {
        const char* _path;
        int _status;
        const char* _body;
        const char* _redirect; // path on the server, or "" for none
    };
    // Every completed transfer succeeds, whatever its status; redirects are
    // reported, not followed.
    constexpr Case cases[] = {{"/ok", 200, "hello", ""},
                              {"/error", 500, "boom", ""},
                              {"/absent", 404, "not found", ""},
                              {"/moved", 302, "", "/ok"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c._path);
        // Each round indexes entry 0, so the result of the previous one has to go first.
        _delivered.clear();
        send(server.url(c._path), c._path);
        EXPECT_TRUE(_delivered.empty()); // nothing runs outside step b
        ASSERT_TRUE(deliverUntil(1));
        const Delivered& got = _delivered[0];
        EXPECT_EQ(got._tag, c._path);
        EXPECT_EQ(got._status, c._status);
        EXPECT_TRUE(got._succeeded);
        EXPECT_EQ(got._body, c._body);
        EXPECT_EQ(got._error, "");
        EXPECT_TRUE(got._onGameThread);
        // The server is given only a path, but the client reports a full address.
        EXPECT_EQ(got._redirect, *c._redirect != '\0' ? server.url(c._redirect) : "");
    }
    // Four cases, four requests. A fifth would mean that the redirect from /moved had been
    // followed.
    EXPECT_EQ(server.received().size(), std::size(cases));
    EXPECT_EQ(_client->pendingCount(), 0);
}

TEST_F(HttpClientTest, postSendsBodyAndHeadersVerbatimWithFormDefault)
{
    LoopbackServer server;
    server.setReply("/post", {200, "ok", 0.0f, "", false});
    _client->setCaFile(server.caFile());
    send(server.url("/post"), "form", HttpRequest::Method::POST, "a=1&b=2");
    // The length 3 keeps the NUL between the braces, which shows that the body is not treated as
    // terminated text.
    send(server.url("/post"), "json", HttpRequest::Method::POST, std::string_view("{\0}", 3),
         {"Content-Type: application/json", "X-Player: 42"});
    ASSERT_TRUE(deliverUntil(2));

    const auto received = server.received();
    ASSERT_EQ(received.size(), 2u);
    // Both transfers may be open at once, so the server can see them in either order; the body
    // tells which is which.
    const bool formFirst = received[0]._body == "a=1&b=2";
    const LoopbackServer::Received& form = received[formFirst ? 0 : 1];
    const LoopbackServer::Received& json = received[formFirst ? 1 : 0];
    EXPECT_EQ(form._method, "POST");
    EXPECT_EQ(form._body, "a=1&b=2");
    // This request named no content type, so the client filled in the form type. The other one
    // shows that a given type replaces that default.
    EXPECT_EQ(headerOf(form, "Content-Type"), "application/x-www-form-urlencoded");
    // "a=1&b=2" is 7 bytes long.
    EXPECT_EQ(headerOf(form, "Content-Length"), "7");
    EXPECT_NE(headerOf(form, "Host"), "<none>");
    EXPECT_EQ(json._body, std::string("{\0}", 3));
    EXPECT_EQ(headerOf(json, "Content-Type"), "application/json");
    EXPECT_EQ(headerOf(json, "X-Player"), "42");
}

TEST_F(HttpClientTest, completionsRunInCompletionOrder)
{
    LoopbackServer server;
    // The delays lie 0.4 s apart and run against the order of sending, so delivery in sending
    // order would fail the test.
    server.setReply("/slow", {200, "slow", 0.8f, "", false});
    server.setReply("/middle", {200, "middle", 0.4f, "", false});
    server.setReply("/fast", {200, "fast", 0.0f, "", false});
    _client->setCaFile(server.caFile());
    send(server.url("/slow"), "slow");
    send(server.url("/middle"), "middle");
    send(server.url("/fast"), "fast");
    ASSERT_TRUE(deliverUntil(3));
    ASSERT_EQ(_delivered.size(), 3u);
    EXPECT_EQ(_delivered[0]._tag, "fast");
    EXPECT_EQ(_delivered[1]._tag, "middle");
    EXPECT_EQ(_delivered[2]._tag, "slow");
}

TEST_F(HttpClientTest, runsAtMostSixTransfersAtATimeAndCompletesTheRest)
{
    LoopbackServer server;
    server.setReply("/slow", {200, "slow", 0.3f, "", false});
    _client->setCaFile(server.caFile());
    // Three more than the limit of six, so some have to wait for a free slot. The 0.3 s delay
    // keeps the first ones open long enough to overlap.
    constexpr int SENT = 9;
    for (int i = 0; i < SENT; ++i)
        send(server.url("/slow"), std::to_string(i));
    ASSERT_TRUE(deliverUntil(SENT));
    for (const Delivered& got : _delivered)
        EXPECT_EQ(got._status, 200) << got._tag;
    // An exact match: fewer would mean that slots stay unused, more that the limit is not kept.
    EXPECT_EQ(server.maxConcurrentRequests(), 6);
}

TEST_F(HttpClientTest, requestIsCopiedAtSend)
{
    LoopbackServer server;
    server.setReply("/first", {200, "1", 0.0f, "", false});
    server.setReply("/second", {200, "2", 0.0f, "", false});
    _client->setCaFile(server.caFile());
    std::vector<std::string> tags;
    auto* request = new HttpRequest();
    request->setCompletion(
        [&tags](HttpClient*, HttpResponse* response)
        {
            tags.push_back(response->request()->tag() + ":" +
                           std::string(response->data().begin(), response->data().end()));
        });
    request->setUrl(server.url("/first"));
    request->setTag("a");
    _client->send(request);
    // The same object is changed and sent again while the first transfer may still be running.
    // Each completion has to see the tag and address as they were at its own send.
    request->setUrl(server.url("/second"));
    request->setTag("b");
    _client->send(request);
    request->release();
    // deliverUntil() counts _delivered, which this completion does not fill, so the wait is
    // written out here.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (tags.size() < 2 && std::chrono::steady_clock::now() < deadline)
        GameThread::runPending();
    // The two transfers may end in either order, so the results are sorted before they are
    // compared.
    std::sort(tags.begin(), tags.end());
    EXPECT_EQ(tags, (std::vector<std::string>{"a:1", "b:2"}));
}

TEST_F(HttpClientTest, totalTimeoutFailsTheTransfer)
{
    LoopbackServer server;
    server.setReply("/stall", {200, "late", 5.0f, "", false});
    _client->setCaFile(server.caFile());
    // Far below the 5 s the server takes to reply. The 3 s bound further down leaves room for a
    // slow machine but still proves that the reply was not waited for.
    _client->setTotalTimeout(0.3f);
    const auto start = std::chrono::steady_clock::now();
    send(server.url("/stall"), "stall");
    ASSERT_TRUE(deliverUntil(1));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_FALSE(_delivered[0]._succeeded);
    // No response arrived, so there is no HTTP status to report and the field is 0.
    EXPECT_EQ(_delivered[0]._status, 0);
    EXPECT_NE(_delivered[0]._error, "");
}

TEST_F(HttpClientTest, certificateAndHostNameAreVerified)
{
    struct Case
    {
        const char* _name;
        LoopbackServer::Certificate _certificate;
        bool _trustTestAuthority;
    };
    // Each row breaks one condition: who signed the certificate, which host it names, or whether
    // the client is told to trust the test authority. The last row uses the good certificate and
    // fails only because the CA file is left out.
    constexpr Case cases[] = {
        {"untrusted authority", LoopbackServer::Certificate::OTHER_AUTHORITY, true},
        {"wrong host name", LoopbackServer::Certificate::WRONG_HOST, true},
        {"system trust only", LoopbackServer::Certificate::TRUSTED, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c._name);
        _delivered.clear();
        LoopbackServer server({true, c._certificate});
        ASSERT_TRUE(server.isRunning());
        server.setReply("/secret", {200, "secret", 0.0f, "", false});
        _client->setCaFile(c._trustTestAuthority ? server.caFile() : "");
        send(server.url("/secret"), "secret");
        ASSERT_TRUE(deliverUntil(1));
        EXPECT_FALSE(_delivered[0]._succeeded);
        EXPECT_EQ(_delivered[0]._body, "");
        EXPECT_NE(_delivered[0]._error, "");
        // The transfer failed before the request went out, so the server never saw the path.
        EXPECT_TRUE(server.received().empty());
    }
}

TEST_F(HttpClientTest, bodyOverTheLimitFailsTheTransfer)
{
    LoopbackServer server;
    _client->setCaFile(server.caFile());
    constexpr std::size_t LIMIT = 1000;
    struct Case
    {
        const char* _path;
        std::size_t _size;
        bool _chunked;
        bool _succeeds;
    };
    // The length may be announced (refused at once) or only found out while
    // the chunks arrive.
    constexpr Case cases[] = {
        {"/at", LIMIT, false, true},
        {"/over", LIMIT + 1, false, false},
        {"/chunked-at", LIMIT, true, true},
        {"/chunked-over", LIMIT + 1, true, false},
    };
    _client->setMaxResponseBytes(LIMIT);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c._path);
        _delivered.clear();
        // With a limit of 1000 bytes, a body of 1000 passes and one of 1001 fails, whether the
        // length is announced or not.
        server.setReply(c._path, {200, std::string(c._size, 'x'), 0.0f, "", c._chunked});
        send(server.url(c._path), c._path);
        ASSERT_TRUE(deliverUntil(1));
        EXPECT_EQ(_delivered[0]._succeeded, c._succeeds);
        // A failed transfer delivers no part of the body, even when chunks within the limit had
        // already arrived.
        EXPECT_EQ(_delivered[0]._body.size(), c._succeeds ? c._size : 0u);
        EXPECT_EQ(_delivered[0]._error.empty(), c._succeeds) << _delivered[0]._error;
    }
}

TEST_F(HttpClientTest, defaultLimitIsEightMebibytes)
{
    LoopbackServer server;
    _client->setCaFile(server.caFile());
    // 8388608 bytes. The limit is not set in this test, so after another test has lowered it on
    // the shared client, reset() has to bring the default back.
    constexpr std::size_t LIMIT = 8u * 1024u * 1024u;
    server.setReply("/at", {200, std::string(LIMIT, 'x'), 0.0f, "", true});
    server.setReply("/over", {200, std::string(LIMIT + 1, 'x'), 0.0f, "", true});
    send(server.url("/at"), "at");
    ASSERT_TRUE(deliverUntil(1));
    // Sent only after the first has been delivered, which fixes the positions in _delivered.
    send(server.url("/over"), "over");
    ASSERT_TRUE(deliverUntil(2));
    EXPECT_TRUE(_delivered[0]._succeeded);
    EXPECT_EQ(_delivered[0]._body.size(), LIMIT);
    EXPECT_FALSE(_delivered[1]._succeeded);
}

TEST_F(HttpClientTest, otherSchemesFailOnALaterStep)
{
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://x", "nonsense"})
    {
        SCOPED_TRACE(url);
        _delivered.clear();
        send(url, "bad");
        // The failure is not reported from inside send(), so a caller meets completions in one
        // place only, whatever the reason for them.
        EXPECT_TRUE(_delivered.empty());
        // One run without any waiting is enough: the failure is already queued when send()
        // returns.
        GameThread::runPending();
        ASSERT_EQ(_delivered.size(), 1u);
        EXPECT_FALSE(_delivered[0]._succeeded);
        EXPECT_NE(_delivered[0]._error, "");
    }
}

TEST_F(HttpClientTest, failuresAreLoggedWithoutHeadersBodiesOrQueries)
{
    LoopbackServer server({true, LoopbackServer::Certificate::OTHER_AUTHORITY});
    _client->setCaFile(server.caFile());
    // Each marker word sits in one place, the query, the body or a header, so a failed check tells
    // which of them got into the log. The certificate from the other authority makes the transfer
    // fail.
    send(server.url("/login?token=QUERYSECRET"), "login", HttpRequest::Method::POST,
         "password=BODYSECRET", {"Authorization: Bearer HEADERSECRET"});
    ASSERT_TRUE(deliverUntil(1));
    ASSERT_EQ(_log.size(), 1u);
    // The path stays in the line, so a logged failure can still be matched to its request.
    EXPECT_NE(_log[0].find("/login"), std::string::npos) << _log[0];
    for (const char* secret : {"QUERYSECRET", "BODYSECRET", "HEADERSECRET"})
        EXPECT_EQ(_log[0].find(secret), std::string::npos) << _log[0];
}

TEST_F(HttpClientTest, resetDropsUndeliveredCompletions)
{
    LoopbackServer server;
    server.setReply("/slow", {200, "slow", 0.5f, "", false});
    _client->setCaFile(server.caFile());
    send(server.url("/slow"), "slow");
    // A request counts as pending from the moment it is sent.
    EXPECT_EQ(_client->pendingCount(), 1);
    _client->reset();
    EXPECT_EQ(_client->pendingCount(), 0);
    // Longer than the server's 0.5 s delay, so a completion that had survived the reset would be
    // waiting in the queue by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    GameThread::runPending();
    EXPECT_TRUE(_delivered.empty());
}

namespace
{
// A loopback port whose accept queue is full, so a new connection never
// completes its handshake. Linux drops the SYN instead of refusing it.
class FullBacklogPort final
{
public:
    // Binding to port 0 lets the system choose a free port, and getsockname() reads back which one
    // it was. If a step fails, the constructor returns early with no fillers and _address still
    // zeroed.
    FullBacklogPort()
    {
        _listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (_listener < 0 ||
            ::bind(_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(_listener, 0) != 0 ||
            ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        _address = address;
        // Even with a backlog of 0 the kernel may queue a connection, so several are opened to use
        // up the room. They stay open as long as the object lives, to keep the queue full.
        for (int i = 0; i < FILLERS; ++i)
            _fillers.push_back(connectWithoutWaiting());
    }
    ~FullBacklogPort()
    {
        for (const int fd : _fillers)
            if (fd >= 0)
                ::close(fd);
        if (_listener >= 0)
            ::close(_listener);
    }
    // The object owns raw descriptors; a copy would close them a second time.
    FullBacklogPort(const FullBacklogPort&) = delete;
    FullBacklogPort& operator=(const FullBacklogPort&) = delete;

    // True when one more connection stays pending.
    [[nodiscard]] bool refusesNewConnections() const
    {
        const int probe = connectWithoutWaiting();
        if (probe < 0)
            return false;
        pollfd polled{probe, POLLOUT, 0};
        // An answer of 0 means that 300 ms passed with no event. A finished handshake would make
        // the socket writable, and a refusal would wake the poll as well.
        const bool pending = ::poll(&polled, 1, PROBE_MILLISECONDS) == 0;
        ::close(probe);
        return pending;
    }
    [[nodiscard]] int port() const
    {
        // The port is stored in network byte order and has to be converted before it goes into an
        // address.
        return ntohs(_address.sin_port);
    }

private:
    static constexpr int FILLERS = 4;
    static constexpr int PROBE_MILLISECONDS = 300;

    // Answers a descriptor that the caller has to close, or -1.
    [[nodiscard]] int connectWithoutWaiting() const
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        if (fd < 0)
            return -1;
        const int result =
            ::connect(fd, reinterpret_cast<const sockaddr*>(&_address), sizeof(_address));
        // A non-blocking connect normally fails with EINPROGRESS while the handshake is under way;
        // only other errors count as failure.
        if (result != 0 && errno != EINPROGRESS)
        {
            ::close(fd);
            return -1;
        }
        return fd;
    }

    int _listener = -1;
    sockaddr_in _address{};
    std::vector<int> _fillers;
};
} // namespace

TEST_F(HttpClientTest, connectTimeoutFailsATransferThatCannotConnect)
{
    const FullBacklogPort port;
    // The test means something only where the kernel leaves the extra connection pending.
    // Elsewhere the connect would succeed and the timeout under test would never run.
    if (!port.refusesNewConnections())
        GTEST_SKIP() << "this system completes loopback connections beyond the backlog";
    // The total limit of 30 s lies far above the 5 s bound checked below, so a timeout that early
    // can only be the connect limit.
    _client->setConnectTimeout(0.3f);
    _client->setTotalTimeout(30.0f);
    const auto start = std::chrono::steady_clock::now();
    send("http://127.0.0.1:" + std::to_string(port.port()) + "/", "unreachable");
    ASSERT_TRUE(deliverUntil(1));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_FALSE(_delivered[0]._succeeded);
    EXPECT_EQ(_delivered[0]._status, 0);
    // Leaving out the first letter matches both "Connect" and "connect".
    EXPECT_NE(_delivered[0]._error.find("onnect"), std::string::npos) << _delivered[0]._error;
}
