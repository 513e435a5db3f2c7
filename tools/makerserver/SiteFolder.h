#pragma once
// The folder of reply files the stand-in serves. A request path names a file
// under the folder ("/a/b/" names "/a/b/index.html"); two optional files
// beside it shape the answer: "<file>.status" (an HTTP status, default 200)
// and "<file>.delay" (milliseconds to wait before answering). In text files
// (.php, .html, .json, .txt) every "{{host}}" becomes the host given (the one
// the request was sent to, see PageHost.h), so replies can point back at the
// server whatever its port. A file
// is served only when it lies inside the folder once links are resolved.
#include <string>

struct SiteReply {
    bool found = false;
    int status = 404;
    int delayMilliseconds = 0;
    std::string contentType = "text/plain";
    std::string body;
};

class SiteFolder
{
public:
    explicit SiteFolder(std::string root);

    SiteReply reply(const std::string& requestPath, const std::string& host) const;

    // The file a request path names, or "" for a path that would leave the
    // folder (".." segments, backslashes, control characters).
    std::string fileFor(const std::string& requestPath) const;

private:
    // The file with its links resolved, or "" when that leaves the folder or is no regular file.
    std::string insideFolder(const std::string& file) const;

    std::string _root;
    std::string _resolvedRoot;
};
