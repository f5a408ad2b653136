/*
 * Carries chat out from the table's widgets and back onto them. The buttons, faces and phrases
 * bound on entry end in the Send methods, which use the chat skill with a kind and its payload.
 * Incoming chat events reach a sink that reads the player and the kind, then hands the rest of the
 * stream to the receiver for that kind. The sink is open only between onEnter() and onExit(), and
 * widgets must be there on entry to be bound.
 */
#include "ui/table/scene_chat.h"

#include "elements/lookups.h"
#include "engine/actions/actions.h"
#include "engine/io/property_list.h"
#include "engine/layout/skeleton.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/page_view.h"
#include "engine/widgets/text.h"
#include "ui/screen_kit.h"

namespace act = engine::act;
using engine::ListView;
using engine::Node;
using engine::Text;
using engine::Widget;

namespace {

enum class ChatKind : int32_t { Message = 0, Expression = 1, Item = 2 };

// The start of a chat event. Reading it leaves the stream at the payload, whose form depends on
// the kind.
struct ChatHead {
  int32_t playerId;
  ChatKind kind;
};

constexpr size_t kMaxLineBytes = 1024;
constexpr int kRecordLines = 5;
constexpr float kRecordFontSize = 20;
constexpr float kPhraseFontSize = 25;
constexpr float kPhrasePadding = 14;

constexpr int kExpressionTag = 110;
constexpr int kExpressionZOrder = 99;
constexpr float kExpressionLingerSeconds = 0.1f;

class CEventChat : public SinkOf<CSceneChat> {
 public:
  void OnEvent(MainEvent id, IMemoryStream& data) override {
    if (id != MainEvent::TableChat) return;
    const std::optional<ChatHead> head = Read<ChatHead>(data);
    if (!head) return;
    switch (head->kind) {
      case ChatKind::Message:
        return screen().OnReceiveChatMsg(head->playerId, data);
      case ChatKind::Expression:
        return screen().OnReceiveChatExpression(head->playerId, data);
      case ChatKind::Item:
        return screen().OnReceiveChatItem(head->playerId, data);
    }
  }
};

/// Appends a line that is as wide as the list and as high as its wrapped text needs.
Text* AddLine(ListView& list, std::string_view text, float fontSize, float padding) {
  auto* line = engine::create<Text>(text, fontSize, "font/simhei.ttf");
  const float width = list.contentSize().width;
  // The width has to be set first, because the text is measured as wrapped to it.
  line->setContentSize({width, 0});
  line->setContentSize({width, line->measure(text).height + padding});
  line->setAlignment(engine::HAlign::Left, engine::VAlign::Centre);
  list.addItem(line);
  return line;
}

void PlayExpression(Node& head, int32_t expression) {
  const std::string name = Numbered("Expression_", expression);
  if (!engine::Skeleton::addFile("publish/image/chat/Expression/" + name + ".ExportJson")) return;
  auto* face = engine::create<engine::Skeleton>(name);
  if (!face) return;
  // The old face goes only once the new one exists, so an expression that cannot be loaded leaves
  // a running one alone.
  head.removeChildByTag(kExpressionTag);
  face->setPosition(head.contentSize().centre());
  // Once the animation is over, the face stays another 0.1 seconds and then removes itself.
  face->setCompleteHandler([face] {
    face->runAction(act::sequence({act::delay(kExpressionLingerSeconds), act::removeSelf()}));
  });
  head.addChild(face, kExpressionZOrder, kExpressionTag);
  face->playIndex(0);
}

}  // namespace

void CSceneChat::onEnter() {
  chatSink_.Open<CEventChat>(*this);
  Layer::onEnter();
  SetMsgChatUnVisibility();
  OnTap(FindOptional<Widget>(this, "Button_Chat"), Click::Silent, [this] { ShowChat(); });
  BindChatPanel(ChatPanel());
}

void CSceneChat::onExit() {
  chatSink_.Close();
  Layer::onExit();
}

void CSceneChat::SendMsg(std::string_view text) {
  UseSelfSkill(Skill::Chat, ChatKind::Message, text);
  HideChat();
}

void CSceneChat::SendExpression(int32_t expression) {
  UseSelfSkill(Skill::Chat, ChatKind::Expression, expression);
  HideChat();
}

void CSceneChat::SendItem(int32_t first, int32_t second) {
  UseSelfSkill(Skill::Chat, ChatKind::Item, first, second);
  uicommon::PlayAction(ChatPanel(), "HideChat");
}

void CSceneChat::OnReceiveChatMsg(int playerId, IMemoryStream& data) {
  // The name comes from the player's element and not from the message, so a line from an unknown
  // player is dropped.
  if (const auto speaker = CElementManage::GetElement(playerId)) {
    AddChatMsg(speaker->GetName(), ReadRestAsText(data));
  }
}

