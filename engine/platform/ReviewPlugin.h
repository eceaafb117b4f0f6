#pragma once

namespace engine
{
class ReviewPluginListener;

// The store-review prompt plug-in as the game calls it. Game thread only.
class ReviewPlugin
{
public:
    virtual ~ReviewPlugin() = default;

    virtual void init() = 0; // needs no configuration
    // Not owned; null clears it.
    virtual void setListener(ReviewPluginListener* listener) = 0;
    // force shows the prompt even when the plug-in's own rules would not.
    virtual void show(bool force) = 0;
    virtual void userDidSignificantEvent(bool canPromptNow) = 0;
};
} // namespace engine
