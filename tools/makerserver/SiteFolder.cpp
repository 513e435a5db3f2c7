/*
 * Maps a request path to a file under the root and builds a reply from it. fileFor refuses paths
 * by their text and adds index.html after a trailing slash; insideFolder then resolves links and
 * demands a regular file below the root resolved at construction. reply reads that file and its
 * optional .status and .delay files the same way, picks a content type from the extension and
 * fills in {{host}} in text files.
 */
#include "SiteFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

bool readFile(const std::string& path, std::string& out)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    std::ostringstream buffer;
    buffer << file.rdbuf();
    out = buffer.str();
    return true;
}

bool endsWith(const std::string& text, const char* suffix)
{
    const std::string end(suffix);
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool isText(const std::string& file)
{
    return endsWith(file, ".php") || endsWith(file, ".html") || endsWith(file, ".json") || endsWith(file, ".txt");
}

std::string contentTypeFor(const std::string& file, const std::string& body)
{
    if (endsWith(file, ".png"))
        return "image/png";
    if (endsWith(file, ".json"))
        return "application/json";
    // The login answers JSON from a .php address; pages answer HTML.
    if (endsWith(file, ".php"))
        return !body.empty() && body[0] == '{' ? "application/json" : "text/html; charset=utf-8";
    if (endsWith(file, ".html"))
        return "text/html; charset=utf-8";
    if (endsWith(file, ".txt"))
        return "text/plain; charset=utf-8";
    return "application/octet-stream";
}

// Built anew rather than replaced in place: each replacement in place moves
// the rest of the text, and a page of many marks took seconds.
std::string replaceAll(const std::string& text, const std::string& from, const std::string& to)
{
    std::string replaced;
    std::size_t at = 0;
    // Example: "a{{host}}b" with host "h:1": found at 1, "a" and "h:1" appended, at moves to 9,
    // nothing more is found and "b" is appended.
    for (std::size_t found = text.find(from); found != std::string::npos; found = text.find(from, at)) {
        replaced.append(text, at, found - at).append(to);
        at = found + from.size();
    }
    return replaced.append(text, at, std::string::npos);
}

bool isSafePath(const std::string& path)
{
    if (path.empty() || path[0] != '/')
        return false;
    for (char c : path)
        if (static_cast<unsigned char>(c) < 0x20 || c == '\\' || c == 0x7f)
            return false;
    std::istringstream segments(path);
    std::string segment;
    // "/a/../b" splits into "", "a", "..", "b" and is refused; a segment such as "..." or "..x"
    // passes.
    while (std::getline(segments, segment, '/'))
        if (segment == "..")
            return false;
    return true;
}

}  // namespace

SiteFolder::SiteFolder(std::string root) : _root(std::move(root))
{
    std::error_code error;
    // weakly_canonical resolves the part of the root that exists and keeps the rest as written, so
    // the root need not exist yet.
    _resolvedRoot = fs::weakly_canonical(_root, error).string();
}

std::string SiteFolder::insideFolder(const std::string& file) const
{
    std::error_code error;
    const std::string resolved = fs::canonical(file, error).string();
    // Comparing with the root plus "/" keeps a sibling such as "/srv/site2" from matching root
    // "/srv/site", and the root itself never matches.
    if (error || resolved.compare(0, _resolvedRoot.size() + 1, _resolvedRoot + "/") != 0 ||
        !fs::is_regular_file(resolved, error))
        return "";
    return resolved;
}

std::string SiteFolder::fileFor(const std::string& requestPath) const
{
    if (!isSafePath(requestPath))
        return "";
    std::string file = _root + requestPath;
    if (file.back() == '/')
        file += "index.html";
    return file;
}

SiteReply SiteFolder::reply(const std::string& requestPath, const std::string& host) const
{
    SiteReply reply;
    const std::string file = fileFor(requestPath);
    const std::string resolved = file.empty() ? "" : insideFolder(file);
    // A refused or unreadable file keeps the defaults: found false, status 404, text/plain.
    if (resolved.empty() || !readFile(resolved, reply.body)) {
        reply.body = "not found\n";
        return reply;
    }
    const auto numberBeside = [this, &file](const char* suffix, int fallback) {
        std::string text;
        const std::string beside = insideFolder(file + suffix);
        // atoi reads leading digits, so "503\n" gives 503, while text without them gives 0 instead
        // of the fallback.
        return !beside.empty() && readFile(beside, text) ? std::atoi(text.c_str()) : fallback;
    };
    reply.found = true;
    reply.status = numberBeside(".status", 200);
    reply.delayMilliseconds = numberBeside(".delay", 0);
    // The type comes from the requested name, not the resolved one, and the body is checked before
    // {{host}} is replaced.
    reply.contentType = contentTypeFor(file, reply.body);
    if (isText(file))
        reply.body = replaceAll(reply.body, "{{host}}", host);
    return reply;
}
