// What the login scene fetches as it opens: the configuration list, then the notice.

#include "build_settings.h"
#include "core/config.h"
#include "core/language.h"
#include "core/main_event_post.h"
#include "engine/io/files.h"
#include "engine/io/property_list.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "platform/api_inteface.h"
#include "platform/web/busy_request.h"
#include "platform/web/http_manage.h"
#include "platform/web/web_address.h"
#include "ui/screen_kit.h"

namespace {

constexpr char kDefaultConfigPort[] = ":8012";

std::string& ConfigServer() {
  // Set on first use from the build's setting. The reference returned lets SetConfigServer replace
  // it, which affects only later calls of DownConfig.
  static std::string server = build_settings::kConfigServer;
  return server;
}

}  // namespace

void CHttpManage::SetConfigServer(const std::string& server) { ConfigServer() = server; }

void CHttpManage::DownConfig() {
  std::string server = ConfigServer();
  // "HOST" becomes "HOST:8012", while "HOST:9000" keeps its own port.
  if (server.find(':') == std::string::npos) server += kDefaultConfigPort;
  BusyRequest("update_config", "update_config", BusyRequest::Overlay::StaysUntilAnswered)
      .Send({"http://" + server + "/API/config.plist"}, onDownConfig);
}

void CHttpManage::onDownConfig(const Response& response) {
  const std::string path = engine::files::writablePath() + "config.plist";
  // The body is parsed before anything is written, so an error page sent with status 200 does not
  // overwrite the stored configuration.
  if (!response.ok() || engine::parsePropertyList(response.body).empty()) {
    uicommon::MessageBox(LanguageText("error_down_config"), MessageKind::Ok, OnDownConfigRetry);
    return;
  }
  // A folder that is full or read-only is no fault of the network.
  if (!engine::files::write(path, response.body)) {
    uicommon::MessageBox(LanguageText("error_save_config"), MessageKind::Ok, OnDownConfigRetry);
    return;
  }
  // Must come before the steps below: the version, the update address and the server that
  // DownNotice asks are all read from the newly loaded values.
  CConfig::CreateInstance()->Load(path);
  // With GetNowVersion at 10011, a configured 10012 forces the update, while 10011 or less goes on
  // to the notice.
  if (CConfig::GetValue("version").asInt() > GetNowVersion()) {
    ShowVersionBox();
  } else {
    DownNotice();
  }
}

void CHttpManage::OnDownConfigRetry(IMemoryStream* /*parameter*/) {
  // The retry is posted as an event instead of calling DownConfig from within the box's callback.
  PostMainEvent(MainEvent::DownConfig);
}

void CHttpManage::ShowVersionBox() {
  uicommon::MessageBox(LanguageText("version_title"), MessageKind::Version, DownNewVersion);
}

// The update is forced, so the box comes back.
void CHttpManage::DownNewVersion(IMemoryStream* /*parameter*/) {
  ApiInteface::OpenUrl(CConfig::GetValue("url_down").asString());
  ShowVersionBox();
}

void CHttpManage::DownNotice() {
  BusyRequest("update_notice", "update_notice", BusyRequest::Overlay::TimesOut)
      .Send({ServerAddress("/API/notice.txt")}, onDownNotice);
}

void CHttpManage::onDownNotice(const Response& response) {
  // A notice that cannot be fetched is passed over without a message, as nothing later depends on
  // it.
  if (!response.ok()) return;
  // The scene may have changed by the time the answer arrives, so a missing view is no miss. Find
  // then returns null for the null root, and the one check of the label covers both.
  auto* view = FindOptional<engine::ScrollView>(RunningScene(), "ScrollView_Notice");
  auto* label = Find<engine::Text>(view, "Label_Notice");
  if (!label) return;
  // The text is measured at the label's present width. The label only grows: at a height of 300, a
  // text of 420 raises it to 420 and one of 120 leaves it at 300.
  const engine::Size needed{label->contentSize().width, label->measure(response.body).height};
  if (needed.height > label->contentSize().height) label->setContentSize(needed);
  label->setText(response.body);
  view->setInnerSize(needed);
  uicommon::PlayAction("SceneLogin.csb", "Panel_Notice", "show_notice", false);
}
