#include "tests/tools/makerserver/LoopbackSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zgtest {

LoopbackSocket::LoopbackSocket(const std::string& host, int seconds)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(std::stoi(host.substr(host.find(':') + 1))));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    _socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const timeval wait{seconds, 0};
    setsockopt(_socket, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    if (connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(_socket);
        _socket = -1;
    }
}

LoopbackSocket::~LoopbackSocket()
{
    if (_socket >= 0)
        close(_socket);
}

bool LoopbackSocket::send(const std::string& bytes)
{
    for (std::size_t sent = 0; sent < bytes.size();) {
        const ssize_t written = ::send(_socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (written <= 0)
            return false;
        sent += static_cast<std::size_t>(written);
    }
    return true;
}

bool LoopbackSocket::hasSpoken() const
{
    pollfd ready{_socket, POLLIN, 0};
    return poll(&ready, 1, 0) > 0;
}

std::string LoopbackSocket::readToEnd()
{
    std::string received;
    char buffer[65536];
    for (ssize_t got; (got = recv(_socket, buffer, sizeof buffer, 0)) > 0;)
        received.append(buffer, static_cast<std::size_t>(got));
    return received;
}

}  // namespace zgtest
