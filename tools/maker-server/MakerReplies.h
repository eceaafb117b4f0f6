#pragma once

#include <string>

#include "MakerScenario.h"

// The stand-in's answer to one request: the normal reply of each endpoint of the maker's
// servers, then the scenario's status, replacement body and fault on top.
class MakerReplies final
{
public:
    struct Request
    {
        std::string _method;
        std::string _path;
        std::string _origin;        // "https://127.0.0.1:<port>", for addresses in replies
        std::string _authorization; // the Authorization header as sent
    };

    struct Reply
    {
        int _status = 200;
        std::string _contentType = "application/json";
        std::string _body;
        double _delaySeconds = 0.0;
    };

    [[nodiscard]] static Reply answer(const Request& request, const MakerScenario& scenario);
};
