#pragma once

// Receives the result of a share through the Java side.
class SocialShareListener
{
public:
    virtual void onSocialShareSuccess() = 0;
    virtual void onSocialShareFailed() = 0;

protected:
    ~SocialShareListener() = default;
};
