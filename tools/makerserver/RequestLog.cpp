#include "RequestLog.h"

#include <nlohmann/json.hpp>

#include <chrono>

RequestLog::RequestLog(const std::string& path)
{
    if (path.empty()) {
        out_ = stdout;
        return;
    }
    out_ = std::fopen(path.c_str(), "a");
    ownsFile_ = out_ != nullptr;
}

RequestLog::~RequestLog()
{
    if (ownsFile_)
        std::fclose(out_);
}

void RequestLog::write(const LoggedRequest& request)
{
    nlohmann::ordered_json line;
    line["time"] = std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
    line["method"] = request.method;
    line["path"] = request.path;
    line["query"] = request.query;
    nlohmann::ordered_json headers = nlohmann::ordered_json::object();
    for (const auto& [name, value] : request.headers)
        headers[name] = value;
    line["headers"] = headers;
    // Bodies that are not UTF-8 are kept readable rather than refused.
    line["body"] = request.body;
    line["status"] = request.status;
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    std::lock_guard<std::mutex> lock(mutex_);
    std::fputs(text.c_str(), out_);
    std::fflush(out_);
}
