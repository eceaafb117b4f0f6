/*
 * Starts the maker server as a child process and talks to it through files in a private folder,
 * plus one line on its standard output that tells the port. The constructor writes the scenario
 * and the credentials before it spawns the server, because their paths are passed on the command
 * line. A port above zero is the sign of success; a failure on the way ends in stop(), which
 * leaves it at zero. Scenarios go in by replacing a file, and requests come back by reading the
 * server's record.
 */
#include "tests/fakes/MakerServerProcess.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include <openssl/pem.h>
#include <rapidjson/document.h>

#include "engine/base/Format.h"
#include "engine/testing/TestAuthority.h"

extern char** environ;

namespace
{
namespace fs = std::filesystem;

constexpr int START_TIMEOUT_MILLISECONDS = 10000;
// The client checks the certificate against the host it connects to. origin() uses the numeric
// address, so the IP entry is the one that has to match.
constexpr const char* LOOPBACK_NAMES = "IP:127.0.0.1,DNS:localhost";

std::string makeFolder()
{
    static std::atomic<int> counter{0};
    // The process id keeps parallel test runs apart and the counter keeps objects within one run
    // apart: process 4312 gets maker-server-4312-0, then maker-server-4312-1.
    const fs::path folder =
        fs::temp_directory_path() /
        engine::format("maker-server-%d-%d", static_cast<int>(::getpid()), counter++);
    std::error_code error;
    fs::create_directories(folder, error);
    return folder.string();
}

bool writePem(const std::string& path, EVP_PKEY* key, X509* certificate)
{
    FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr)
        return false;
    // Writes the key if there is one, otherwise the certificate, so callers pass exactly one of
    // them. The key is stored without a passphrase.
    const bool written =
        key != nullptr ? PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr) == 1
                       : PEM_write_X509(file, certificate) == 1;
    // fclose() comes first so that the file is closed even after a failed write. Its result counts
    // too, since buffered data may only reach the disk here.
    return std::fclose(file) == 0 && written;
}

// Reads "port <n>" from the child's output, waiting at most the start time-out.
int readPort(int fd)
{
    std::string line;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(START_TIMEOUT_MILLISECONDS);
    while (line.find('\n') == std::string::npos)
    {
        // The remaining time is worked out anew each round, so output arriving in small pieces
        // cannot stretch the total wait.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd waiting{fd, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&waiting, 1, static_cast<int>(left.count())) <= 0)
            return 0;
        char buffer[64];
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        // Zero means the output was closed before a full line came, for example because the server
        // exited at once.
        if (count <= 0)
            return 0;
        line.append(buffer, static_cast<std::size_t>(count));
    }
    int port = 0;
    return std::sscanf(line.c_str(), "port %d", &port) == 1 ? port : 0;
}

std::string textOf(const rapidjson::Value& object, const char* name)
{
    return object.HasMember(name) && object[name].IsString() ? object[name].GetString() : "";
}
} // namespace

// _caFile is built from _folder, so _folder has to stay declared before it in the class.
MakerServerProcess::MakerServerProcess() : _folder(makeFolder()), _caFile(_folder + "/ca.pem")
{
    setScenario("{}");
    if (!writeCredentials() || !start())
        stop();
}

MakerServerProcess::~MakerServerProcess()
{
    // The server has to be gone before its folder is removed, as it may still be writing its
    // record there.
    stop();
    std::error_code error;
    fs::remove_all(_folder, error);
}

std::string MakerServerProcess::origin() const
{
    return engine::format("https://127.0.0.1:%d", _port);
}

void MakerServerProcess::setScenario(const std::string& json) const
{
    // A rename replaces the file whole, so the server never reads half a scenario.
    const std::string draft = _folder + "/scenario.json.new";
    {
        std::ofstream file(draft, std::ios::binary | std::ios::trunc);
        file << json;
    }
    std::error_code error;
    fs::rename(draft, _folder + "/scenario.json", error);
}

std::vector<MakerServerProcess::Request> MakerServerProcess::requests() const
{
    std::vector<Request> requests;
    // If there is no record yet, the stream yields no lines and the result is empty. Lines that do
    // not parse to an object are skipped.
    std::ifstream file(_folder + "/requests.jsonl", std::ios::binary);
    std::string line;
    while (std::getline(file, line))
    {
        rapidjson::Document entry;
        entry.Parse(line.c_str(), line.size());
        if (entry.HasParseError() || !entry.IsObject())
            continue;
        Request request{textOf(entry, "method"),
                        textOf(entry, "path"),
                        textOf(entry, "query"),
                        {},
                        textOf(entry, "body")};
        if (entry.HasMember("headers") && entry["headers"].IsObject())
            for (const auto& header : entry["headers"].GetObject())
                if (header.value.IsString())
                    request._headers[header.name.GetString()] = header.value.GetString();
        requests.push_back(std::move(request));
    }
    return requests;
}

std::string MakerServerProcess::headerOf(const Request& request, const std::string& name)
{
    for (const auto& [key, value] : request._headers)
        if (strcasecmp(key.c_str(), name.c_str()) == 0)
            return value;
    return "";
}

bool MakerServerProcess::writeCredentials() const
{
    engine::testing::TestAuthority authority("maker-server test authority");
    if (!authority.isValid() || !authority.writeCertificate(_caFile))
        return false;
    const engine::testing::TestAuthority::Issued issued = authority.issue(LOOPBACK_NAMES);
    return issued._key && issued._certificate &&
           writePem(_folder + "/key.pem", issued._key.get(), nullptr) &&
           writePem(_folder + "/cert.pem", nullptr, issued._certificate.get());
}

bool MakerServerProcess::start()
{
    int output[2];
    if (::pipe(output) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    const std::string program = GAME_MAKER_SERVER;
    const std::string cert = _folder + "/cert.pem";
    const std::string key = _folder + "/key.pem";
    const std::string scenario = _folder + "/scenario.json";
    const std::string record = _folder + "/requests.jsonl";
    std::vector<std::string> arguments{program,      "--cert", cert,       "--key", key,
                                       "--scenario", scenario, "--record", record};
    std::vector<char*> argv;
    // The pointers lead into the strings of arguments, so that vector must be complete before this
    // loop and must outlive the spawn call.
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const int spawned =
        posix_spawn(&_pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    // The parent also closes its copy of the write end before reading; while it stayed open, the
    // pipe would never report its end if the server died.
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    if (spawned != 0)
        _pid = -1;
    _port = spawned == 0 ? readPort(output[0]) : 0;
    ::close(output[0]);
    return _port > 0;
}

void MakerServerProcess::stop()
{
    _port = 0;
    // Makes a second call harmless, as when the destructor follows a failed start. It also matters
    // for kill(), where 0 or -1 would signal a whole group of processes.
    if (_pid <= 0)
        return;
    ::kill(_pid, SIGTERM);
    int status = 0;
    ::waitpid(_pid, &status, 0);
    _pid = -1;
}
