#include "support/raw_reply_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>

namespace gravelark {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kLongestWait = std::chrono::seconds(5);  // for all of one connection
constexpr std::size_t kLongestRequest = 64 << 10;
constexpr int kPollMs = 10;

// Whether `socket` became ready for `events` before the server stopped or gave up.
bool WaitFor(int socket, short events, Clock::time_point giveUp, const std::atomic<bool>& isStopping) {
    while (!isStopping && Clock::now() < giveUp) {
        pollfd ready{socket, events, 0};
        const int count = poll(&ready, 1, kPollMs);
        if (count > 0) return true;
        if (count < 0 && errno != EINTR) return false;
    }
    return false;
}

}  // namespace

RawReplyServer::RawReplyServer(std::string reply) : m_reply(std::move(reply)) {
    m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(m_listener, 1) != 0 ||
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        if (m_listener >= 0) close(m_listener);
        throw std::runtime_error("cannot listen on the loopback");
    }
    m_url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    m_thread = std::thread([this] { Serve(); });
}

RawReplyServer::~RawReplyServer() {
    m_isStopping = true;
    m_thread.join();
    close(m_listener);
}

void RawReplyServer::Serve() {
    const Clock::time_point giveUp = Clock::now() + kLongestWait;
    if (!WaitFor(m_listener, POLLIN, giveUp, m_isStopping)) return;
    const int connection = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) return;

    // All of the request first: a connection closed with some of it unread is reset, and the client may
    // then lose the end of the reply.
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < kLongestRequest &&
           WaitFor(connection, POLLIN, giveUp, m_isStopping)) {
        const ssize_t count = recv(connection, buffer, sizeof buffer, MSG_DONTWAIT);
        if (count > 0)
            request.append(buffer, count);
        else if (count == 0 || (errno != EAGAIN && errno != EINTR))
            break;
    }

    // A client that leaves part way through, as one that refuses a long reply does, ends the sending.
    std::size_t sent = 0;
    while (sent < m_reply.size() && WaitFor(connection, POLLOUT, giveUp, m_isStopping)) {
        const ssize_t count =
            send(connection, m_reply.data() + sent, m_reply.size() - sent, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (count >= 0)
            sent += count;
        else if (errno != EAGAIN && errno != EINTR)
            break;
    }

    // The end of the reply, and then until the client has closed its side, so that nothing it sends after
    // the request resets the connection either.
    shutdown(connection, SHUT_WR);
    while (WaitFor(connection, POLLIN, giveUp, m_isStopping) &&
           recv(connection, buffer, sizeof buffer, MSG_DONTWAIT) > 0) {
    }
    close(connection);
}

}  // namespace gravelark
