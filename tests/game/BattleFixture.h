#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/LocaleManager.h"
#include "core/TrillionNumber.h"
#include "engine/assets/Files.h"
#include "engine/base/WallClock.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/Harness.h"
#include "game/Floor.h"
#include "game/Game.h"
#include "game/MessageBar.h"
#include "game/Monster.h"
#include "game/Tower.h"

// Messages the tower reports, kept for the test to read.
class RecordingBar final : public MessageBar
{
public:
    void show(const std::string& text) override
    {
        _messages.push_back(text);
    }

    std::vector<std::string> _messages;
};

// A headless director at the design size with the game started for real over
// a fresh store (English device, wall clock held), and a running scene that
// towers are added to. Each frame steps the actions, then the tower's update,
// as the main scene's loop does.
class BattleTest : public ::testing::Test
{
public:
    static constexpr std::int64_t START_SECONDS = 1'700'000'000;
    static constexpr float FRAME = engine::testing::Harness::FRAME_SECONDS;

protected:
    BattleTest() : _harness(harnessOptions())
    {
        engine::setWallClock([this] { return _now; });
        engine::Files::instance().addSearchPath("artworks");
        _game = Game::getInstance();
        std::srand(7);
        _scene = engine::Scene::create();
        _harness.runScene(_scene);
    }

    ~BattleTest() override
    {
        Game::destroyInstance();
        AudioManager::destroyInstance();
        LocaleManager::destroyInstance();
        TrillionNumber::init(UnitSeparatorType::English);
        engine::setWallClock({});
    }

    static engine::testing::HarnessOptions harnessOptions()
    {
        engine::testing::HarnessOptions options;
        options._frame = engine::Size(640.0f, 960.0f);
        options._design = engine::Size(640.0f, 960.0f);
        return options;
    }

    // A tower on the running scene, updated every frame from now on.
    Tower* buildTower(int tower)
    {
        _tower = Tower::create(tower, nullptr, &_bar);
        _scene->addChild(_tower, 1);
        _tower->scheduleUpdate();
        return _tower;
    }

    void stepSeconds(float seconds)
    {
        _harness.stepSeconds(seconds);
    }

    [[nodiscard]] Floor* floor(int number) const
    {
        return _tower->_floors[static_cast<std::size_t>(number - 1)];
    }
    [[nodiscard]] Monster* monster(int number) const
    {
        return floor(number)->_monsters.front();
    }
    // The tower-coordinate x of a node standing on a floor.
    [[nodiscard]] float towerX(const engine::Node* onFloor) const
    {
        return onFloor->parent()->positionX() + onFloor->positionX();
    }
    // The centre of a floor, in tower coordinates.
    [[nodiscard]] engine::Vec2 floorCentre(int number) const
    {
        const engine::Rect box = floor(number)->boundingBox();
        return box.origin + engine::Vec2(box.size.width / 2.0f, box.size.height / 2.0f);
    }

    engine::testing::Harness _harness;
    std::int64_t _now = START_SECONDS;
    Game* _game = nullptr;
    engine::Scene* _scene = nullptr;
    Tower* _tower = nullptr;
    RecordingBar _bar;
};
