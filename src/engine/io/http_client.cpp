#include "engine/io/http_client.h"

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/io/ui_thread.h"

namespace engine {
namespace {

constexpr char kSchemes[] = "http,https";
constexpr long kMaxRedirects = 5;
constexpr int kLongestSleepMilliseconds = 1000;

/// One request on its way, and what has arrived of its answer.
class Transfer {
 public:
  Transfer(const HttpRequest& request, std::chrono::seconds connectTimeout,
           std::chrono::seconds readTimeout, HttpClient::Handler handler)
      : handler_(std::move(handler)), readTimeout_(readTimeout) {
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, kSchemes);
    set(CURLOPT_REDIR_PROTOCOLS_STR, kSchemes);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    // A proxy of the environment cannot reach this machine's own servers.
    set(CURLOPT_NOPROXY, "localhost,127.0.0.1");
    set(CURLOPT_NOSIGNAL, 1L);
    // A slow answer may take as long as it needs, as long as its bytes keep coming.
    set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectTimeout.count()));
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, &Transfer::progress);
    set(CURLOPT_XFERINFODATA, this);
    set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
    set(CURLOPT_WRITEDATA, &body_);
    if (!request.form.empty()) attachForm(request.form);
  }

  CURL* handle() const { return handle_.get(); }

  /// Hands the answer to the handler, on the UI thread.
  void finish(CURLcode result) {
    HttpResponse response;
    if (result == CURLE_OK) {
      long status = 0;
      curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
      response = {static_cast<int>(status), std::move(body_)};
    }
    runOnUiThread(
        [handler = std::move(handler_), response = std::move(response)] { handler(response); });
  }

 private:
  template <typename Setting>
  void set(CURLoption option, Setting setting) {
    curl_easy_setopt(handle(), option, setting);
  }

  void attachForm(const std::vector<HttpFormPart>& parts) {
    form_.reset(curl_mime_init(handle()));
    for (const HttpFormPart& part : parts) {
      curl_mimepart* const field = curl_mime_addpart(form_.get());
      curl_mime_name(field, part.name.c_str());
      if (part.file.empty()) {
        curl_mime_data(field, part.text.data(), part.text.size());
      } else {
        curl_mime_filedata(field, part.file.c_str());
      }
    }
    set(CURLOPT_MIMEPOST, form_.get());
  }

  /// What has gone on so far: once the request is on its way, the bytes sent and received.
  struct Progress {
    bool underWay = false;
    curl_off_t sent = 0;
    curl_off_t received = 0;

    bool operator==(const Progress&) const = default;
  };

  /// Called every second at least; a nonzero answer ends the transfer.
  static int progress(void* target, curl_off_t /*toReceive*/, curl_off_t received,
                      curl_off_t /*toSend*/, curl_off_t sent) {
    return static_cast<Transfer*>(target)->isSilent(sent, received) ? 1 : 0;
  }

  /// True once nothing has moved for the read time-out since the request went out. Until then the
  /// connect time-out rules.
  bool isSilent(curl_off_t sent, curl_off_t received) {
    curl_off_t sending = 0;
    curl_easy_getinfo(handle(), CURLINFO_PRETRANSFER_TIME_T, &sending);
    const Progress now{.underWay = sending > 0, .sent = sent, .received = received};
    const auto time = std::chrono::steady_clock::now();
    if (now != progress_) {
      progress_ = now;
      lastMove_ = time;
      return false;
    }
    return now.underWay && time - lastMove_ > readTimeout_;
  }

  /// Taking fewer bytes than offered makes the transfer fail.
  static size_t receive(char* bytes, size_t /*itemSize*/, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (count > HttpClient::kMaxAnswerBytes - body.size()) return 0;
    body.append(bytes, count);
    return count;
  }

  HttpClient::Handler handler_;
  const std::chrono::seconds readTimeout_;
  Progress progress_;
  std::chrono::steady_clock::time_point lastMove_ = std::chrono::steady_clock::now();
  std::string body_;
  std::unique_ptr<curl_mime, decltype(&curl_mime_free)> form_{nullptr, curl_mime_free};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace

/// Drives every transfer on one thread. Its end abandons those that are still on their way.
class HttpClient::Worker {
 public:
  ~Worker() {
    stopping_ = true;
    curl_multi_wakeup(multi_);
    thread_.join();
    for (const auto& entry : running_) curl_multi_remove_handle(multi_, entry.first);
    curl_multi_cleanup(multi_);
  }

  void add(std::unique_ptr<Transfer> transfer) {
    const std::lock_guard lock(mutex_);
    arrivals_.push_back(std::move(transfer));
    ++underWay_;
    curl_multi_wakeup(multi_);
  }

  bool idle() const { return underWay_ == 0; }

 private:
  void run() {
    while (!stopping_) {
      startArrivals();
      int unfinished = 0;
      curl_multi_perform(multi_, &unfinished);
      finishCompleted();
      curl_multi_poll(multi_, nullptr, 0, kLongestSleepMilliseconds, nullptr);
    }
  }

  void startArrivals() {
    const std::lock_guard lock(mutex_);
    for (std::unique_ptr<Transfer>& transfer : arrivals_) {
      CURL* const handle = transfer->handle();
      if (curl_multi_add_handle(multi_, handle) == CURLM_OK) {
        running_[handle] = std::move(transfer);
      } else {
        transfer->finish(CURLE_FAILED_INIT);
        --underWay_;
      }
    }
    arrivals_.clear();
  }

  void finishCompleted() {
    int remaining = 0;
    while (const CURLMsg* const message = curl_multi_info_read(multi_, &remaining)) {
      CURL* const handle = message->easy_handle;
      running_.at(handle)->finish(message->data.result);
      curl_multi_remove_handle(multi_, handle);
      running_.erase(handle);
      --underWay_;
    }
  }

  CURLM* const multi_ = curl_multi_init();
  std::mutex mutex_;
  std::vector<std::unique_ptr<Transfer>> arrivals_;
  std::map<CURL*, std::unique_ptr<Transfer>> running_;
  std::atomic<int> underWay_ = 0;
  std::atomic<bool> stopping_ = false;
  std::thread thread_{[this] { run(); }};
};

HttpClient::HttpClient() { curl_global_init(CURL_GLOBAL_DEFAULT); }

HttpClient::~HttpClient() {
  worker_.reset();
  curl_global_cleanup();
}

HttpClient& HttpClient::instance() {
  static HttpClient client;
  return client;
}

bool HttpClient::idle() const { return !worker_ || worker_->idle(); }

void HttpClient::send(const HttpRequest& request, Handler handler) {
  if (!worker_) worker_ = std::make_unique<Worker>();
  ++pending_;
  Handler counted = [this, handler = std::move(handler)](const HttpResponse& response) {
    --pending_;
    handler(response);
  };
  worker_->add(
      std::make_unique<Transfer>(request, connectTimeout_, readTimeout_, std::move(counted)));
}

}  // namespace engine
