/*
 * Requests campaigns over HTTP and turns each accepted JSON reply into a new Campaign, listed by
 * id and announced to one listener. The id travels in the request's tag, from loadCampaign to
 * onCampaignHttpRequestCompleted, which checks the fields before it changes anything. A file-level
 * vector owns the campaigns and only grows; the manager's list holds plain pointers into it.
 * Replacing an entry or destroying the manager therefore frees no campaign.
 */
#include "services/CampaignManager.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <new>

#include <rapidjson/document.h>

#include "engine/base/Format.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/HttpResponse.h"
#include "services/Campaign.h"
#include "services/CampaignListener.h"

namespace
{
// Shared mark for a number that could not be read; a text of "-1" is indistinguishable from it.
constexpr int NO_VALUE = -1;
constexpr int HTTP_OK = 200;

// Every campaign ever loaded, so that a listener or the battle may keep a replaced one.
std::vector<std::unique_ptr<Campaign>> loadedCampaigns;

struct CampaignReply
{
    int _serverDate = NO_VALUE;
    int _serverTime = NO_VALUE;
    int _startDate = NO_VALUE;
    int _endDate = NO_VALUE;
    bool _flag = false;
};

// An absent member reads as the empty text (0); one of another type is no value at all.
int dateMember(const rapidjson::Value& root, const char* name)
{
    if (!root.HasMember(name))
        return 0;
    const rapidjson::Value& member = root[name];
    return member.IsString() ? CampaignManager::strToInt(member.GetString()) : NO_VALUE;
}

bool parseReply(const engine::HttpResponse& response, CampaignReply& reply)
{
    if (response.responseCode() != HTTP_OK)
        return false;
    const std::vector<char>& data = response.data();
    rapidjson::Document document;
    // The length is passed because the reply's bytes need not end in a zero.
    document.Parse(data.data(), data.size());
    // The object test must come before the member lookups, which rapidjson permits on objects
    // only.
    if (document.HasParseError() || !document.IsObject())
        return false;
    reply._serverDate = dateMember(document, "server_date");
    reply._serverTime = dateMember(document, "server_time");
    reply._startDate = dateMember(document, "start_date");
    reply._endDate = dateMember(document, "end_date");
    // Only the JSON literal true counts; 1 or the text "true" reads as false.
    reply._flag = document.HasMember("flag") && document["flag"].IsTrue();
    return true;
}
} // namespace

CampaignManager* CampaignManager::_instance = nullptr;

CampaignManager* CampaignManager::getInstance()
{
    if (_instance == nullptr)
    {
        _instance = new (std::nothrow) CampaignManager();
        if (_instance != nullptr)
            _instance->init();
    }
    return _instance;
}

void CampaignManager::destroyInstance()
{
    delete _instance;
    _instance = nullptr;
}

CampaignManager* CampaignManager::init()
{
    // A repeated call must not drop the listener or the date already received.
    if (_initialized)
        return this;
    _initialized = true;
    _listener = nullptr;
    _todayDate = 0;
    return this;
}

void CampaignManager::loadCampaign(int id, const std::string& address)
{
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setUrl(address);
    request->setMethod(engine::HttpRequest::Method::GET);
    // None of the fields read from the reply is an id, so the tag is what links it to its
    // campaign.
    request->setTag(engine::format("%d", id));
    // The reply goes to the manager of its arrival, so a destroyed one is never reached.
    request->setCompletion(
        [](engine::HttpClient* client, engine::HttpResponse* response)
        {
            if (_instance != nullptr)
                _instance->onCampaignHttpRequestCompleted(client, response);
        });
    engine::HttpClient::instance()->send(request);
}

void CampaignManager::onCampaignHttpRequestCompleted(engine::HttpClient*,
                                                     engine::HttpResponse* response)
{
    CampaignReply reply;
    if (response == nullptr || !parseReply(*response, reply))
        return;
    const int id = strToInt(response->request()->tag());
    // Rejection happens before any change, so a bad reply leaves the date, the list and the
    // listener alone. An id of -1 equals the mark, so its reply is dropped too.
    if (reply._serverTime == NO_VALUE || id == NO_VALUE || reply._serverDate == NO_VALUE ||
        reply._startDate == NO_VALUE || reply._endDate == NO_VALUE)
        return;
    _todayDate = reply._serverDate;
    // Both end days are included. An absent end_date reads as 0, so with a positive server date
    // the campaign is still listed but not available.
    const bool available =
        reply._startDate <= reply._serverDate && reply._serverDate <= reply._endDate && reply._flag;
    // The constructor reads the stored progress, so a reloaded campaign carries on from the last
    // saved total.
    loadedCampaigns.push_back(
        std::make_unique<Campaign>(id, available, reply._startDate, reply._endDate));
    Campaign* campaign = loadedCampaigns.back().get();

    const auto old = std::ranges::find_if(_campaigns, [id](const Campaign* listed)
                                          { return listed->getId() == id; });
    // Kept in a variable because the erase invalidates the iterator, and the choice of callback
    // comes after it.
    const bool known = old != _campaigns.end();
    if (known)
        _campaigns.erase(old);
    if (_listener != nullptr)
    {
        if (known)
            _listener->onCampaignUpdateCompleted(campaign);
        else
            _listener->onCampaignLoadCompleted(campaign);
    }
    _campaigns.push_back(campaign);
}

Campaign* CampaignManager::getCampaign(int id) const
{
    const auto found = std::ranges::find_if(_campaigns, [id](const Campaign* listed)
                                            { return listed->getId() == id; });
    return found == _campaigns.end() ? nullptr : *found;
}

bool CampaignManager::isCampaignAvailable(int id) const
{
    const Campaign* campaign = getCampaign(id);
    return campaign != nullptr && campaign->isAvailable();
}

int CampaignManager::strToInt(const std::string& text)
{
    const char* begin = text.c_str();
    while (std::isspace(static_cast<unsigned char>(*begin)))
        ++begin;
    char* end = nullptr;
    // strtoll sets errno on overflow but never clears it, so an old ERANGE would spoil a good
    // number.
    errno = 0;
    const long long value = std::strtoll(begin, &end, 10);
    // No digits were read: "abc" gives 0, while "42abc" gives 42 because reading stops at the
    // first non-digit.
    if (end == begin)
        return 0;
    // The second test catches what fits a long long but not an int: "3000000000" gives -1.
    if (errno == ERANGE || value < INT_MIN || value > INT_MAX)
        return NO_VALUE;
    return static_cast<int>(value);
}
