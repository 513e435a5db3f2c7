/*
 * Carries one accepted socket for httplib under per-request limits of time and bytes. awaitRequest
 * opens each request: it waits for a first byte, then fixes one arrival deadline and zeroes the
 * byte count. read serves from a 4096-byte buffer that fillBuffer refills only until that
 * deadline, and stops once the request's byte budget is spent. write takes a fresh transfer time
 * for each call. Every failed read or write, and a recv of 0, passes through end, which marks the
 * stream ended; nothing here clears that mark.
 */
#include "BoundedStream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

namespace {

// The server listens on IPv4 loopback only.
void addressOf(int socket, bool remote, std::string& ip, int& port)
{
    sockaddr_in address{};
    socklen_t length = sizeof address;
    sockaddr* named = reinterpret_cast<sockaddr*>(&address);
    char text[INET_ADDRSTRLEN] = "";
    // When the call fails, the address is not IPv4 or inet_ntop fails, ip and port keep whatever
    // the caller passed in.
    if ((remote ? getpeername(socket, named, &length) : getsockname(socket, named, &length)) == 0 &&
        address.sin_family == AF_INET && inet_ntop(AF_INET, &address.sin_addr, text, sizeof text)) {
        ip = text;
        port = ntohs(address.sin_port);
    }
}

}  // namespace

bool waitForSocket(int socket, short events, BoundedStream::Clock::time_point until)
{
    for (;;) {
        // What is left is recomputed on each pass, so a poll cut short by a signal resumes with
        // only the remaining time; milliseconds round down, so under 1 ms left counts as time up.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - BoundedStream::Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd ready{socket, events, 0};
        const int result = poll(&ready, 1, static_cast<int>(left));
        if (result > 0)
            return true;
        // A timeout (0) loops back and ends at the check above; any other poll failure gives up at
        // once.
        if (result < 0 && errno != EINTR)
            return false;
    }
}

BoundedStream::BoundedStream(int socket, std::chrono::milliseconds transferTime, std::size_t mostRequestBytes)
    : _socket(socket), _transferTime(transferTime), _mostRequestBytes(mostRequestBytes)
{}

bool BoundedStream::awaitRequest(std::chrono::milliseconds idle)
{
    // Bytes still in the buffer are the start of a pipelined request, so there is nothing to wait
    // for.
    if (_start == _end && !waitForSocket(_socket, POLLIN, Clock::now() + idle))
        return false;
    _arrivalDue = Clock::now() + _transferTime;
    _requestBytes = 0;
    return true;
}

bool BoundedStream::is_readable() const
{
    // Waits only until the request's deadline, not for a fresh transfer time, so a client sending
    // a byte per poll still runs out.
    return _start < _end || waitForSocket(_socket, POLLIN, _arrivalDue);
}

bool BoundedStream::is_writable() const
{
    return waitForSocket(_socket, POLLOUT, Clock::now() + _transferTime);
}

ssize_t BoundedStream::end(ssize_t result)
{
    _ended = true;
    return result;
}

// What recv gives: a count, 0 when the client has finished sending, -1 on a
// failure or when the request's time is up.
ssize_t BoundedStream::fillBuffer()
{
    while (waitForSocket(_socket, POLLIN, _arrivalDue)) {
        const ssize_t received = recv(_socket, _buffer.data(), _buffer.size(), 0);
        if (received > 0) {
            _start = 0;
            _end = static_cast<std::size_t>(received);
        }
        if (received >= 0 || errno != EINTR)
            return received;
    }
    return -1;
}

ssize_t BoundedStream::read(char* into, size_t size)
{
    // Checked before the buffer, so a spent budget ends the request even with bytes still
    // buffered.
    if (_requestBytes >= _mostRequestBytes)
        return end(-1);
    if (_start == _end) {
        const ssize_t filled = fillBuffer();
        if (filled <= 0)
            return end(filled);
    }
    // Example: httplib asks for 4096, 10 bytes are buffered and 4 remain of the budget: 4 are
    // given, and the next call ends the stream.
    const std::size_t given = std::min({size, _end - _start, _mostRequestBytes - _requestBytes});
    std::memcpy(into, _buffer.data() + _start, given);
    _start += given;
    _requestBytes += given;
    return static_cast<ssize_t>(given);
}

// httplib writes a response's head in one call and does not look at a short
// count, so a write is whole or fails.
ssize_t BoundedStream::write(const char* from, size_t size)
{
    // One deadline for the whole call: a slow reader must take all `size` bytes within the
    // transfer time.
    const Clock::time_point due = Clock::now() + _transferTime;
    for (std::size_t sent = 0; sent < size;) {
        if (!waitForSocket(_socket, POLLOUT, due))
            return end(-1);
        // MSG_NOSIGNAL turns a closed peer into an error instead of SIGPIPE; MSG_DONTWAIT keeps
        // send from blocking past the deadline once poll has reported the socket writable.
        const ssize_t written = send(_socket, from + sent, size - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (written > 0)
            sent += static_cast<std::size_t>(written);
        else if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return end(-1);
    }
    return static_cast<ssize_t>(size);
}

void BoundedStream::get_remote_ip_and_port(std::string& ip, int& port) const
{
    addressOf(_socket, true, ip, port);
}

void BoundedStream::get_local_ip_and_port(std::string& ip, int& port) const
{
    addressOf(_socket, false, ip, port);
}
