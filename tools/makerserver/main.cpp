// makerserver: the maker's web server, stood in on loopback for playing and
// testing without the real one.
//
//   makerserver --root DIR [--port N] [--log FILE] [--user NAME] [--password TEXT]
//
// Serves the files of DIR (GET and POST alike; see SiteFolder.h for the
// ".status" and ".delay" files), refuses request bodies over 64 KB however
// they are sent, asks the login address for the Basic header of the user and
// password (the game's defaults unless given), binds to 127.0.0.1 only, and
// writes every request but those refused for their body as one JSON line to
// FILE (standard output without --log), with no more of a body than its first
// 2 KB. A request must
// arrive within five seconds of its first byte (see BoundedServer.h). Port 0,
// the default, takes a free port; the first line on standard output names the
// address: "listening on 127.0.0.1:PORT".
// SIGINT or SIGTERM stops it.
#include "BoundedServer.h"
#include "OnDemandWorkers.h"
#include "PageHost.h"
#include "RequestLog.h"
#include "SiteFolder.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <utility>

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

namespace {

const char kLoginPath[] = "/vexlo/post/post_ios.php";
// The login's body is a few hundred bytes; nothing the game sends comes near this.
const std::size_t kMaxBodyBytes = 64 * 1024;
// What one request may take from its connection: the largest body, its head
// and chunk framing. Past this, a body over the limit is refused without
// reading it to its end, and a line that never ends is cut.
const std::size_t kMostRequestBytes = 4 * kMaxBodyBytes;
// Room for enough workers that a crowd of connections sending nothing holds up
// no real request, and each of them is let go after a second of silence.
const std::size_t kWorkers = 256;
const time_t kIdleSeconds = 1;
// A whole request must arrive, and each piece of an answer leave, within this.
const std::chrono::seconds kTransferTime{5};

struct Options {
    std::string root;
    int port = 0;
    std::string logFile;
    std::string user = "admin";
    std::string password = "pK7dm2QZ";
};

bool parseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const char* value = argv[i + 1];
        if (name == "--root")
            options.root = value;
        else if (name == "--port")
            options.port = std::atoi(value);
        else if (name == "--log")
            options.logFile = value;
        else if (name == "--user")
            options.user = value;
        else if (name == "--password")
            options.password = value;
        else
            return false;
    }
    return argc % 2 == 1 && !options.root.empty();
}

std::string basicHeaderFor(const Options& options)
{
    return httplib::make_basic_authentication_header(options.user, options.password).second;
}

// Waits in short steps so that a stop is not held up by a slow reply.
void waitFor(int milliseconds, const std::atomic<bool>& stopping)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!stopping && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

LoggedRequest loggedFrom(const httplib::Request& request)
{
    LoggedRequest logged;
    logged.method = request.method;
    logged.path = request.path;
    const auto question = request.target.find('?');
    if (question != std::string::npos)
        logged.query = request.target.substr(question + 1);
    for (const auto& [name, value] : request.headers)
        if (name != "REMOTE_ADDR" && name != "REMOTE_PORT" && name != "LOCAL_ADDR" && name != "LOCAL_PORT")
            logged.headers.emplace(name, value);
    return logged;
}

// Signals are taken by one thread that stops the server, so the handler
// needs nothing that is unsafe inside a signal handler.
sigset_t stopSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: makerserver --root DIR [--port N] [--log FILE] [--user NAME] [--password TEXT]\n");
        return 2;
    }
    RequestLog log(options.logFile);
    if (!log.isOpen()) {
        std::fprintf(stderr, "makerserver: cannot write the request log %s\n", options.logFile.c_str());
        return 1;
    }
    const sigset_t signals = stopSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const SiteFolder site(options.root);
    const std::string expectedAuthorization = basicHeaderFor(options);
    std::atomic<bool> stopping{false};
    // Set once the port is bound, before the first request is taken.
    std::string listening;
    BoundedServer server(kTransferTime, kMostRequestBytes);
    server.new_task_queue = [] { return new OnDemandWorkers(kWorkers); };
    // A declared length over the limit is refused before any of the body is read.
    server.set_payload_max_length(kMaxBodyBytes);
    server.set_keep_alive_timeout(kIdleSeconds);

    auto answer = [&](const httplib::Request& request, httplib::Response& response, LoggedRequest logged) {
        if (request.path == kLoginPath && request.get_header_value("Authorization") != expectedAuthorization) {
            response.status = 401;
            response.set_header("WWW-Authenticate", "Basic realm=\"vexlo\"");
            response.set_content("unauthorised\n", "text/plain");
        } else {
            const SiteReply reply = site.reply(request.path, pageHost(request.get_header_value("Host"), listening));
            waitFor(reply.delayMilliseconds, stopping);
            response.status = reply.status;
            response.set_content(reply.body, reply.contentType.c_str());
        }
        logged.status = response.status;
        log.write(logged);
    };
    server.Get(".*", [&](const httplib::Request& request, httplib::Response& response) {
        answer(request, response, loggedFrom(request));
    });
    // httplib keeps a chunked body whole, whatever its length: the body is
    // taken as it arrives instead, and no more of it is kept than the log shows.
    server.Post(
        ".*", [&](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& content) {
            LoggedRequest logged = loggedFrom(request);
            // Read on past the limit, so that the connection can carry the next
            // request; a body too long for that ends the connection.
            const bool whole = content([&logged](const char* data, std::size_t size) {
                logged.addBody(data, size);
                return true;
            });
            if (logged.bodyLength > kMaxBodyBytes)
                response.status = 413;
            else if (whole)
                answer(request, response, std::move(logged));
            // Otherwise httplib has set the refusal: 413 for a declared length
            // over the limit, 400 for a body cut short.
        });

    const int port = options.port == 0 ? server.bind_to_any_port("127.0.0.1")
                                       : (server.bind_to_port("127.0.0.1", options.port) ? options.port : -1);
    if (port <= 0) {
        std::fprintf(stderr, "makerserver: cannot listen on 127.0.0.1:%d\n", options.port);
        return 1;
    }
    listening = "127.0.0.1:" + std::to_string(port);
    std::printf("listening on %s\n", listening.c_str());
    std::fflush(stdout);

    std::atomic<bool> listenEnded{false};
    std::thread stopper([&] {
        int signal = 0;
        sigwait(&signals, &signal);
        stopping = true;
        // A stop that comes before the server listens is lost: repeat it
        // until listening has ended.
        while (!listenEnded) {
            server.stop();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    server.listen_after_bind();
    listenEnded = true;
    if (!stopping) {
        // The server ended on its own: wake the stopper so it can be joined.
        stopping = true;
        kill(getpid(), SIGTERM);
    }
    stopper.join();
    return 0;
}
