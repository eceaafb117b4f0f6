#pragma once

#include <string>

// Receives the Java side's callbacks that no other listener takes.
class CommonListener
{
public:
    virtual void onCommonCallback(const std::string& key, const std::string& value) = 0;

protected:
    ~CommonListener() = default;
};
