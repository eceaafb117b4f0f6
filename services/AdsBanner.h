#pragma once

// A platform-drawn banner strip known to the game by a small id. show and hide with true change
// what the caller wants (the remembered visibility); with false they are a temporary cover that
// keeps the wish.
class AdsBanner
{
public:
    AdsBanner() = default;
    virtual ~AdsBanner() = default;
    AdsBanner(const AdsBanner&) = delete;
    AdsBanner& operator=(const AdsBanner&) = delete;

    virtual void show(bool remember);
    virtual void hide(bool remember);

    void setVisible(bool visible)
    {
        _visible = visible;
    }
    [[nodiscard]] bool isVisible() const
    {
        return _visible;
    }
    void setId(int id)
    {
        _id = id;
    }
    [[nodiscard]] int getId() const
    {
        return _id;
    }

private:
    bool _visible = false;
    int _id = -1;
};
