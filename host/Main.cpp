#include <cstdio>
#include <optional>
#include <string>

#include "engine/assets/Files.h"
#include "engine/base/GameThread.h"
#include "engine/base/Log.h"
#include "engine/jni/Jni.h"
#include "engine/platform/Application.h"
#include "engine/platform/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "host/HostOptions.h"
#include "host/HostTimeline.h"
#include "host/HostWindow.h"
#include "services/ServiceSettings.h"

namespace
{
constexpr const char* TAG = "host";
// Frame times add up in double; the run ends on the frame that reaches its
// length within this margin.
constexpr double TIME_EPSILON_SECONDS = 1e-6;
// Server addresses, credentials and ad ids that override the built-in
// settings, read from the data folder when present.
constexpr const char* SERVICE_SETTINGS_FILE = "services.conf";

void configureEngine(const HostOptions& options)
{
    engine::Files& files = engine::Files::instance();
    files.setAssetRoot(options._assets.empty() ? GAME_DEFAULT_ASSET_ROOT : options._assets);
    if (!options._data.empty())
        files.setWritablePath(options._data);
    engine::Application::setDeviceLocale(options._language, options._country);
    engine::Application::setOpensUrlsOnDesktop(options._window && options._openUrls);
    engine::HttpClient::instance()->setCaFile(options._caFile);
}

void loadServiceSettings()
{
    const std::string path = engine::Files::instance().writablePath() + SERVICE_SETTINGS_FILE;
    if (!engine::Files::instance().exists(path))
        return;
    if (!ServiceSettings::getInstance().loadFromFile(path))
        engine::logTag(TAG, "the service settings in %s were not all read", path.c_str());
}

void startJava(const HostOptions& options)
{
    if (!options._java)
        return;
    engine::jni::VmOptions vm;
    vm._classPath = options._classPath.empty() ? GAME_DEFAULT_CLASS_PATH : options._classPath;
    if (!engine::jni::startVM(vm))
        engine::logTag(TAG, "no Java VM for class path %s: running without it",
                       vm._classPath.c_str());
}

// Frames back to back on the virtual clock.
int runHeadless(const HostOptions& options, engine::Application& application)
{
    engine::Director& director = engine::Director::instance();
    const double dt = director.frameInterval();
    HostTimeline timeline(options);
    double now = 0.0;
    for (int frame = 0;; ++frame)
    {
        const bool more = options._frames ? frame < *options._frames
                                          : now < options._seconds - TIME_EPSILON_SECONDS;
        if (!more)
            break;
        timeline.sendEvents(now, application);
        // A stopped loop runs no frame, but host time goes on so that a later
        // foreground command still arrives.
        director.step(static_cast<float>(dt));
        now += dt;
        timeline.takeSnapshots(now);
    }
    // A snapshot asked for and not written fails the run, so scripts notice.
    return timeline.reportSnapshots() ? 0 : 1;
}
} // namespace

int main(int argc, char** argv)
{
    std::string error;
    const std::optional<HostOptions> options = parseHostOptions(argc, argv, error);
    if (!options)
    {
        std::fprintf(stderr, "engine-host: %s\n%s", error.c_str(), hostUsage());
        return 2;
    }
    if (options->_help)
    {
        std::fputs(hostUsage(), stdout);
        return 0;
    }
    // The main thread is the game thread; bind it before any Java thread can
    // post a native to the queue.
    engine::GameThread::bindToCurrentThread();
    configureEngine(*options);
    loadServiceSettings();
    startJava(*options);
    engineOnLoad();
    engine::Application* application = engine::Application::instance();
    if (application == nullptr)
    {
        engine::logTag(TAG, "engineOnLoad made no application");
        return 1;
    }
    application->onSurfaceSettings();
    engine::Director& director = engine::Director::instance();
    director.view()->setFrameSize(
        {static_cast<float>(options->_frameWidth), static_cast<float>(options->_frameHeight)});
    if (!application->onStart())
    {
        engine::logTag(TAG, "the application did not start");
        return 1;
    }
    return options->_window ? runWindow(*options, *application)
                            : runHeadless(*options, *application);
}
