/*
 * Builds a message strip parked above the screen and slides it in and out. create runs setup once
 * init has succeeded; setup fixes the two resting positions, and each show moves the bar between
 * them with one chain of actions.
 */
#include "scenes/InfoBar.h"

#include "core/widgets/CustomLabel.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/scene/Sprite.h"
#include "game/Game.h"

namespace
{
constexpr float DROP_POINTS = 110.0f;
constexpr float DROP_SECONDS = 0.4f;
constexpr float HOLD_SECONDS = 1.5f;
constexpr float RISE_SECONDS = 0.3f;
constexpr int FONT_SIZE = 25;
constexpr float LINE_GAP = 15.0f;
constexpr engine::Rgb BRACKET_GREEN{109, 219, 31};
constexpr engine::Vec2 LABEL_OFFSET{-225.0f, 55.0f};
constexpr int LABEL_Z = 110;
} // namespace

InfoBar* InfoBar::create()
{
    auto* bar = new InfoBar();
    const bool ready = bar->init();
    if (ready)
        bar->setup();
    return engine::autoreleasedOrNull(bar, ready);
}

void InfoBar::setup()
{
    _game = Game::getInstance();
    engine::Sprite* header = engine::Sprite::createWithFrameName("bg_head.png");
    // With its anchor at the bottom middle, the header lies wholly above the bar's own origin.
    header->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    header->setPosition(Game::SCREEN_CENTER.x, 0.0f);
    addChild(header, 0);
    _label = CustomLabel::create("", _game->_fontPath, FONT_SIZE, LINE_GAP);
    if (_label)
    {
        _label->setColor(engine::WHITE);
        _label->setSecondaryColor(BRACKET_GREEN, false);
        _label->setAnchorPoint(engine::Vec2(0.0f, 0.5f), true);
        _label->setPosition(header->position() + LABEL_OFFSET);
        addChild(_label, LABEL_Z);
    }
    setPosition(0.0f, Game::SCREEN_SIZE.height);
    _hiddenPos = position();
    // On a screen 960 points high the bar rests at y 960 and drops to 850.
    _shownPos = _hiddenPos - engine::Vec2(0.0f, DROP_POINTS);
}

void InfoBar::show(const std::string& text)
{
    // Ends the chain of an earlier message, which would otherwise pull the bar up during the new
    // one. The new drop starts from wherever the bar stands.
    stopAllActions();
    if (_label)
        _label->setString(text, true);
    runAction(engine::Sequence::create(engine::MoveTo::create(DROP_SECONDS, _shownPos),
                                       engine::Delay::create(HOLD_SECONDS),
                                       engine::MoveTo::create(RISE_SECONDS, _hiddenPos), nullptr));
}
