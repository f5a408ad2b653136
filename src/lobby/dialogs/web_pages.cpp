#include "lobby/dialogs/web_pages.h"

#include "core/config.h"
#include "core/format.h"
#include "elements/lookups.h"
#include "engine/scene/director.h"
#include "lobby/account/dialog_parts.h"
#include "platform/host.h"
#include "platform/web/web_address.h"
#include "platform/web/web_sites.h"
#include "platform/web_view.h"
#include "ui/by_name.h"

namespace {

/// A point of the node in pixels of the frame, y counted down from the top.
engine::Vec2 InFrame(const engine::Node& node, engine::Vec2 local) {
  const engine::Director& view = engine::director();
  const engine::Vec2 pixel = node.toWorld(local) * view.viewScale() + view.viewport().origin;
  return {pixel.x, view.frameSize().height - pixel.y};
}

/// The pattern's placeholders take the account, the password and the account's key.
std::string WithLogin(std::string_view pattern) {
  const std::string account = CConfig::GetValue("account").asString();
  return FillAddress(pattern,
                     {account, CConfig::GetValue("password").asString(), RequestKey(account)});
}

std::optional<std::string> ConfiguredPage(const char* key) {
  const std::string pattern = CConfig::GetValue(key).asString();
  if (pattern.empty()) return std::nullopt;
  return WithLogin(pattern);
}

}  // namespace

void ShowInWebPanel(engine::Node& dialog, const std::string& address) {
  const engine::Node* panel = Find(&dialog, "Panel_Web");
  if (!panel) return;
  const engine::Vec2 topLeft = InFrame(*panel, {0, panel->contentSize().height});
  const engine::Vec2 bottomRight = InFrame(*panel, {panel->contentSize().width, 0});
  CWebView::Open(address, {static_cast<int>(topLeft.x), static_cast<int>(topLeft.y),
                           static_cast<int>(bottomRight.x), static_cast<int>(bottomRight.y)});
}

bool CWebPage::init() {
  BuildDialog(*this, layout_);
  return true;
}

void CWebPage::onEnter() {
  Layer::onEnter();
  const auto self = Self();
  if (const auto address = self ? Address(self->GetID()) : std::nullopt) {
    ShowInWebPanel(*this, *address);
  }
}

void CWebPage::onExit() {
  CWebView::Close();
  Layer::onExit();
}

std::optional<std::string> CScenePrizeShop::Address(int32_t characterId) const {
  return ServerAddress(Format("/prize_shop/index.aspx?uid=%d", characterId));
}

std::optional<std::string> CSceneShop::Address(int32_t /*characterId*/) const {
  return Sites().partnerShop + WithLogin("/LoginMobile.aspx?MemberName=%s&MemberPwd=%s");
}

std::optional<std::string> CSceneMemberWeb::Address(int32_t /*characterId*/) const {
  return ConfiguredPage("member_web");
}

std::optional<std::string> CSceneWeb::Address(int32_t /*characterId*/) const {
  return ConfiguredPage("other_web");
}
