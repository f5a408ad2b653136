#include "lobby/dialogs/activities.h"

#include "core/main_event_post.h"
#include "elements/lookups.h"
#include "engine/io/http_client.h"
#include "lobby/account/dialog_parts.h"
#include "lobby/account/list_answer.h"
#include "lobby/dialogs/web_pages.h"
#include "platform/web/http_manage.h"
#include "platform/web/web_address.h"
#include "platform/web_view.h"
#include "ui/screen_kit.h"

namespace {

constexpr char kList[] = "ListView_Button";

class CEventActivities : public SinkOf<CSceneActivities> {
 public:
  void OnEvent(MainEvent id, IMemoryStream& /*data*/) override {
    if (id == MainEvent::ActivitiesLoaded) LoadFirstActivite();
  }

 private:
  void LoadFirstActivite() { screen().OnGoUrl(RowOf(screen(), kList, 0)); }
};

}  // namespace

void CSceneActivities::onDownActivities(const engine::HttpResponse& response) {
  auto* page = AskingDialog<CSceneActivities>();
  const JsonObject answer(response.body);
  if (!page || !response.ok() || answer.Int("Status") <= 0) return;

  const std::vector<JsonObject> activities = answer.Array("Result");
  FillRows(page, kList, "ActivitieButton.csb", activities,
           [page](Node& row, const JsonObject& activity, int /*index*/) {
             SetText(&row, "Text_Title", activity.String("AName"));
             SetText(&row, "Text_Data", activity.String("AURL"));
             OnTap(&row, "Button", Click::Silent, [page, &row] { page->OnGoUrl(&row); });
           });
  SetVisible(page, "Text_no_activitie", activities.empty());
  if (!activities.empty()) PostMainEvent(MainEvent::ActivitiesLoaded);
}

bool CSceneActivities::init() {
  if (!CSceneScript::init()) return false;
  BuildDialog(*this, "SceneActivities.csb");
  return true;
}

void CSceneActivities::onEnter() {
  sink_.Open<CEventActivities>(*this);
  CSceneScript::onEnter();
  CHttpManage::DownActivities();
}

void CSceneActivities::onExit() {
  sink_.Close();
  CWebView::Close();
  CSceneScript::onExit();
}

void CSceneActivities::OnGoUrl(Node* row) {
  const auto self = Self();
  if (!row || !self) return;
  const std::string id = std::to_string(self->GetID());
  const std::string query = FillAddress("?uid=%s&key=%s", {id, RequestKey(id)});
  ShowInWebPanel(*this, ServerAddress(GetText(row, "Text_Data") + query));
}
