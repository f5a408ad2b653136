#pragma once

#include <string>

#include "app/scene_script.h"
#include "app/scoped_sink.h"
#include "ui/running_scene.h"

/// The first scene, and the one that every return to the start shows. It fetches the configuration
/// and fills in the remembered login. It binds no button: the scripts of its layout call the four
/// operations, each of which answers wrong input with a tip and nothing else.
class CSceneLogin : public Creatable<CSceneLogin, CSceneScript> {
 public:
  static engine::Scene* CreateScene() { return CreateSceneOf<CSceneLogin>(); }

  /// `save` is a number; any but 0 has the password remembered.
  void Login(const std::string& account, const std::string& password, const std::string& save);
  void Register(const std::string& phone, const std::string& password, const std::string& code);
  void Reset(const std::string& phone, const std::string& password, const std::string& code);
  /// Has an SMS code sent; no other can be asked for during the next minute.
  void GetCode(const std::string& phone);

  bool init() override;
  void onEnter() override;
  void onExit() override;

 private:
  void FillRememberedLogin();
  void GetCodeCountDown();
  void ShowCodeButtons();

  ScopedSink sink_;
  int secondsLeft_ = 0;
};
