#pragma once
// One connection as httplib reads and writes it, within the bounds of the
// request under way (see BoundedServer.h). Reads are buffered: httplib reads a
// request's head a byte at a time.
#include <httplib.h>

#include <array>
#include <chrono>
#include <cstddef>

class BoundedStream : public httplib::Stream
{
public:
    using Clock = std::chrono::steady_clock;

    BoundedStream(int socket, std::chrono::milliseconds transferTime, std::size_t mostRequestBytes);

    // Waits up to `idle` for the next request to begin; its time and bytes
    // are counted from there.
    bool awaitRequest(std::chrono::milliseconds idle);
    // A read or a write has failed, or the client has finished sending: the
    // connection carries no further request.
    bool ended() const { return _ended; }

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* into, size_t size) override;
    ssize_t write(const char* from, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return _socket; }

private:
    ssize_t fillBuffer();
    ssize_t end(ssize_t result);

    const int _socket;
    const std::chrono::milliseconds _transferTime;
    const std::size_t _mostRequestBytes;
    Clock::time_point _arrivalDue;
    std::size_t _requestBytes = 0;
    std::array<char, 4096> _buffer{};
    std::size_t _start = 0;
    std::size_t _end = 0;
    bool _ended = false;
};

// Waits until the socket is ready for `events` (POLLIN, POLLOUT) or the time
// is up; an error or a hang-up counts as ready, for the next call to report.
bool waitForSocket(int socket, short events, BoundedStream::Clock::time_point until);
