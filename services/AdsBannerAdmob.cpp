/*
 * Ties one AdMob banner to the platform bridge under a fixed id: the constructor creates it there,
 * and show and hide settle the remembered wish before the bridge call.
 */
#include "services/AdsBannerAdmob.h"

#include "core/bridge/CommonFunction.h"

AdsBannerAdmob::AdsBannerAdmob(int id, const std::string& unitId,
                               const GameServices::BannerPlace& layout, bool flag)
{
    setId(id);
    CommonFunction::getInstance()->createAdmobBanner(
        id, unitId, layout._x, layout._y, layout._width, layout._height, layout._screenWidth,
        layout._screenHeight, layout._frameWidth, layout._frameHeight, flag);
}

void AdsBannerAdmob::show(bool remember)
{
    AdsBanner::show(remember);
    // A temporary show brings back only a banner the caller wants on screen.
    if (!remember && !isVisible())
        return;
    CommonFunction::getInstance()->showAdmobBanner(getId());
}

void AdsBannerAdmob::hide(bool remember)
{
    // A cover with false leaves the wish as it was, which is what lets show(false) restore the
    // banner.
    AdsBanner::hide(remember);
    CommonFunction::getInstance()->hideAdmobBanner(getId());
}
