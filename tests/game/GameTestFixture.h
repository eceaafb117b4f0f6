#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/DataManager.h"
#include "core/TrillionNumber.h"
#include "engine/base/WallClock.h"
#include "engine/platform/KeyValueStore.h"
#include "game/Game.h"

// A real save store: the engine's key-value file in a temporary folder of its
// own, enciphered under the game's store key.
class TemporaryStore final
{
public:
    static constexpr const char* STORE_KEY = "Plum+ridge/Q";

    TemporaryStore()
        : _folder(makeFolder()), _file(_folder + "/keyvalue.sqlite"), _store(_file, STORE_KEY)
    {
    }

    ~TemporaryStore()
    {
        _file.close();
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    TemporaryStore(const TemporaryStore&) = delete;
    TemporaryStore& operator=(const TemporaryStore&) = delete;

    [[nodiscard]] DataManager& store()
    {
        return _store;
    }
    // The entries as they lie on disk, for damaging them.
    [[nodiscard]] engine::KeyValueStore& file()
    {
        return _file;
    }

private:
    static std::string makeFolder()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "game-test-XXXXXX").string();
        return mkdtemp(pattern.data()) != nullptr ? pattern : std::string(".");
    }

    std::string _folder;
    engine::KeyValueStore _file;
    DataManager _store;
};

// A game over a real save store, with the wall clock held at _now and the
// English unit system.
class GameTest : public ::testing::Test
{
public:
    static constexpr std::int64_t START_SECONDS = 1'700'000'000;

protected:
    GameTest()
    {
        engine::setWallClock([this] { return _now; });
        TrillionNumber::init(UnitSeparatorType::English);
    }

    ~GameTest() override
    {
        TrillionNumber::init(UnitSeparatorType::English);
        engine::setWallClock({});
    }

    [[nodiscard]] DataManager& store()
    {
        return _temporary.store();
    }

    TemporaryStore _temporary;
    std::int64_t _now = START_SECONDS;
    Game _game{_temporary.store()};
};
