#pragma once

class Campaign;

// Receives the campaign manager's events, on the game thread. The campaign passed lives for the
// rest of the process; the manager's list does not hold it yet during the call.
class CampaignListener
{
public:
    // A campaign with an id that was not loaded before.
    virtual void onCampaignLoadCompleted(Campaign* campaign) = 0;
    // A campaign with a known id, loaded again; the argument is the new object.
    virtual void onCampaignUpdateCompleted(Campaign* campaign) = 0;

protected:
    ~CampaignListener() = default;
};
