#pragma once
// Every request the stand-in gets, as one JSON line: time, method, path,
// query, headers, the body's first bytes with its whole length and whether it
// was cut, and the status answered; each run of control bytes in the query or
// body written as "[N control bytes]". Lines go to a file (appended, flushed
// at once) or to standard output.
#include <cstddef>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>

struct LoggedRequest {
    std::string method;
    std::string path;
    std::string query;
    std::multimap<std::string, std::string> headers;
    // The body's first bytes, as many as the log shows, and its whole length.
    std::string body;
    std::size_t bodyLength = 0;
    int status = 0;

    // Twice the largest body the game sends: a line stays short whatever a client sends.
    static constexpr std::size_t kKeptBodyBytes = 2048;
    // Takes the next piece of the body as it arrives.
    void addBody(const char* data, std::size_t size);
};

class RequestLog
{
public:
    // An empty path writes to standard output.
    explicit RequestLog(const std::string& path);
    ~RequestLog();
    bool isOpen() const { return _out != nullptr; }

    void write(const LoggedRequest& request);

private:
    std::FILE* _out = nullptr;
    bool _ownsFile = false;
    std::mutex _mutex;
};
