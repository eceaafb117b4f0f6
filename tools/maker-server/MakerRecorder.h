#pragma once

#include <map>
#include <mutex>
#include <string>

// Appends each request the stand-in receives to a file, one JSON object a line and flushed at
// once, so that a test can read what reached the server:
//   {"method":"POST","path":"/p","query":"a=1","headers":{"Name":"value"},"body":"..."}
// Safe from the server's worker threads.
class MakerRecorder final
{
public:
    struct Entry
    {
        std::string _method;
        std::string _path;
        std::string _query; // the raw text after "?", empty without one
        std::multimap<std::string, std::string> _headers;
        std::string _body;
    };

    explicit MakerRecorder(std::string path) : _path(std::move(path)) {}

    void record(const Entry& entry);

private:
    std::mutex _mutex;
    std::string _path;
};
