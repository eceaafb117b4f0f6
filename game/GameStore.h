#pragma once

#include <string>

class DataManager;

// The game state's view of the save store: every value enciphered, and the
// loads of levels, towers and floors brought into their valid range, since a
// damaged entry reads as -1; a corrected value is written back at once.
class GameStore final
{
public:
    explicit GameStore(DataManager& store);

    [[nodiscard]] bool loadFlag(const std::string& key, bool def);
    [[nodiscard]] int loadInt(const std::string& key, int def);
    [[nodiscard]] int loadIntInRange(const std::string& key, int def, int lowest, int highest);
    [[nodiscard]] long loadLongAtLeast(const std::string& key, long def, long lowest);
    // A missing entry answers def; one that does not decipher, "".
    [[nodiscard]] std::string loadText(const std::string& key, const std::string& def);
    // Seconds and counts kept as decimal text, read as atol reads them (0 when
    // the text holds no number).
    [[nodiscard]] long loadCount(const std::string& key, long def);
    // A timer written by saveFloat, in whole seconds toward zero.
    [[nodiscard]] float loadWholeSeconds(const std::string& key);

    void saveInt(const std::string& key, int value);
    void saveLong(const std::string& key, long value);
    void saveFloat(const std::string& key, float value);
    void saveText(const std::string& key, const std::string& value);
    // Decimal text, the stored form of seconds and counts.
    void saveCount(const std::string& key, long value);

private:
    DataManager& _store;
};
