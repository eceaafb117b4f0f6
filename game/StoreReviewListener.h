#pragma once

// Receives the store-review prompt's answers.
class StoreReviewListener
{
public:
    virtual void onStoreReviewRate() = 0;
    virtual void onStoreReviewDecline() = 0;

protected:
    ~StoreReviewListener() = default;
};
