#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

// How the stand-in answers, read from a JSON scenario file at every request so that a test can
// change it between requests (by writing a new file and renaming it over the old one).
//
//   {
//     "serverTime": 1798675200,          seconds; the clock of this process when absent
//     "serverDate": "20261231",          yyyymmdd; the UTC date of serverTime when absent
//     "endpoints": {
//       "/orbel/post/post_android.php": {
//         "status": 200,                 the reply's status
//         "delaySeconds": 0.5,           wait before replying
//         "json": {"USERID": 7},         reply with this JSON instead of the normal one
//         "body": "text",                reply with this text instead (wins over "json")
//         "fault": "malformed",          "malformed", "wrongTypes" or "oversize"
//         "oversizeBytes": 9437184,      the size of an "oversize" body
//         "basicAuth": "user:password"   answer 401 unless the request carries these
//       }
//     }
//   }
//
// Endpoints are named by their path: the promoted apps' pictures all by "/ad/top/img/", the time
// server's script by "/frondhollow/getCurrentTime.php". A file that is absent or does not parse
// is an empty scenario: normal replies everywhere.
class MakerScenario final
{
public:
    enum class Fault
    {
        None,
        Malformed,  // the normal body cut short
        WrongTypes, // every member of the normal reply with another JSON type
        Oversize,   // the normal body behind leading white space up to oversizeBytes
    };

    struct Rule
    {
        int _status = 200;
        double _delaySeconds = 0.0;
        bool _hasBody = false;
        std::string _body; // the literal body, or the "json" member serialised
        Fault _fault = Fault::None;
        std::size_t _oversizeBytes = 9u * 1024u * 1024u;
        std::string _basicAuth; // "user:password"; empty: no check
    };

    [[nodiscard]] static MakerScenario load(const std::string& path);

    [[nodiscard]] std::int64_t serverTime() const
    {
        return _serverTime;
    }
    [[nodiscard]] const std::string& serverDate() const
    {
        return _serverDate;
    }
    // The rule of an endpoint path; the default rule for a path the scenario does not name.
    [[nodiscard]] Rule ruleFor(const std::string& path) const;

private:
    void parse(const std::string& text);

    std::int64_t _serverTime = 0;
    std::string _serverDate;
    std::map<std::string, Rule> _rules;
};
