// Heads and images, fetched once into two folders under the writable path.

#include <strings.h>

#include <functional>

#include "core/config.h"
#include "core/main_event_post.h"
#include "engine/io/files.h"
#include "engine/io/http_client.h"
#include "platform/web/http_manage.h"

namespace {

std::string CompleteAddress(const std::string& url, const char* baseKey) {
  constexpr std::string_view kScheme = "http";
  const bool complete = strncasecmp(url.c_str(), kScheme.data(), kScheme.size()) == 0;
  return complete ? url : CConfig::GetValue(baseKey).asString() + url;
}

std::string CachePath(const std::string& url, const char* folder) {
  const std::string name = url.substr(url.rfind('/') + 1);
  // The dots name folders rather than files. The empty path returned here makes Fetch do nothing.
  if (name.empty() || name == "." || name == ".." || name.find('\0') != std::string::npos)
    return {};
  return engine::files::writablePath() + folder + name;
}

/// Runs `announce` once the picture lies at `path`, and never if it does not get there.
void Fetch(const std::string& url, const std::string& path, const std::function<void()>& announce) {
  if (path.empty()) return;
  // A cached picture is announced before Fetch returns, without a request.
  if (engine::files::exists(path)) return announce();
  // Path and callback are copied, since the answer comes after the caller's variables are gone.
  engine::HttpClient::instance().send(
      {url}, [path, announce](const engine::HttpResponse& response) {
        // The write comes first, so that whoever hears the announcement finds the file in place.
        if (response.ok() && engine::files::write(path, response.body)) announce();
      });
}

}  // namespace

std::string CHttpManage::CheckHeadUrl(const std::string& url) {
  return CompleteAddress(url, "url_head");
}

std::string CHttpManage::CheckImageUrl(const std::string& url) {
  return CompleteAddress(url, "url_server");
}

std::string CHttpManage::HeadUrlToPath(const std::string& url) { return CachePath(url, "head/"); }

std::string CHttpManage::ImageUrlToPath(const std::string& url) { return CachePath(url, "temp/"); }

void CHttpManage::DownHead(PictureKind kind, int32_t playerId, int32_t index,
                           const std::string& url) {
  // Completed with the base, an empty address would become the base itself, and its last part
  // could pass for a file name.
  if (url.empty()) return;
  const std::string address = CheckHeadUrl(url);
  const std::string path = HeadUrlToPath(address);
  Fetch(address, path,
        [=] { PostMainEvent(MainEvent::HeadReady, kind, playerId, index, SizedText{path}); });
}

void CHttpManage::DownImage(PictureKind kind, int32_t index, const std::string& url) {
  if (url.empty()) return;
  const std::string address = CheckImageUrl(url);
  const std::string path = ImageUrlToPath(address);
  Fetch(address, path, [=] { PostMainEvent(MainEvent::ImageReady, kind, index, SizedText{path}); });
}
