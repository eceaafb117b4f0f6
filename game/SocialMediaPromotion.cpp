/*
 * A chain of early exits decides whether the prompt is due, and only a call that passes them all
 * records it and then opens the dialog.
 */
#include "game/SocialMediaPromotion.h"

#include <cstdint>

#include "core/LanguageCode.h"
#include "core/LocaleManager.h"
#include "core/bridge/CommonFunction.h"
#include "engine/base/WallClock.h"
#include "engine/platform/KeyValueStore.h"

namespace
{
constexpr const char* COUNT_KEY = "KEY_SOCIAL_MEDIA_PROMOTION_SHOW_COUNT";
constexpr const char* TIME_KEY = "KEY_SOCIAL_MEDIA_PROMOTION_TIME";
constexpr int MOST_PROMPTS = 3;
constexpr std::int64_t SECONDS_PER_DAY = 86400;
constexpr const char* DIALOG_TITLE = "Kestrelon";
} // namespace

void SocialMediaPromotion::show()
{
    if (LanguageCode::device() == LanguageCode::JAPANESE)
        return;
    engine::KeyValueStore& store = engine::KeyValueStore::instance();
    const int shown = store.integer(COUNT_KEY, 0);
    if (shown >= MOST_PROMPTS)
        return;
    const std::int64_t now = engine::wallClock();
    const std::int64_t last = store.integer(TIME_KEY, 0);
    if (last == 0)
    {
        store.setInteger(TIME_KEY, static_cast<int>(now));
        store.flush();
        return;
    }
    // The wait grows with the prompts already shown: none shown needs 86400 s since the stored
    // time, one needs 172800 and two need 259200.
    if (now - last < (shown + 1) * SECONDS_PER_DAY)
        return;
    // Count and time are written and flushed before the dialog opens, so the prompt counts even if
    // the app is closed while it is up.
    store.setInteger(COUNT_KEY, shown + 1);
    store.setInteger(TIME_KEY, static_cast<int>(now));
    store.flush();
    const LocaleManager* texts = LocaleManager::getInstance();
    CommonFunction::getInstance()->showDialogAds(
        DIALOG_TITLE, texts->getString("TEXT_SOCIAL_MEDIA_PROMOTION_MESSAGE", ""),
        texts->getString("TEXT_CANCEL", ""), texts->getString("TEXT_OK", ""),
        texts->getString("URL_SOCIAL_MEDIA_PROMOTION_PAGE", ""));
}
