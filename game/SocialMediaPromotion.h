#pragma once

// The prompt that links to the game's social media, shown on return to the
// app: at most three times ever, each at least one, two and three days after
// the one before, never on a Japanese device. Its two counters are plain
// entries of the engine's key-value store; the first check only starts the
// clock.
class SocialMediaPromotion final
{
public:
    static void show();
};
