#pragma once

class GameServices;

// The ad networks the start-up creates, chosen by the device language:
// AdGeneration, nend, i-mobile, Adfurikun and AID on a Japanese device, AdMob
// on every other; the three web-view slots and the reward-click ad on both.
// Reads the screen constants of Game, so it runs after they are fixed.
class AdSetup final
{
public:
    static void run(GameServices& services, int deviceLanguage);

private:
    static void runJapanese(GameServices& services);
    static void runAdmob(GameServices& services);
    static void createWebViewSlots(GameServices& services);
};
