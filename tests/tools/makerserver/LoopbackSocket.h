#pragma once
// A plain connection to the stand-in, for what curl will not do: a request
// that never ends, one sent a byte at a time, an answer left unread, or a
// connection that sends nothing at all.
#include <string>

namespace zgtest {

class LoopbackSocket
{
public:
    // Connects to a "127.0.0.1:PORT" host; no send or receive waits longer than `seconds`.
    explicit LoopbackSocket(const std::string& host, int seconds = 10);
    ~LoopbackSocket();
    LoopbackSocket(const LoopbackSocket&) = delete;
    LoopbackSocket& operator=(const LoopbackSocket&) = delete;

    bool isOpen() const { return _socket >= 0; }
    // False once the server has closed the connection.
    bool send(const std::string& bytes);
    // The server has answered or closed: there is something to read, now.
    bool hasSpoken() const;
    // What the server sends until it closes, or until a receive waits too long.
    std::string readToEnd();

private:
    int _socket = -1;
};

}  // namespace zgtest
