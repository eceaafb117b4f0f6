#pragma once

#include <string>

// The text under key in the current language, or the fallback: the default
// text when it is not empty, else the key. Creates the language manager when
// needed.
[[nodiscard]] std::string LocalizedString(const std::string& key, const std::string& defaultText);
