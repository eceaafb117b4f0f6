/*
 * Runs libcurl transfers on a worker thread that the constructor starts and the destructor joins.
 * add() queues a job under _mutex and wakes the worker; run() then turns queued jobs into Transfer
 * objects, drives them and passes each result to _finished. _mutex guards _queued and _stopping,
 * while _active belongs to the worker alone and needs no lock. A Transfer owns its easy handle
 * together with the buffers libcurl points into, so it has to leave the multi handle before it is
 * destroyed.
 */
#include "engine/platform/HttpTransfers.h"

#include <algorithm>
#include <mutex>
#include <string_view>
#include <utility>

#include <curl/curl.h>
#include <strings.h>

#include "engine/base/Format.h"

namespace engine
{
namespace
{
constexpr std::size_t MAX_RUNNING = 6;
// Only an upper bound on one sleep: socket activity, a libcurl timeout or curl_multi_wakeup() ends
// it sooner.
constexpr int POLL_MILLISECONDS = 1000;
constexpr float MILLISECONDS_PER_SECOND = 1000.0f;

CURLM* multiOf(void* handle)
{
    return static_cast<CURLM*>(handle);
}

// 10.0 becomes 10000, and a negative value becomes 0. To libcurl 0 is not "at once": it means the
// built-in default for the connect timeout and no limit for the total one.
long milliseconds(float seconds)
{
    return static_cast<long>(std::max(seconds, 0.0f) * MILLISECONDS_PER_SECOND);
}

bool hasHeader(const std::vector<std::string>& headers, std::string_view name)
{
    return std::any_of(headers.begin(), headers.end(),
                       [name](const std::string& line)
                       {
                           // The size test comes first so that the index stays in range. For
                           // "Expect" the colon must be at index 6, so "expect: x" matches and
                           // "Expectation: x" does not.
                           return line.size() > name.size() && line[name.size()] == ':' &&
                                  strncasecmp(line.data(), name.data(), name.size()) == 0;
                       });
}

void initialiseCurlOnce()
{
    // The flag is shared by all instances, so global setup runs once even if several are
    // constructed at the same time.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
} // namespace

struct HttpTransfers::Transfer
{
    // Must live as long as _easy: libcurl reads a POST body straight from this job's vector
    // without copying it.
    HttpTransferJob _job;
    CURL* _easy = nullptr;
    curl_slist* _headerList = nullptr;
    std::vector<char> _received;
    // Tells result() that a write error was really the size limit, since libcurl reports only the
    // aborted write.
    bool _tooLarge = false;
    char _error[CURL_ERROR_SIZE] = {};

    explicit Transfer(HttpTransferJob job) : _job(std::move(job)) {}
    ~Transfer()
    {
        // The easy handle goes first because it still refers to the header list.
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headerList);
    }
    // libcurl holds the addresses of this object and its _error buffer, so it can't be copied and
    // stays behind a unique_ptr.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    static std::size_t onData(char* data, std::size_t size, std::size_t count, void* user)
    {
        auto* transfer = static_cast<Transfer*>(user);
        const std::size_t bytes = size * count;
        // A body of exactly the limit passes. With a limit of 1000 and 900 bytes received, a chunk
        // of 100 is kept and one of 101 aborts.
        if (transfer->_received.size() + bytes > transfer->_job._settings._maxResponseBytes)
        {
            transfer->_tooLarge = true;
            return 0; // any short count aborts the transfer
        }
        transfer->_received.insert(transfer->_received.end(), data, data + bytes);
        return bytes;
    }

    void setUpHeaders()
    {
        for (const std::string& line : _job._headers)
            _headerList = curl_slist_append(_headerList, line.c_str());
        // libcurl would wait for a "100 Continue" before larger bodies; the
        // servers the game talks to answer at once.
        if (!hasHeader(_job._headers, "Expect"))
            _headerList = curl_slist_append(_headerList, "Expect:");
    }

