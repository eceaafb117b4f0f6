/*
 * Exercises Screen::capture against a live Director by requesting a capture, stepping frames by
 * hand and comparing the callback's report with the file on disk. The fixture points the writable
 * path at a temporary folder and has a scene running in a 64 by 96 view before a test body starts.
 * The callbacks write into one shared optional, so an empty value means that nothing was reported
 * since the last reset. A report needs two steps after the request, one for the captured frame and
 * one for the delivery.
 */
#include "engine/render/Screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <utility>

#include "engine/assets/Files.h"
#include "engine/assets/Image.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"

using engine::Director;
using engine::Node;
using engine::Screen;
namespace fs = std::filesystem;

namespace
{
constexpr float FRAME = 1.0f / 60.0f;

class ScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test processes running side by side out of each other's folder.
        _folder = fs::temp_directory_path() / ("screen-" + std::to_string(::getpid()));
        fs::remove_all(_folder);
        // Files is shared by the whole process, so the old path is saved before it is replaced and
        // put back in TearDown.
        _previousWritable = engine::Files::instance().writablePath();
        engine::Files::instance().setWritablePath(_folder.string());
        engine::setLogSink([](std::string_view, std::string_view) {});
        Director::reset();
        Director::instance().view()->setFrameSize({64.0f, 96.0f});
        Director::instance().runFirstScene(engine::Scene::create());
        // runFirstScene() only registers the scene; it enters during a step, and runningScene() is
        // null until then.
        Director::instance().step(FRAME);
    }

    void TearDown() override
    {
        Director::reset();
        engine::setLogSink({});
        engine::Files::instance().setWritablePath(_previousWritable);
        fs::remove_all(_folder);
    }

    // The callback holds a pointer to the fixture and must not run after it is gone. emplace
    // overwrites an earlier report, so a test has to reset _report to notice a second one.
    Screen::CaptureCallback recorder()
    {
        return [this](bool succeeded, const std::string& path)
        { _report.emplace(succeeded, path); };
    }

    fs::path _folder;
    std::string _previousWritable;
    std::optional<std::pair<bool, std::string>> _report;
};
} // namespace

TEST_F(ScreenTest, writesTheFrameAsPngAndReportsOnTheNextFrame)
{
    Screen::capture(recorder(), "shot.png");
    Director::instance().step(FRAME);
    EXPECT_FALSE(_report.has_value());
    Director::instance().step(FRAME);
    ASSERT_TRUE(_report.has_value());
    // A relative name is resolved against the writable path, and the callback receives the full
    // path.
    const std::string expected = (_folder / "shot.png").string();
    EXPECT_EQ(*_report, std::make_pair(true, expected));
    engine::Image image;
    ASSERT_TRUE(image.initWithFile(expected));
    EXPECT_EQ(image.width(), 64);
    EXPECT_EQ(image.height(), 96);

    _report.reset();
    Director::instance().stepFrames(5, FRAME);
    EXPECT_FALSE(_report.has_value()); // one report per capture
}

TEST_F(ScreenTest, absoluteNamesAreUsedAsGivenAndFailedWritesReportFalse)
{
    const std::string absolute = (_folder / "elsewhere.png").string();
    // Nothing creates the "missing/dir" folders, so the write has to fail; the report must still
    // carry the requested path, with false.
    const std::string unwritable = (_folder / "missing" / "dir" / "x.png").string();
    for (const auto& [path, succeeds] : {std::pair{absolute, true}, std::pair{unwritable, false}})
    {
        SCOPED_TRACE(path);
        _report.reset();
        Screen::capture(recorder(), path);
        Director::instance().stepFrames(2, FRAME);
        ASSERT_TRUE(_report.has_value());
        EXPECT_EQ(*_report, std::make_pair(succeeds, path));
        EXPECT_EQ(fs::exists(path), succeeds);
    }
}

TEST_F(ScreenTest, reportIsDroppedWhenTheOwnerDiesOrIsCleanedUp)
{
    struct Case
    {
        const char* _name;
        bool _destroy;
        bool _cleanUp;
        bool _reported;
    };
    constexpr Case cases[] = {
        {"owner alive", false, false, true},
        {"owner destroyed", true, false, false},
        {"owner cleaned up", false, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c._name);
        _report.reset();
        Node* owner = Node::create();
        // This extra reference keeps the pointer usable after removeFromParent(). In the destroyed
        // case the release() below then drops the last one, between the captured frame and the
        // step that would report.
        owner->retain();
        Director::instance().runningScene()->addChild(owner);
        Screen::capture(recorder(), "owned.png", owner);
        Director::instance().step(FRAME);
        if (c._cleanUp)
            owner->cleanup();
        if (c._destroy)
            owner->removeFromParent();
        owner->release();
        Director::instance().step(FRAME);
        EXPECT_EQ(_report.has_value(), c._reported);
        // In the destroyed case owner already dangles here; in the others the scene still holds
        // it, and it must leave before the next case.
        if (!c._destroy)
            owner->removeFromParent();
    }
}
