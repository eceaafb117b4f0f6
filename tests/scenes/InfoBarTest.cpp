/*
 * Follows the message bar through its slide: down in 0.4 s, a stay of at least 1.5 s, and up
 * again. Positions are read between steps, which ties the tests to those times. The last test
 * builds its own harness for a taller screen.
 */
#include "tests/game/BattleFixture.h"

#include "core/widgets/CustomLabel.h"
#include "engine/scene/Label.h"
#include "scenes/InfoBar.h"

using InfoBarTest = BattleTest;

TEST_F(InfoBarTest, parksAboveTheTopEdgeAndDrops110Points)
{
    InfoBar* bar = InfoBar::create();
    EXPECT_EQ(bar->position(), engine::Vec2(0.0f, 960.0f));
    EXPECT_EQ(bar->_shownPos, engine::Vec2(0.0f, 850.0f));
}

TEST_F(InfoBarTest, aNewMessageReplacesTheOldAndRestartsTheSlide)
{
    InfoBar* bar = InfoBar::create();
    _scene->addChild(bar, 600);
    bar->show("first");
    stepSeconds(0.2f);
    const float partly = bar->positionY();
    // Halfway through the drop the bar must be clear of both ends, or the second message would not
    // interrupt a slide.
    EXPECT_LT(partly, 960.0f);
    EXPECT_GT(partly, 851.0f);
    bar->show("second");
    EXPECT_EQ(bar->_label->string(), "second");
    // From where it stands, the drop takes the full 0.4 s again.
    stepSeconds(0.3f);
    // Had the old slide simply gone on, its remaining 0.2 s would be over by now.
    EXPECT_GT(bar->positionY(), 850.5f);
    stepSeconds(0.1f);
    EXPECT_NEAR(bar->positionY(), 850.0f, 0.01f);
    stepSeconds(1.5f);
    EXPECT_NEAR(bar->positionY(), 850.0f, 0.01f);
    stepSeconds(0.3f);
    EXPECT_NEAR(bar->positionY(), 960.0f, 0.01f);
}

TEST_F(InfoBarTest, anEmptyMessageStillSlidesForTheFullTime)
{
    InfoBar* bar = InfoBar::create();
    _scene->addChild(bar, 600);
    bar->show("");
    stepSeconds(0.4f);
    EXPECT_NEAR(bar->positionY(), 850.0f, 0.01f);
    stepSeconds(1.5f);
    EXPECT_NEAR(bar->positionY(), 850.0f, 0.01f);
    stepSeconds(0.15f);
    EXPECT_GT(bar->positionY(), 851.0f);
    stepSeconds(0.15f);
    EXPECT_NEAR(bar->positionY(), 960.0f, 0.01f);
}

TEST_F(InfoBarTest, bracketedWordsShowWithoutTheBrackets)
{
    InfoBar* bar = InfoBar::create();
    bar->show("Got [Sword]!");
    // The brackets only mark the colour and take no letter: in Got Sword! the letters 4 to 8 are
    // the word, and 9 is the exclamation mark.
    ASSERT_EQ(bar->_label->lines().size(), 1u);
    engine::Label* line = bar->_label->lines()[0];
    EXPECT_EQ(line->string(), "Got Sword!");
    constexpr engine::Rgb GREEN{109, 219, 31};
    EXPECT_EQ(line->letter(4)->color(), GREEN);
    EXPECT_EQ(line->letter(8)->color(), GREEN);
    EXPECT_NE(line->letter(0)->color(), GREEN);
    EXPECT_NE(line->letter(9)->color(), GREEN);
}

TEST(InfoBarTall, dropsFromTheTopOfATallScreen)
{
    engine::testing::HarnessOptions options;
    options._frame = engine::Size(640.0f, 1136.0f);
    options._design = engine::Size(640.0f, 960.0f);
    engine::testing::Harness harness(options);
    Game::getInstance();
    InfoBar* bar = InfoBar::create();
    // The hidden place follows the real height of 1136 and not the design's 960; the shown one is
    // 110 lower, at 1026.
    EXPECT_EQ(bar->_hiddenPos.y, 1136.0f);
    EXPECT_EQ(bar->_shownPos.y, 1026.0f);
    // Without the battle fixture the singletons must be removed here, while the local harness is
    // still alive.
    Game::destroyInstance();
    AudioManager::destroyInstance();
    LocaleManager::destroyInstance();
}
