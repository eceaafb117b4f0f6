#pragma once

// Receiver of interstitial events: every interstitial's events reach the one registered
// listener, whichever call showed it. Audio is already paused when Started arrives and already
// resumed when Closed arrives. The sender keeps a raw pointer; the receiver unregisters itself
// before it dies.
class AdsInterstitialListener
{
public:
    // Also sent once when the listener is registered.
    virtual void onAdsInterstitialReady() {}
    virtual void onAdsInterstitialStarted() = 0;
    virtual void onAdsInterstitialReward() = 0;
    virtual void onAdsInterstitialClosed() = 0;
    virtual void onAdsInterstitialFailed() = 0;

protected:
    // Never deleted through this interface.
    ~AdsInterstitialListener() = default;
};
