/*
 * Ties one campaign's running total to the save store: the constructor reads it and setProgress
 * writes it back, both under the key built from the id.
 */
#include "services/Campaign.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/DataManager.h"
#include "engine/base/Format.h"

Campaign::Campaign(int id, bool available, int startDate, int endDate)
    : _id(id), _available(available), _startDate(startDate), _endDate(endDate),
      _progress(DataManager::getInstance()->loadData(progressKey(id), 0, true))
{
}

std::string Campaign::progressKey(int id)
{
    return engine::format("KEY_CAMPAIGN_%d_PROGRESS", id);
}

void Campaign::setProgress(int amount)
{
    // The total saturates rather than wrapping round to the other sign.
    const std::int64_t total = static_cast<std::int64_t>(_progress) + amount;
    // The 64-bit sum cannot overflow, so the clamp sees the true total: 2147483647 plus 5 stays
    // 2147483647.
    _progress = static_cast<int>(std::clamp<std::int64_t>(total, std::numeric_limits<int>::min(),
                                                          std::numeric_limits<int>::max()));
    DataManager::getInstance()->saveData(progressKey(_id), _progress, true);
}
