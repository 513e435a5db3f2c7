#include "BoundedServer.h"

#include "BoundedStream.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Closing with bytes of the client still unread resets the connection, and a
// reset can take the answer just written with it: the rest the client sends
// is read and dropped until it stops, for the idle time at most.
void closeAfterAnswer(int socket, std::chrono::milliseconds linger)
{
    shutdown(socket, SHUT_WR);
    const BoundedStream::Clock::time_point until = BoundedStream::Clock::now() + linger;
    char dropped[4096];
    while (waitForSocket(socket, POLLIN, until) && recv(socket, dropped, sizeof dropped, 0) > 0) {}
    close(socket);
}

}  // namespace

BoundedServer::BoundedServer(std::chrono::milliseconds transferTime, std::size_t mostRequestBytes)
    : _transferTime(transferTime), _mostRequestBytes(mostRequestBytes)
{}

bool BoundedServer::process_and_close_socket(socket_t socket)
{
    const std::chrono::milliseconds idle = std::chrono::seconds(keep_alive_timeout_sec_);
    BoundedStream stream(socket, _transferTime, _mostRequestBytes);
    bool answered = false;
    for (std::size_t left = keep_alive_max_count_; left > 0 && svr_sock_ != INVALID_SOCKET; --left) {
        if (!stream.awaitRequest(idle))
            break;
        bool closeAsked = false;
        answered = process_request(stream, left == 1, closeAsked, nullptr);
        if (!answered || closeAsked || stream.ended())
            break;
    }
    if (stream.ended()) {
        closeAfterAnswer(socket, idle);
    } else {
        shutdown(socket, SHUT_RDWR);
        close(socket);
    }
    return answered;
}
