// A server on the loopback that answers with bytes given in advance, exactly as they are, for a reply that
// the server of the other tests, cpp-httplib, does not send: one that ends only where its connection closes.
#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace gravelark {

// Answers the first connection made to it: reads the request's head, sends the reply and closes the
// connection. It gives up after a few seconds without it, and stops at once when destroyed.
class RawReplyServer {
public:
    // Throws if it cannot listen.
    explicit RawReplyServer(std::string reply);
    RawReplyServer(const RawReplyServer&) = delete;
    RawReplyServer& operator=(const RawReplyServer&) = delete;
    ~RawReplyServer();

    const std::string& Url() const { return m_url; }

private:
    void Serve();

    std::string m_reply;
    int m_listener = -1;
    std::string m_url;
    std::atomic<bool> m_isStopping = false;
    std::thread m_thread;
};

}  // namespace gravelark
