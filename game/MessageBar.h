#pragma once

#include <string>

// Where the battle reports a find: the scene's slide-down message bar. The
// game library sits below the scenes, so the tower knows the bar only
// through this.
class MessageBar
{
public:
    virtual void show(const std::string& text) = 0;

protected:
    ~MessageBar() = default;
};
