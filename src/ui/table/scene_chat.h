#pragma once

#include <string_view>

#include "app/scoped_sink.h"
#include "engine/scene/scene.h"

/// The chat of a table: quick phrases, free text, expressions over a player's head, and a record of
/// the last lines. It drives the widgets of assets/layouts/table/chat.xml, which a table adds
/// before it enters; a table without them has no chat. UI thread only.
class CSceneChat : public engine::Layer {
 public:
  void onEnter() override;
  void onExit() override;

  /// The panel of a server seat, which holds its "Image_Head"; null for none.
  virtual engine::Widget* FindUserPanel(int seat) = 0;

  /// Each sends as the local player and closes the panel.
  void SendMsg(std::string_view text);
  void SendExpression(int32_t expression);
  void SendItem(int32_t first, int32_t second);

  /// What a player has sent, after its kind.
  virtual void OnReceiveChatMsg(int playerId, IMemoryStream& data);
  virtual void OnReceiveChatExpression(int playerId, IMemoryStream& data);
  virtual void OnReceiveChatItem(int /*playerId*/, IMemoryStream& /*data*/) {}

  /// Adds a line to the record, and shows it for a moment.
  void AddChatMsg(std::string_view name, std::string_view text);
  void SetMsgChatUnVisibility();
  /// Takes the quick phrases from the values of a property list.
  void ChatInit(std::string_view file);

 private:
  engine::Node* ChatPanel();
  void BindChatPanel(engine::Node* panel);
  void BindPhrase(engine::Node* line);

  void ShowChat();
  void HideChat();
  void ShowPage(engine::Widget& tab);
  void SendTypedMsg();

  ScopedSink chatSink_;
};
