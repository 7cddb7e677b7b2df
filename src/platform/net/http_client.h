// HTTP requests that run in the background, reached as Outside<HttpClient>(). A routine starts one and looks
// at it once a frame until it is done. Destroying a request abandons it at once.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace gravelark {

struct HttpResponse {
    int status = 0;  // 0 when no answer came
    std::string text{};
    std::string error{};  // empty unless no answer came or its status is 400 or more

    bool IsNetworkError() const { return status == 0; }

    static HttpResponse Answer(int status, std::string text = {});
    static HttpResponse NetworkError(std::string error) { return {.error = std::move(error)}; }
};

class HttpRequest {
public:
    virtual ~HttpRequest() = default;

    virtual bool IsDone() const = 0;
    // Only once it is done.
    virtual const HttpResponse& Response() const = 0;
};

// Names and values, sent in this order.
using HttpForm = std::vector<std::pair<std::string, std::string>>;

class HttpClient {
public:
    static constexpr float kDefaultTimeout = 30;  // seconds for the whole request

    virtual ~HttpClient() = default;

    std::unique_ptr<HttpRequest> Get(const std::string& url, float timeout = kDefaultTimeout) {
        return Send(url, nullptr, timeout);
    }
    std::unique_ptr<HttpRequest> Post(const std::string& url, const HttpForm& form,
                                      float timeout = kDefaultTimeout) {
        return Send(url, &form, timeout);
    }

private:
    // A GET when there is no form.
    virtual std::unique_ptr<HttpRequest> Send(const std::string& url, const HttpForm* form,
                                              float timeout) = 0;
};

// Its requests must be destroyed before it is.
class CurlHttpClient : public HttpClient {
public:
    CurlHttpClient();
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;
    ~CurlHttpClient() override;

private:
    std::unique_ptr<HttpRequest> Send(const std::string& url, const HttpForm* form, float timeout) override;
};

}  // namespace gravelark
