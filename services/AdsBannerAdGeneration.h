#pragma once

#include <string>

#include "game/GameServices.h"
#include "services/AdsBanner.h"

// An AdGeneration banner (Japanese devices). Construction asks the bridge to create it.
class AdsBannerAdGeneration final : public AdsBanner
{
public:
    AdsBannerAdGeneration(int id, const std::string& slotId,
                          const GameServices::BannerPlace& layout, bool flag);

    void show(bool remember) override;
    void hide(bool remember) override;
};
