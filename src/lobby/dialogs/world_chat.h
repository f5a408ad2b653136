/// Speaking to everybody in the hall; the line comes back as a banner. UI thread only.
#pragma once

#include <string_view>

#include "ui/running_scene.h"

/// An empty text is not sent. One that no banner would take is cut, between two characters.
void SendWorldChat(std::string_view text);

class CSceneWorldChat : public Creatable<CSceneWorldChat, engine::Layer> {
 public:
  static void Show() { ShowOnScene(create(), ZOrder::WorldChatInput); }

  bool init() override;

 private:
  void OnSend();
};
