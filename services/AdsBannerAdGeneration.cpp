/*
 * Passes one AdGeneration banner's life to the platform bridge, which knows it by the id stored at
 * construction; the base class keeps the caller's wish.
 */
#include "services/AdsBannerAdGeneration.h"

#include "core/bridge/CommonFunction.h"

AdsBannerAdGeneration::AdsBannerAdGeneration(int id, const std::string& slotId,
                                             const GameServices::BannerPlace& layout, bool flag)
{
    setId(id);
    CommonFunction::getInstance()->createAdGenerationBanner(
        id, slotId, layout._x, layout._y, layout._width, layout._height, layout._screenWidth,
        layout._screenHeight, layout._frameWidth, layout._frameHeight, flag);
}

void AdsBannerAdGeneration::show(bool remember)
{
    AdsBanner::show(remember);
    // A temporary show brings back only a banner the caller wants on screen.
    if (!remember && !isVisible())
        return;
    CommonFunction::getInstance()->showAdGenerationBanner(getId());
}

void AdsBannerAdGeneration::hide(bool remember)
{
    // With false the wish survives, so a later show(false) brings the banner back. The bridge is
    // told in either case.
    AdsBanner::hide(remember);
    CommonFunction::getInstance()->hideAdGenerationBanner(getId());
}
