#pragma once

#include <optional>
#include <string>
#include <vector>

// The settings of one engine-host run, from its command line.
struct HostOptions
{
    struct Snapshot
    {
        double _atSeconds = 0.0;
        std::string _file;
    };

    int _frameWidth = 640;
    int _frameHeight = 960;
    std::string _language = "en";
    std::string _country = "US";
    std::string _assets; // empty: the built-in asset root
    std::string _data;   // empty: the per-user data folder
    bool _window = false;
    float _zoom = 1.0f;    // window size over frame size
    double _seconds = 1.0; // simulated, headless
    std::optional<int> _frames;
    std::vector<Snapshot> _snapshots;
    std::vector<double> _backgroundAt;
    std::vector<double> _foregroundAt;
    std::string _classPath; // empty: the built Java classes
    bool _java = true;
    std::string _caFile;
    bool _openUrls = false;
    bool _help = false;
};

// Answers the options, or nothing with the reason in error.
[[nodiscard]] std::optional<HostOptions> parseHostOptions(int argc, const char* const* argv,
                                                          std::string& error);

// The text of --help.
[[nodiscard]] const char* hostUsage();
