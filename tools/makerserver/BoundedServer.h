#pragma once
// An httplib server that no client can hold for long or make hold much: a
// request must arrive whole within the transfer time of its first byte, each
// piece of an answer must leave within as long, and a request may take at
// most so many bytes from its connection, head, body and chunk framing
// together. httplib itself waits a while for each byte, not for a request, and
// keeps whatever it reads of a chunked body or of a line, however long. A
// request that breaks a bound gets whatever answer httplib or its handler
// still gives (a 400 or 413; none for a request line cut short) and its
// connection is closed; between requests a connection may stay idle for the
// keep-alive time.
#include <httplib.h>

#include <chrono>
#include <cstddef>

class BoundedServer : public httplib::Server
{
public:
    BoundedServer(std::chrono::milliseconds transferTime, std::size_t mostRequestBytes);

private:
    // httplib hands each accepted connection to this, as its TLS server takes
    // its own; the requests are then read through a BoundedStream.
    bool process_and_close_socket(socket_t socket) override;

    const std::chrono::milliseconds _transferTime;
    const std::size_t _mostRequestBytes;
};
