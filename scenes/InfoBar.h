#pragma once

#include <string>

#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"
#include "game/MessageBar.h"

class CustomLabel;
class Game;

// The slide-down message strip at the top of the screen: parked just above
// the top edge, each message drops it 110 points into view, holds it and
// pulls it back up. A new message replaces the one on screen at once; there
// is no queue. The scene that adds it keeps it.
class InfoBar final : public engine::Node, public MessageBar
{
public:
    // Built and parked; null when the node cannot be initialised.
    static InfoBar* create();

    void show(const std::string& text) override;

    CustomLabel* _label = nullptr;
    Game* _game = nullptr;
    engine::Vec2 _hiddenPos;
    engine::Vec2 _shownPos;

private:
    InfoBar() = default;

    void setup();
};