void CSceneChat::OnReceiveChatExpression(int playerId, IMemoryStream& data) {
  const std::optional<int32_t> expression = Read<int32_t>(data);
  if (!expression) return;
  const auto player = Query<CPlayerElement>(CElementManage::GetElement(playerId));
  // A negative position is no seat, so there is no head to draw over.
  if (!player || player->GetPos() < 0) return;
  Node* head = FindOptional(FindUserPanel(player->GetPos()), "Image_Head");
  if (head) PlayExpression(*head, *expression);
}

void CSceneChat::AddChatMsg(std::string_view name, std::string_view text) {
  Node* panel = ChatPanel();
  if (!panel) return;
  const std::string line =
      Format("%s %s:%s", name, LanguageText("say"), text).substr(0, kMaxLineBytes);
  if (auto* record = Find<ListView>(this, "ListView_Record")) {
    AddLine(*record, line, kRecordFontSize, 0);
    // The sixth line pushes out the oldest, which keeps five.
    if (record->itemCount() > kRecordLines) record->removeItem(0);
    record->refresh();
    // Read after the refresh, so that the range takes in the new line.
    record->jumpTo(record->scrollRange());
  }
  SetText(panel, "Label_Message", line);
  uicommon::PlayAction(panel, "HideTip");
}

void CSceneChat::SetMsgChatUnVisibility() {
  // Asks for the panel first, since a table without chat has no record list either.
  if (ChatPanel()) SetVisible(this, "ListView_Record", false);
}

void CSceneChat::ChatInit(std::string_view file) {
  auto* phrases = Find<ListView>(ChatPanel(), "PageView_Dialog/ListView_Talk");
  if (!phrases) return;
  for (const auto& [key, phrase] : engine::loadPropertyList(file)) {
    // Each line is bound as it is added, so phrases also work when the file is read after
    // onEnter(). The keys are not used, and a second call appends to the list.
    BindPhrase(AddLine(*phrases, phrase.asString(), kPhraseFontSize, kPhrasePadding));
  }
}

// Looked up anew each time, as the panel can change its parent: CSceneGame::Raise() moves it
// directly under this layer, where it is still found.
Node* CSceneChat::ChatPanel() { return FindOptional(this, "Panel_Chat"); }

void CSceneChat::BindChatPanel(Node* panel) {
  OnTap(panel, "Button_Close", Click::Silent, [this] { HideChat(); });
  OnTap(panel, "Button_Send", Click::Silent, [this] { SendTypedMsg(); });
  for (Widget* tab : uicommon::ChildrenOf<Widget>(Find(panel, "Panel_Button"))) {
    OnTap(tab, Click::Silent, [this](Widget& tapped) { ShowPage(tapped); });
  }
  if (auto* faces = Find<engine::ScrollView>(panel, "Panel_Expression/ScrollView_Expression")) {
    for (Widget* face : uicommon::ChildrenOf<Widget>(faces->innerContainer())) {
      // The face's tag is the number of its expression: tag 3 sends 3, and receivers play
      // "Expression_3".
      OnTap(face, Click::Silent, [this](Widget& tapped) { SendExpression(tapped.tag()); });
    }
  }
  if (auto* phrases = Find<ListView>(panel, "Panel_Talk/ListView_Talk")) {
    for (Node* line : phrases->items()) BindPhrase(line);
  }
}

void CSceneChat::BindPhrase(Node* line) {
  auto* phrase = dynamic_cast<Text*>(line);
  // The text is read at the tap, so a line sends what it shows then.
  OnTap(phrase, Click::Silent, [this, phrase] { SendMsg(phrase->text()); });
}

void CSceneChat::ShowChat() {
  uicommon::PlayAction(ChatPanel(), "ShowChat");
  SetVisible(this, "ListView_Record", true);
}

void CSceneChat::HideChat() {
  uicommon::PlayAction(ChatPanel(), "HideChat");
  SetMsgChatUnVisibility();
}

void CSceneChat::ShowPage(Widget& tab) {
  uicommon::SelectInGroup(&tab);
  auto* pages = Find<engine::PageView>(ChatPanel(), "PageView_Dialog");
  // A tab's tag is the index of its page, so the layout must number the tabs to match.
  if (pages) pages->scrollToPage(tab.tag());
}

void CSceneChat::SendTypedMsg() {
  const std::string text = GetText(ChatPanel(), "TextField_Text");
  // Nothing typed sends nothing and leaves the panel open.
  if (text.empty()) return;
  SendMsg(text);
  SetText(ChatPanel(), "TextField_Text", "");
}
