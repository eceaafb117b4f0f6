#pragma once

#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

// Runs the maker-server stand-in as a child process on a loopback port for one test: makes an
// authority and a certificate for 127.0.0.1 at start, an empty scenario (normal replies), and
// stops the process and removes its folder when destroyed. Point the HTTP client at caFile()
// and the service settings at origin().
class MakerServerProcess final
{
public:
    struct Request
    {
        std::string _method;
        std::string _path;
        std::string _query;
        std::map<std::string, std::string> _headers; // names as the client sent them
        std::string _body;
    };

    MakerServerProcess();
    ~MakerServerProcess();
    MakerServerProcess(const MakerServerProcess&) = delete;
    MakerServerProcess& operator=(const MakerServerProcess&) = delete;

    [[nodiscard]] bool isRunning() const
    {
        return _port > 0;
    }
    // "https://127.0.0.1:<port>"
    [[nodiscard]] std::string origin() const;
    [[nodiscard]] std::string url(const std::string& path) const
    {
        return origin() + path;
    }
    [[nodiscard]] const std::string& caFile() const
    {
        return _caFile;
    }

    // Replaces the scenario (JSON text, see tools/maker-server/MakerScenario.h); the next
    // request already sees it.
    void setScenario(const std::string& json) const;
    // The requests received so far, in arrival order.
    [[nodiscard]] std::vector<Request> requests() const;
    // A header of a request, found without regard to case; "" when absent.
    [[nodiscard]] static std::string headerOf(const Request& request, const std::string& name);

private:
    bool writeCredentials() const;
    bool start();
    void stop();

    std::string _folder;
    std::string _caFile;
    pid_t _pid = -1;
    int _port = 0;
};
