#pragma once

// Receiver of reward-video events, whichever network played the video. Audio is already paused
// when Started arrives and already resumed when Closed arrives. The sender keeps a raw pointer;
// the receiver unregisters itself before it dies.
class AdsVideoListener
{
public:
    virtual void onAdsVideoReady() = 0;
    virtual void onAdsVideoStarted() = 0;
    virtual void onAdsVideoReward() = 0;
    virtual void onAdsVideoClosed() = 0;
    virtual void onAdsVideoFailed() = 0;

protected:
    // Never deleted through this interface.
    ~AdsVideoListener() = default;
};
