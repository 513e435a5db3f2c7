#pragma once
// Every request the stand-in gets, as one JSON line: time, method, path,
// query, headers and body, each run of control bytes in the query or body
// written as "[N control bytes]". Lines go to a file (appended, flushed at
// once) or to standard output.
#include <cstdio>
#include <map>
#include <mutex>
#include <string>

struct LoggedRequest {
    std::string method;
    std::string path;
    std::string query;
    std::multimap<std::string, std::string> headers;
    std::string body;
    int status = 0;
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
