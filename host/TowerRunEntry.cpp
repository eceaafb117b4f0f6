#include <cstdio>

#include "core/TrillionNumber.h"
#include "engine/assets/Files.h"
#include "engine/platform/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"
#include "game/Game.h"
#include "game/TowerRun.h"
#include "scenes/GameServiceLink.h"

namespace
{
constexpr float DESIGN_WIDTH = 640.0f;
constexpr float DESIGN_HEIGHT = 960.0f;
// Frames at least this tall for their width keep the width fixed.
constexpr float TALL_FRAME_RATIO = 1.5f;

// The ad manager, device login and campaigns, for the process's life.
GameServiceLink services;

// Runs the current tower headless with a tapping player and prints what the
// battle does, until the game's own application replaces it.
class TowerRunApplication final : public engine::Application
{
public:
    bool onStart() override
    {
        engine::Director& director = engine::Director::instance();
        const engine::Size frame = director.view()->frameSize();
        director.view()->setDesignResolution(DESIGN_WIDTH, DESIGN_HEIGHT,
                                             frame.height / frame.width >= TALL_FRAME_RATIO
                                                 ? engine::ResolutionPolicy::FIXED_WIDTH
                                                 : engine::ResolutionPolicy::FIXED_HEIGHT);
        engine::Files::instance().addSearchPath("artworks");
        Game::setServices(&services);
        Game* game = Game::getInstance();
        game->setMode(GameMode::Release);
        director.setFrameInterval(1.0f / 60.0f);
        engine::Scene* scene = engine::Scene::create();
        TowerRun* run = TowerRun::create(
            [](const TowerRun::Report& line)
            {
                std::printf("t=%4ds tower %d floor %3d coins %s heroes %d soldiers %d\n",
                            line._seconds, line._tower, line._floor, line._coins.c_str(),
                            line._heroes, line._soldiers);
                std::fflush(stdout);
            });
        if (!scene || !run)
            return false;
        scene->addChild(run);
        director.runFirstScene(scene);
        return true;
    }

    void onBackground() override
    {
        Game::getInstance()->autoSave();
        engine::Director::instance().stopFrameLoop();
    }

    void onForeground() override
    {
        engine::Director::instance().startFrameLoop();
    }
};
} // namespace

// Weak, so that the game's own application entry takes over once it exists.
__attribute__((weak)) void engineOnLoad()
{
    // Lives until the process ends, as the game's application does.
    new TowerRunApplication();
}
