#pragma once

// Receiver of the reward-click result. The sender keeps a raw pointer; the receiver
// unregisters itself before it dies.
class AdsClickListener
{
public:
    virtual void onAdsClickOK() = 0;
    virtual void onAdsClickNG() = 0;

protected:
    // Never deleted through this interface.
    ~AdsClickListener() = default;
};
