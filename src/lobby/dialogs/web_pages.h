/// The dialogs that show a page in the host's web view, which they own while they are on screen.
/// UI thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/running_scene.h"

/// Lays the web view over the dialog's "Panel_Web"; nothing without that panel.
void ShowInWebPanel(engine::Node& dialog, const std::string& address);

/// Opens its page on entry, when there is a local player.
class CWebPage : public engine::Layer {
 public:
  bool init() override;
  void onEnter() override;
  void onExit() override;

 protected:
  explicit CWebPage(std::string_view layout) : layout_(layout) {}

  /// Nothing when the configuration offers no such page. It may carry the password: never log it.
  virtual std::optional<std::string> Address(int32_t characterId) const = 0;

 private:
  std::string_view layout_;
};

class CScenePrizeShop : public Creatable<CScenePrizeShop, CWebPage> {
 public:
  CScenePrizeShop() : Creatable("publish/PrizeShop.json") {}

 private:
  std::optional<std::string> Address(int32_t characterId) const override;
};

/// The partner's web shop.
class CSceneShop : public Creatable<CSceneShop, CWebPage> {
 public:
  CSceneShop() : Creatable("publish/Shop.json") {}

 private:
  std::optional<std::string> Address(int32_t characterId) const override;
};

/// The configuration's "member_web".
class CSceneMemberWeb : public Creatable<CSceneMemberWeb, CWebPage> {
 public:
  CSceneMemberWeb() : Creatable("publish/MemberWeb.json") {}

 private:
  std::optional<std::string> Address(int32_t characterId) const override;
};

/// The configuration's "other_web".
class CSceneWeb : public Creatable<CSceneWeb, CWebPage> {
 public:
  CSceneWeb() : Creatable("publish/Web.json") {}

 private:
  std::optional<std::string> Address(int32_t characterId) const override;
};
