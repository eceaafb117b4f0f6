#pragma once

#include <functional>
#include <string>

#include "engine/base/Types.h"
#include "engine/ui/Widget.h"

namespace engine
{
class ProgressBar;
class Sprite;
} // namespace engine

namespace engine::ui
{
enum class SliderEvent
{
    PERCENT_CHANGED = 0,
    BALL_DOWN = 1,
    BALL_UP = 2,
    BALL_CANCEL = 3,
};

// A bar with a ball and a fill up to the ball. Its content size is the bar's.
// A touch that begins on the bar sets percent = trunc(local x / width * max),
// clamped to 0 .. max, and sends BALL_DOWN then PERCENT_CHANGED; every move
// sets it again and sends PERCENT_CHANGED; release sends BALL_UP and a
// cancel BALL_CANCEL.
class Slider : public Widget
{
public:
    using SliderCallback = std::function<void(Slider* sender, SliderEvent event)>;
    static constexpr int DEFAULT_MAX_PERCENT = 100;

    static Slider* create();
    [[nodiscard]] std::string description() const override;

    void setBarPicture(const std::string& name, TextureKind kind = TextureKind::LOCAL);
    // The pressed and disabled balls fall back to the normal one.
    void setBallPictures(const std::string& normal, const std::string& pressed,
                         const std::string& disabled, TextureKind kind = TextureKind::LOCAL);
    void setFillPicture(const std::string& name, TextureKind kind = TextureKind::LOCAL);

    // Above 0; keeps the percent within the new range.
    void setMaxPercent(int maxPercent);
    [[nodiscard]] int maxPercent() const
    {
        return _maxPercent;
    }
    // Clamped to 0 .. maxPercent; sends nothing.
    void setPercent(int percent);
    [[nodiscard]] int percent() const
    {
        return _percent;
    }

    void onSliderEvent(SliderCallback callback);

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    [[nodiscard]] Node* mainRenderer() const override;
    [[nodiscard]] Size naturalSize() const override;

protected:
    Slider();
    bool init() override;

    void setUpRenderers() override;
    void fitRenderers() override;
    void onStateNormal() override;
    void onStatePressed() override;
    void onStateDisabled() override;
    [[nodiscard]] Widget* newCloneInstance() const override;
    void copyOwnProperties(const Widget* source) override;

private:
    struct PictureName
    {
        std::string _name;
        TextureKind _kind = TextureKind::LOCAL;
    };

    void setPercentFromTouch(const Touch& touch);
    void send(SliderEvent event);
    void showBall();
    void placeParts();

    Sprite* _bar = nullptr;
    ProgressBar* _fill = nullptr;
    Sprite* _ball = nullptr;
    PictureName _barPicture;
    PictureName _fillPicture;
    PictureName _ballNormal;
    PictureName _ballPressed;
    PictureName _ballDisabled;
    int _maxPercent = DEFAULT_MAX_PERCENT;
    int _percent = 0;
    SliderCallback _sliderCallback;
};
} // namespace engine::ui
