/*
 * Turns a LoggedRequest into one JSON line and appends it, under a mutex, to the file or standard
 * output chosen at construction. Query and body first have each run of control bytes other than
 * tab, newline and carriage return collapsed into a count.
 */
#include "RequestLog.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>

namespace {

bool isControl(unsigned char c)
{
    return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7f;
}

// Each run of control bytes as one short mark: escaped one by one in JSON, a
// body of zero bytes would take six times its size in the log.
std::string withControlRunsMarked(const std::string& text)
{
    std::string marked;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = at;
        while (end < text.size() && isControl(static_cast<unsigned char>(text[end])))
            ++end;
        if (end > at) {
            // Example: "a" followed by three NUL bytes and "b" becomes "a[3 control bytes]b".
            marked += "[" + std::to_string(end - at) + " control bytes]";
            at = end;
        } else {
            marked += text[at++];
        }
    }
    return marked;
}

}  // namespace

void LoggedRequest::addBody(const char* data, std::size_t size)
{
    // The body never exceeds kKeptBodyBytes, so the subtraction cannot wrap; a 5000-byte body in
    // pieces keeps 2048 bytes and records 5000.
    body.append(data, std::min(size, kKeptBodyBytes - body.size()));
    bodyLength += size;
}

RequestLog::RequestLog(const std::string& path)
{
    if (path.empty()) {
        _out = stdout;
        return;
    }
    _out = std::fopen(path.c_str(), "a");
    // When fopen fails, _out stays null, isOpen reports it and the destructor closes nothing;
    // standard output is never owned, so it is never closed.
    _ownsFile = _out != nullptr;
}

RequestLog::~RequestLog()
{
    if (_ownsFile)
        std::fclose(_out);
}

void RequestLog::write(const LoggedRequest& request)
{
    nlohmann::ordered_json line;
    line["time"] =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    line["method"] = request.method;
    line["path"] = request.path;
    line["query"] = withControlRunsMarked(request.query);
    nlohmann::ordered_json headers = nlohmann::ordered_json::object();
    for (const auto& [name, value] : request.headers)
        headers[name] = value;
    line["headers"] = headers;
    // Bodies that are not UTF-8 are kept readable rather than refused.
    line["body"] = withControlRunsMarked(request.body);
    line["bodyLength"] = request.bodyLength;
    line["bodyCut"] = request.bodyLength > request.body.size();
    line["status"] = request.status;
    // No indent gives one line, with newlines inside values escaped; the replace handler swaps
    // bytes that are not valid UTF-8 instead of throwing.
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    std::lock_guard<std::mutex> lock(_mutex);
    std::fputs(text.c_str(), _out);
    std::fflush(_out);
}
