#include "engine/input/KeyboardListener.h"

namespace engine
{
KeyboardListener* KeyboardListener::create()
{
    auto* listener = new KeyboardListener();
    listener->autorelease();
    return listener;
}
} // namespace engine
