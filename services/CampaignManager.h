#pragma once

#include <string>
#include <vector>

class Campaign;
class CampaignListener;

namespace engine
{
class HttpClient;
class HttpResponse;
} // namespace engine

// Fetches event campaign descriptions from the maker's ad server, keeps the campaigns loaded
// (at most one per id in the list; a replaced campaign stays valid for the rest of the process)
// and the server's date, and tells one listener of every accepted reply. Game thread only.
class CampaignManager final
{
public:
    // Never null: created and initialised on first use.
    [[nodiscard]] static CampaignManager* getInstance();
    // Drops the manager; the campaigns it loaded stay valid.
    static void destroyInstance();

    // First call only: no listener, date 0.
    CampaignManager* init();

    void setListener(CampaignListener* listener)
    {
        _listener = listener;
    }
    [[nodiscard]] CampaignListener* getListener() const
    {
        return _listener;
    }

    // GET of the address as given, tagged with the id in decimal; every call sends.
    void loadCampaign(int id, const std::string& address);
    void onCampaignHttpRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response);

    // The listed campaign with the id, or null.
    [[nodiscard]] Campaign* getCampaign(int id) const;
    [[nodiscard]] bool isCampaignAvailable(int id) const;
    // yyyymmdd of the last accepted reply; 0 before.
    [[nodiscard]] int getTodayDate() const
    {
        return _todayDate;
    }

    // The leading integer of text as atoi reads it (0 without digits); -1, "no value", when
    // it does not fit an int.
    [[nodiscard]] static int strToInt(const std::string& text);

private:
    CampaignManager() = default;

    static CampaignManager* _instance;

    bool _initialized = false;
    std::vector<Campaign*> _campaigns;
    CampaignListener* _listener = nullptr;
    int _todayDate = 0;
};
