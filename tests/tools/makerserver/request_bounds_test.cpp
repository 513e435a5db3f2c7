// The stand-in's bounds on a request, met by clients that break them: a
// body or a line that never ends, a client that sends a byte at a time and
// one that never reads its answer. Unbounded, each would hold a worker for as
// long as the client liked, and the first two the server's memory as well.
#include "tests/support/MakerServer.h"
#include "tests/tools/makerserver/LoopbackSocket.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>

namespace {

const char kChunkedLogin[] = "POST /vexlo/post/post_ios.php HTTP/1.1\r\nHost: a\r\n"
                             "Authorization: Basic YWRtaW46cEs3ZG0yUVo=\r\nTransfer-Encoding: chunked\r\n\r\n";

std::string chunkOf(std::size_t size)
{
    std::ostringstream chunk;
    chunk << std::hex << size << "\r\n" << std::string(size, 'x') << "\r\n";
    return chunk.str();
}

class RequestBounds : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.isRunning());
        server.putFile("/page.html", "page");
    }

    // The server still answers a request that keeps to the bounds.
    void expectAnswered()
    {
        zgtest::LoopbackSocket client(server.host());
        client.send("GET /page.html HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n");
        const std::string answer = client.readToEnd();
        EXPECT_EQ(answer.substr(0, 12), "HTTP/1.1 200");
        EXPECT_EQ(answer.substr(answer.size() - 4), "page");
    }

    zgtest::MakerServer server;
};

struct EndlessCase {
    const char* name;
    std::string head;
    // Sent again and again after the head.
    std::string piece;
    // How the answer begins; "" for a connection closed unanswered.
    std::string answerStart;
};

void PrintTo(const EndlessCase& row, std::ostream* out)
{
    *out << row.name;
}

const EndlessCase kEndless[] = {
    {"ChunkedLoginBody", kChunkedLogin, chunkOf(64 * 1024), "HTTP/1.1 413"},
    // No handler takes a PUT: httplib read its body whole only to refuse it.
    {"ChunkedBodyOfAPut", "PUT /page.html HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n",
     chunkOf(64 * 1024), "HTTP/1.1 400"},
    {"ChunkSizeLine", kChunkedLogin, std::string(64 * 1024, 'f'), "HTTP/1.1 400"},
    {"HeaderLine", "GET /page.html HTTP/1.1\r\nHost: a\r\nX-Long: ", std::string(64 * 1024, 'a'), "HTTP/1.1 400"},
    {"RequestLine", "GET /", std::string(64 * 1024, 'a'), ""},
};

class EndlessRequests : public RequestBounds, public ::testing::WithParamInterface<EndlessCase>
{};

// The client sends up to 64 MB, looking for an answer after each piece; the
// server must not wait for the end of what has none.
TEST_P(EndlessRequests, AreCutOffWhileStillComing)
{
    const EndlessCase& row = GetParam();
    zgtest::LoopbackSocket client(server.host());
    ASSERT_TRUE(client.send(row.head));
    bool cutOff = false;
    for (std::size_t sent = 0; sent < 64u << 20 && !cutOff; sent += row.piece.size())
        cutOff = !client.send(row.piece) || client.hasSpoken();
    EXPECT_TRUE(cutOff) << "the server took 64 MB and waited for more";
    EXPECT_EQ(client.readToEnd().substr(0, 12), row.answerStart);
    EXPECT_TRUE(server.requests().empty());
    expectAnswered();
}

INSTANTIATE_TEST_SUITE_P(Bounds, EndlessRequests, ::testing::ValuesIn(kEndless),
                         [](const auto& info) { return std::string(info.param.name); });

// A byte every quarter of a second: never quiet for the second that lets an
// idle connection go, and each byte well within the wait for the next.
TEST_F(RequestBounds, AClientSendingSlowlyIsLetGo)
{
    zgtest::LoopbackSocket client(server.host());
    ASSERT_TRUE(client.send("GET /page.html HTTP/1.1\r\nHost: a\r\nX-Slow: "));
    bool letGo = false;
    for (int byte = 0; byte < 120 && !letGo; ++byte) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        letGo = !client.send("a") || client.hasSpoken();
    }
    EXPECT_TRUE(letGo) << "still held after 30 seconds";
    expectAnswered();
}

// The answer is far larger than the connection's buffers hold: a server
// without a bound on sending waits on the client for as long as it likes.
TEST_F(RequestBounds, AClientThatDoesNotReadIsLetGo)
{
    const std::size_t size = 32u << 20;
    server.putFile("/large.png", std::string(size, 'x'));
    zgtest::LoopbackSocket client(server.host());
    ASSERT_TRUE(client.send("GET /large.png HTTP/1.1\r\nHost: a\r\n\r\n"));
    // Longer than an answer may take to leave, with room to spare.
    std::this_thread::sleep_for(std::chrono::seconds(8));
    EXPECT_LT(client.readToEnd().size(), size) << "the server waited for the client to read it all";
    expectAnswered();
}

}  // namespace
