#include "tests/engine/network/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace {

bool waitReadable(int fd, const std::atomic<bool>& stopping)
{
    while (!stopping) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 20) > 0)
            return true;
    }
    return false;
}

void sendAll(int fd, const std::string& data)
{
    size_t sent = 0;
    while (sent < data.size()) {
        const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return;  // the client gave up; nothing more to say
        sent += static_cast<size_t>(n);
    }
}

std::string response(int status, const std::string& body, const std::string& extraHeaders = "")
{
    return "HTTP/1.1 " + std::to_string(status) + " Test\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\nX-Served-By: local-test\r\n" + extraHeaders + "\r\n" + body;
}

}  // namespace

LocalHttpServer::LocalHttpServer()
{
    _listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (_listener < 0 || bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(_listener, 8) != 0 || getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    _port = ntohs(address.sin_port);
    _thread = std::thread(&LocalHttpServer::serve, this);
}

LocalHttpServer::~LocalHttpServer()
{
    _stopping = true;
    _thread.join();
    close(_listener);
}

std::string LocalHttpServer::url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

LocalHttpServer::Request LocalHttpServer::lastRequest()
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _last;
}

void LocalHttpServer::serve()
{
    while (waitReadable(_listener, _stopping)) {
        const int connection = accept(_listener, nullptr, nullptr);
        if (connection < 0)
            continue;
        handle(connection);
        close(connection);
    }
}

void LocalHttpServer::handle(int connection)
{
    std::string received;
    char buffer[4096];
    size_t headEnd = std::string::npos;
    size_t contentLength = 0;
    while (headEnd == std::string::npos || received.size() < headEnd + 4 + contentLength) {
        if (!waitReadable(connection, _stopping))
            return;
        const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0)
            return;
        received.append(buffer, static_cast<size_t>(n));
        if (headEnd == std::string::npos && (headEnd = received.find("\r\n\r\n")) != std::string::npos) {
            const size_t at = received.find("Content-Length: ");
            if (at != std::string::npos && at < headEnd)
                contentLength = std::strtoul(received.c_str() + at + 16, nullptr, 10);
        }
    }
    Request request;
    request.head = received.substr(0, headEnd);
    request.body = received.substr(headEnd + 4, contentLength);
    const size_t space1 = request.head.find(' ');
    const size_t space2 = request.head.find(' ', space1 + 1);
    request.method = request.head.substr(0, space1);
    request.path = request.head.substr(space1 + 1, space2 - space1 - 1);
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _last = request;
    }

    const std::string& path = request.path;
    if (path.rfind("/status/", 0) == 0) {
        const int status = std::atoi(path.c_str() + 8);
        sendAll(connection, response(status, "status " + std::to_string(status)));
    } else if (path == "/echo") {
        sendAll(connection, response(200, request.body));
    } else if (path.rfind("/bytes/", 0) == 0) {
        sendAll(connection, response(200, std::string(std::strtoul(path.c_str() + 7, nullptr, 10), 'x')));
    } else if (path.rfind("/chunked/", 0) == 0) {
        size_t left = std::strtoul(path.c_str() + 9, nullptr, 10);
        sendAll(connection, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n");
        char size[32];
        while (left > 0) {
            const size_t chunk = left < 65536 ? left : 65536;
            std::snprintf(size, sizeof size, "%zx\r\n", chunk);
            sendAll(connection, size + std::string(chunk, 'y') + "\r\n");
            left -= chunk;
        }
        sendAll(connection, "0\r\n\r\n");
    } else if (path == "/silent") {
        // Holds the connection open until the client closes it.
        while (waitReadable(connection, _stopping) && recv(connection, buffer, sizeof buffer, 0) > 0) {}
    } else if (path == "/redirect") {
        sendAll(connection, response(302, "", "Location: /status/200\r\n"));
    } else {
        sendAll(connection, response(404, "no such route"));
    }
}
