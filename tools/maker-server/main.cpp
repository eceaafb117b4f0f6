// maker-server: a stand-in of the maker's web servers over HTTPS.
//
//   maker-server --cert CERT.pem --key KEY.pem --scenario SCENARIO.json --record REQUESTS.jsonl
//                [--host 127.0.0.1] [--port 0]
//
// Prints "port <n>" on its standard output once it listens (port 0 picks a free one) and runs
// until it is killed. See MakerScenario.h for the scenario file and MakerRecorder.h for the
// record of requests.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>

#include <httplib.h>

#include "MakerRecorder.h"
#include "MakerReplies.h"
#include "MakerScenario.h"

namespace
{
struct Options
{
    std::string _cert;
    std::string _key;
    std::string _scenario;
    std::string _record;
    std::string _host = "127.0.0.1";
    int _port = 0;
};

bool parseOptions(int argc, char** argv, Options& options)
{
    const std::map<std::string, std::string*> texts{{"--cert", &options._cert},
                                                    {"--key", &options._key},
                                                    {"--scenario", &options._scenario},
                                                    {"--record", &options._record},
                                                    {"--host", &options._host}};
    for (int i = 1; i + 1 < argc; i += 2)
    {
        const std::string name = argv[i];
        if (name == "--port")
        {
            options._port = std::atoi(argv[i + 1]);
            continue;
        }
        const auto found = texts.find(name);
        if (found == texts.end())
            return false;
        *found->second = argv[i + 1];
    }
    return !options._cert.empty() && !options._key.empty() && !options._scenario.empty() &&
           !options._record.empty();
}

std::string headerOf(const httplib::Request& request, const char* name)
{
    return request.has_header(name) ? request.get_header_value(name) : std::string();
}

std::string queryOf(const httplib::Request& request)
{
    const std::size_t mark = request.target.find('?');
    return mark == std::string::npos ? std::string() : request.target.substr(mark + 1);
}

void installHandler(httplib::Server& server, const Options& options, MakerRecorder& recorder,
                    int& port)
{
    const auto handler = [&](const httplib::Request& request, httplib::Response& response)
    {
        MakerRecorder::Entry entry{
            request.method, request.path, queryOf(request), {}, request.body};
        for (const auto& [name, value] : request.headers)
            entry._headers.emplace(name, value);
        recorder.record(entry);

        const MakerScenario scenario = MakerScenario::load(options._scenario);
        const MakerReplies::Request asked{request.method, request.path,
                                          "https://" + options._host + ":" + std::to_string(port),
                                          headerOf(request, "Authorization")};
        const MakerReplies::Reply reply = MakerReplies::answer(asked, scenario);
        if (reply._delaySeconds > 0.0)
            std::this_thread::sleep_for(std::chrono::duration<double>(reply._delaySeconds));
        response.status = reply._status;
        response.set_content(reply._body, reply._contentType.c_str());
    };
    server.Get(".*", handler);
    server.Post(".*", handler);
}
} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!parseOptions(argc, argv, options))
    {
        std::fprintf(stderr, "usage: maker-server --cert CERT --key KEY --scenario FILE "
                             "--record FILE [--host HOST] [--port PORT]\n");
        return 2;
    }
    httplib::SSLServer server(options._cert.c_str(), options._key.c_str());
    if (!server.is_valid())
    {
        std::fprintf(stderr, "maker-server: cannot use the certificate or key\n");
        return 1;
    }
    MakerRecorder recorder(options._record);
    int port = options._port;
    installHandler(server, options, recorder, port);
    if (port > 0 ? !server.bind_to_port(options._host.c_str(), port)
                 : (port = server.bind_to_any_port(options._host.c_str())) <= 0)
    {
        std::fprintf(stderr, "maker-server: cannot listen\n");
        return 1;
    }
    std::printf("port %d\n", port);
    std::fflush(stdout);
    return server.listen_after_bind() ? 0 : 1;
}
