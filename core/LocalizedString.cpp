/*
 * Shorthand for a plain text lookup through the shared LocaleManager.
 */
#include "core/LocalizedString.h"

#include "core/LocaleManager.h"

std::string LocalizedString(const std::string& key, const std::string& defaultText)
{
    return LocaleManager::getInstance()->getString(key, defaultText);
}
