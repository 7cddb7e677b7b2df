/*
 * Sends HTTP requests with curl, each on its own thread, while the caller polls IsDone. The
 * constructor sets up the transfer and starts the thread; Transfer drives it to an answer or a
 * network error, which becomes the response. The thread and the owner share the two atomic flags
 * and the response, which may be read once IsDone is true. Destroying a request abandons its
 * transfer and waits for the thread to end.
 */
#include "platform/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "platform/storage/outside_text.h"

namespace gravelark {
namespace {

constexpr int kFirstErrorStatus = 400;
constexpr long kMostRedirects = 8;
constexpr int kLongestWaitMs = 1000;

std::string Escape(const std::string& text) {
    // Curl measures the text itself when the length is 0, which for an empty text still gives an
    // empty result. The returned buffer is curl's and must go back through curl_free.
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

// The pairs a = "1 2" and b = "x&y" become "a=1%202&b=x%26y".
std::string Encode(const HttpForm& form) {
    std::string body;
    for (const auto& [name, value] : form)
        body += (body.empty() ? "" : "&") + Escape(name) + "=" + Escape(value);
    return body;
}

// The transfer has a thread to itself, because even a non-blocking step can take longer than a frame (loading
// certificates does). The multi interface is what lets the destructor interrupt it.
class CurlRequest : public HttpRequest {
public:
    CurlRequest(const std::string& url, const HttpForm* form, float timeout) {
        CURL* easy = m_easy.get();
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
        // Curl takes 0 as no limit, so a timeout that rounds down to 0 milliseconds is raised to
        // 1.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(timeout * 1000)));
        // Signals are unsuited to timeouts in a program with several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // never wait for a name lookup that hangs
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &m_received);
        // This also makes the request a POST. Curl has to copy the body, because the encoded
        // string is gone at the end of the statement.
        if (form) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, Encode(*form).c_str());
        // Started last, once the options are set, since the thread uses the same handle. The
        // response is stored before the flag, so whoever sees the flag also sees the finished
        // response.
        m_thread = std::thread([this] {
            m_response = Transfer();
            m_isDone = true;
        });
    }

    ~CurlRequest() override {
        // The flag comes before the wakeup, so the thread finds it set when its poll returns.
        // Joining comes next, as the thread uses the members. The easy handle must leave the multi
        // handle before either is cleaned up.
        m_isAbandoned = true;
        curl_multi_wakeup(m_multi.get());
        m_thread.join();
        curl_multi_remove_handle(m_multi.get(), m_easy.get());
    }

    bool IsDone() const override { return m_isDone; }
    const HttpResponse& Response() const override { return m_response; }

private:
    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* target) {
        auto& received = *static_cast<std::string*>(target);
        // A reply beyond the limit fails the whole transfer instead of arriving cut short.
        if (received.size() + size > kLongestReply) return CURL_WRITEFUNC_ERROR;
        received.append(data, size);
        return size;
    }

    HttpResponse Transfer() {
        CURLM* multi = m_multi.get();
        CURLMcode code = curl_multi_add_handle(multi, m_easy.get());
        // Each round moves the transfer on, looks for its result, then sleeps until there is
        // network activity, a wakeup or the time limit.
        while (code == CURLM_OK && !m_isAbandoned) {
            int count = 0;
            code = curl_multi_perform(multi, &count);
            if (const CURLMsg* message = curl_multi_info_read(multi, &count))
                return Outcome(message->data.result);
            if (code == CURLM_OK) code = curl_multi_poll(multi, nullptr, 0, kLongestWaitMs, nullptr);
        }
        return HttpResponse::NetworkError(curl_multi_strerror(code));
    }

    HttpResponse Outcome(CURLcode result) {
        // Statuses such as 404 are no failure to curl; they pass on to Answer, which keeps the
        // body too.
        if (result != CURLE_OK) return HttpResponse::NetworkError(curl_easy_strerror(result));
        long status = 0;
        curl_easy_getinfo(m_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return HttpResponse::Answer(static_cast<int>(status), std::move(m_received));
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> m_multi{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_easy{curl_easy_init(), curl_easy_cleanup};
    std::string m_received;
    HttpResponse m_response;
    std::atomic<bool> m_isDone = false;
    std::atomic<bool> m_isAbandoned = false;
    std::thread m_thread;
};

}  // namespace

HttpResponse HttpResponse::Answer(int status, std::string text) {
    // 404 gives the error "HTTP 404", while 399 and below leave it empty.
    return {status, std::move(text), status >= kFirstErrorStatus ? "HTTP " + std::to_string(status) : ""};
}

CurlHttpClient::CurlHttpClient() {
    // Curl's global state lasts as long as this client, so its requests must be destroyed first.
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlHttpClient::~CurlHttpClient() {
    curl_global_cleanup();
}

std::unique_ptr<HttpRequest> CurlHttpClient::Send(const std::string& url, const HttpForm* form,
                                                  float timeout) {
    // The heap keeps the request at one address, which its thread and curl's write target rely on.
    return std::make_unique<CurlRequest>(url, form, timeout);
}

}  // namespace gravelark
