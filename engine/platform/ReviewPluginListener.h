#pragma once

namespace engine
{
// Events of the store-review prompt plug-in, delivered on the game thread.
class ReviewPluginListener
{
public:
    virtual ~ReviewPluginListener() = default;

    virtual void onDisplayAlert() {}
    virtual void onRate() {}
    virtual void onDeclineToRate() {}
    virtual void onRemindLater() {}
};
} // namespace engine
