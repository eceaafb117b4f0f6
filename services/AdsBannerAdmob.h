#pragma once

#include <string>

#include "game/GameServices.h"
#include "services/AdsBanner.h"

// An AdMob banner (devices whose language is not Japanese). Construction asks the bridge to create
// it.
class AdsBannerAdmob final : public AdsBanner
{
public:
    AdsBannerAdmob(int id, const std::string& unitId, const GameServices::BannerPlace& layout,
                   bool flag);

    void show(bool remember) override;
    void hide(bool remember) override;
};