    bool setUp()
    {
        _easy = curl_easy_init();
        if (_easy == nullptr)
            return false;
        const HttpClient::Settings& settings = _job._settings;
        curl_easy_setopt(_easy, CURLOPT_URL, _job._url.c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!settings._caFile.empty())
            curl_easy_setopt(_easy, CURLOPT_CAINFO, settings._caFile.c_str());
        // Keeps libcurl from using signals for timeouts, which would be unsuitable off the main
        // thread.
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(_easy, CURLOPT_CONNECTTIMEOUT_MS,
                         milliseconds(settings._connectTimeoutSeconds));
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, milliseconds(settings._totalTimeoutSeconds));
        // Rejects a body early when the server announces its length; onData() covers those that
        // come without one. A limit of 0 disables this check, but onData() then refuses the first
        // byte.
        curl_easy_setopt(_easy, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(settings._maxResponseBytes));
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Transfer::onData);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(_easy, CURLOPT_ERRORBUFFER, _error);
        curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
        setUpHeaders();
        curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headerList);
        if (_job._method == HttpRequest::Method::POST)
        {
            // libcurl adds Host, Content-Length and, unless the game set one,
            // the form Content-Type.
            curl_easy_setopt(_easy, CURLOPT_POST, 1L);
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(_job._body.size()));
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, _job._body.data());
        }
        return true;
    }

    // Called once per transfer, as it moves the received bytes out. A 404 with a complete body
    // counts as succeeded; a timeout halfway keeps the status but drops the partial body.
    HttpTransferResult result(CURLcode code)
    {
        HttpTransferResult result;
        result._id = _job._id;
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        result._outcome._responseCode = static_cast<int>(status);
        result._outcome._succeeded = code == CURLE_OK;
        if (code == CURLE_OK)
        {
            result._outcome._data = std::move(_received);
            // The string belongs to the easy handle, so it is copied before the transfer is
            // destroyed.
            char* redirect = nullptr;
            if (curl_easy_getinfo(_easy, CURLINFO_REDIRECT_URL, &redirect) == CURLE_OK &&
                redirect != nullptr)
                result._outcome._redirectUrl = redirect;
        }
        else if (_tooLarge || code == CURLE_FILESIZE_EXCEEDED)
            result._outcome._errorText =
                format("response body larger than %zu bytes", _job._settings._maxResponseBytes);
        else
            result._outcome._errorText = _error[0] != '\0' ? _error : curl_easy_strerror(code);
        return result;
    }
};

HttpTransfers::HttpTransfers(Finished finished) : _finished(std::move(finished))
{
    initialiseCurlOnce();
    _multi = curl_multi_init();
    // Started last, because run() uses _multi at once.
    _thread = std::thread([this] { run(); });
}

HttpTransfers::~HttpTransfers()
{
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    // Without the wake-up the join could wait for the rest of a poll. The multi handle is freed
    // only after the join, when the worker no longer uses it.
    curl_multi_wakeup(multiOf(_multi));
    _thread.join();
    curl_multi_cleanup(multiOf(_multi));
}

void HttpTransfers::add(HttpTransferJob job)
{
    {
        std::lock_guard lock(_mutex);
        _queued.push_back(std::move(job));
    }
    // A wake-up sent while the worker isn't polling makes its next poll return at once, so a job
    // added in mid-pass isn't left waiting.
    curl_multi_wakeup(multiOf(_multi));
}

void HttpTransfers::run()
{
    for (;;)
    {
        {
            std::lock_guard lock(_mutex);
            if (_stopping)
                break;
        }
        // Starting before performing lets a new job make progress in the same pass.
        startQueued();
        int running = 0;
        curl_multi_perform(multiOf(_multi), &running);
        collectFinished();
        curl_multi_poll(multiOf(_multi), nullptr, 0, POLL_MILLISECONDS, nullptr);
    }
    abandonAll();
}

void HttpTransfers::startQueued()
{
    std::lock_guard lock(_mutex);
    // With eight jobs queued and none active, six start and two stay queued until slots free up.
    while (_active.size() < MAX_RUNNING && !_queued.empty())
    {
        auto transfer = std::make_unique<Transfer>(std::move(_queued.front()));
        _queued.pop_front();
        if (!transfer->setUp())
        {
            // Runs with _mutex held, so the callback must not call add() from here. The failed
            // transfer never enters _active and takes no slot.
            _finished(transfer->result(CURLE_OUT_OF_MEMORY));
            continue;
        }
        curl_multi_add_handle(multiOf(_multi), transfer->_easy);
        _active.push_back(std::move(transfer));
    }
}

void HttpTransfers::collectFinished()
{
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multiOf(_multi), &left))
    {
        if (message->msg != CURLMSG_DONE)
            continue;
        // Both values are copied out first: removing the handle invalidates the message.
        CURL* easy = message->easy_handle;
        const CURLcode code = message->data.result;
        curl_multi_remove_handle(multiOf(_multi), easy);
        const auto found = std::find_if(_active.begin(), _active.end(),
                                        [easy](const auto& t) { return t->_easy == easy; });
        if (found == _active.end())
            continue;
        // Taken out of _active before reporting, so the slot is already free when the callback
        // runs.
        std::unique_ptr<Transfer> transfer = std::move(*found);
        _active.erase(found);
        _finished(transfer->result(code));
    }
}

void HttpTransfers::abandonAll()
{
    // Detaches each handle before clear() destroys it. _finished is not called for these.
    for (const auto& transfer : _active)
        curl_multi_remove_handle(multiOf(_multi), transfer->_easy);
    _active.clear();
}
} // namespace engine
