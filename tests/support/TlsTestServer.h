#pragma once
// An HTTPS server on 127.0.0.1 with a fresh self-signed certificate, run
// through the openssl command-line tool; available() is false without it.
#include <cstdio>
#include <string>
#include <sys/types.h>

class TlsTestServer
{
public:
    TlsTestServer();
    ~TlsTestServer();
    TlsTestServer(const TlsTestServer&) = delete;
    TlsTestServer& operator=(const TlsTestServer&) = delete;

    bool available() const { return _pid > 0; }
    // "127.0.0.1:PORT".
    std::string host() const;
    std::string url(const std::string& path) const;

private:
    pid_t _pid = -1;
    int _port = 0;
    std::FILE* _output = nullptr;
};
