#include "engine/platform/Application.h"

#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"

namespace
{
constexpr float TITLE_POINTS = 32.0f;

// What the host runs until the game defines engineOnLoad: one scene with a
// title, so that a headless run and its snapshots show the engine works.
class DemoApplication final : public engine::Application
{
public:
    bool onStart() override
    {
        engine::Director& director = engine::Director::instance();
        engine::Scene* scene = engine::Scene::create();
        engine::Label* title =
            engine::Label::createSystem("engine-host", "DejaVu Sans", TITLE_POINTS);
        if (scene == nullptr || title == nullptr)
            return false;
        const engine::Size size = director.visibleSize();
        title->setPosition(size.width / 2.0f, size.height / 2.0f);
        title->setColor(engine::YELLOW);
        scene->addChild(title);
        director.runFirstScene(scene);
        return true;
    }

    // As on a device, nothing runs while the app is away.
    void onBackground() override
    {
        engine::logTag("demo", "background: frame loop stopped");
        engine::Director::instance().stopFrameLoop();
    }

    void onForeground() override
    {
        engine::logTag("demo", "foreground: frame loop started");
        engine::Director::instance().startFrameLoop();
    }
};
} // namespace

// The game's own definition replaces this one: this library is linked last,
// so the linker only takes it when no game library defined the function.
__attribute__((weak)) void engineOnLoad()
{
    // Lives until the process ends, as the game's application does.
    new DemoApplication();
}
