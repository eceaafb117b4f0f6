#pragma once

#include <string>

// One event campaign as the server described it: its id, whether it runs on the server's date,
// its first and last day as yyyymmdd numbers, and the event coins held, stored encrypted under
// "KEY_CAMPAIGN_%d_PROGRESS" so that every object for the same id starts from the same total.
class Campaign final
{
public:
    // Loads the progress of the id from the save store (0 when nothing is stored).
    Campaign(int id, bool available, int startDate, int endDate);

    [[nodiscard]] static std::string progressKey(int id);

    [[nodiscard]] int getId() const
    {
        return _id;
    }
    [[nodiscard]] bool isAvailable() const
    {
        return _available;
    }
    [[nodiscard]] int getStartDate() const
    {
        return _startDate;
    }
    [[nodiscard]] int getEndDate() const
    {
        return _endDate;
    }
    [[nodiscard]] int getProgress() const
    {
        return _progress;
    }

    // Adds amount (negative to spend; the total may go below 0) and stores the new total.
    void setProgress(int amount);

private:
    int _id = 0;
    bool _available = false;
    int _startDate = 0;
    int _endDate = 0;
    int _progress = 0;
};
