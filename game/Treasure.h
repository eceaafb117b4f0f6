#pragma once

#include "engine/actions/PlayAnimation.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine
{
class PlayAnimation;
class Sprite;
} // namespace engine

class Game;

// A treasure box on a floor. The first walking unit over it opens it, which
// raises one random item by a level and saves at once.
class Treasure final : public engine::Node
{
public:
    // Null when the node cannot be initialised.
    static Treasure* create();

    void setup();
    // Returns the item 0..24 whose level it raised: item 0 three times in ten,
    // each of the others evenly otherwise.
    int open();

    bool _isOpened = false;
    Game* _game = nullptr;
    engine::Sprite* _boxSprite = nullptr;
    engine::RefPtr<engine::PlayAnimation> _openAnim;

private:
    Treasure() = default;
};
