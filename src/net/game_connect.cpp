// The game connection's requests, and its life from the connect to the loaded character.

#include "net/game_connect.h"

#include "core/config.h"
#include "core/language.h"
#include "core/main_event_post.h"
#include "core/md5.h"
#include "elements/element_kinds.h"
#include "elements/element_manage.h"
#include "elements/lookups.h"
#include "engine/io/clock.h"
#include "engine/io/user_defaults.h"
#include "net/message_service.h"
#include "net/upcalls.h"

namespace {

constexpr int64_t kTempConnectMicroseconds = 30 * engine::Clock::kMicrosecondsPerSecond;
constexpr auto kSilenceMicroseconds =
    static_cast<int64_t>(kSilenceSeconds * engine::Clock::kMicrosecondsPerSecond);

std::string ConfigText(std::string_view key) { return CConfig::GetValue(key).asString(); }

uint32_t LengthOf(std::string_view text) { return static_cast<uint32_t>(text.size()); }

void RememberLogin() {
  const bool savePassword = CConfig::GetValue("save_password").asBool();
  engine::user_defaults::set("account", ConfigText("account"));
  engine::user_defaults::set("save_password", savePassword);
  engine::user_defaults::setSecret("password", savePassword ? ConfigText("password") : "");
}

/// Leaves the registry with nothing but the character that was pushed, as the local player.
Ref<CElement> MakeLocalPlayer() {
  const Ref<CElementManage> registry = CElementManage::CreateInstance();
  // The character that the hall has pushed; any element if it pushed no player.
  Ref<CElement> character =
      registry->Find([](CElement& element) { return element.GetType() == ElementType::Player; });
  if (!character) character = registry->GetFirst();
  registry->Clear();
  const Ref<IMemoryStream> push = CreateMemoryStream();
  if (!character || !push) return nullptr;
  character->Serialization(*push, _SERIALIZATION_TYPE::Everything);
  return registry->PushElement(
      *push, [](ElementType) -> Ref<CElement> { return CMyPlayerElement::CreateInstance(); });
}

void StartPushMessages(int32_t characterId) {
  const Ref<CMessageService> service = CMessageService::CreateInstance();
  service->SetMessageNotify(Query<IMessageNotify>(GetMainEventHub()));
  // Without a port the world chat stays away, as it does when its server cannot be reached.
  const std::optional<uint16_t> port = CConfig::GetPort("message_port");
  if (!port) return service->Unregister();
  service->Register(std::to_string(characterId), ConfigText("message_ip"), *port);
  service->JoinChannel(kWorldChatChannel);
}

}  // namespace

void CGameConnect::Login(std::string_view platform, std::string_view account,
                         std::string_view password) {
  const std::string digest = PasswordDigest(password);
  ++unansweredCharacters_;
  Send(Command::Login, LengthOf(platform), LengthOf(account), LengthOf(digest), platform, account,
       digest);
}

void CGameConnect::CreateCharacter(std::string_view name, int32_t sex, int32_t icon) {
  ++unansweredCharacters_;
  AwaitAnswer();
  Send(Command::CreateCharacter, LengthOf(name), sex, icon, name);
}

void CGameConnect::RefreshGameList() {
  AwaitAnswer();
  Send(Command::RefreshGameList);
}

void CGameConnect::EnterGame(int32_t gameId) {
  g_upcalls.showWait(LanguageText("get_data"), "enter_game", kRequestWaitSeconds);
  // Whichever table the hall seats the player at, rather than one that he is leaving.
  CElementManage::CreateInstance()->AskedToEnter(0);
  AwaitAnswer();
  Send(Command::EnterGame, gameId);
}

void CGameConnect::QuitGame() {
  AwaitAnswer();
  Send(Command::QuitGame);
}

void CGameConnect::AwaitAnswer() {
  const ScopedLock lock(askedLock_);
  const uint64_t timesHeard = GetTimesHeard();
  if (!asked_ || asked_->timesHeard != timesHeard) {
    asked_ = Asked{timesHeard, engine::Clock::microseconds()};
  }
}

bool CGameConnect::IsLost() const {
  std::optional<int64_t> since;
  {
    const ScopedLock lock(askedLock_);
    if (asked_ && asked_->timesHeard == GetTimesHeard()) since = asked_->at;
  }
  if (!since && IsPlayingAHand()) since = GetHeardAt();
  return since && engine::Clock::microseconds() - *since >= kSilenceMicroseconds;
}

void CGameConnect::SetTempConnect(bool keep) {
  keepUntil_ = keep ? engine::Clock::wallMicroseconds() + kTempConnectMicroseconds : 0;
}

bool CGameConnect::GetTempConnect() const {
  return engine::Clock::wallMicroseconds() <= keepUntil_;
}

void CGameConnect::OnConnect(IChannelItem* item) {
  CTcpClient::OnConnect(item);
  // The UI thread may not have heard of the last connection's end yet.
  CElementManage::CreateInstance()->Clear();
  // What the last connection asked will not be answered.
  unansweredCharacters_ = 0;
  {
    const ScopedLock lock(askedLock_);
    asked_.reset();
  }
  AwaitAnswer();
  Login(ConfigText("platform"), ConfigText("account"), ConfigText("password"));
}

// Both are posted once the state is idle, so that whoever reacts finds the connection so.
void CGameConnect::OnEnded(bool asked) {
  PostMainEvent(MainEvent::Disconnect, asked ? ConnectionEnd::Asked : ConnectionEnd::Lost);
}

void CGameConnect::OnConnectFailed() { PostMainEvent(MainEvent::ConnectFailed); }

void CGameConnect::OnPushCharacterFinish(IMemoryStream& /*body*/) {
  // A second answer on the same connection chooses nobody: the local player stays who it is.
  int unanswered = unansweredCharacters_.load();
  do {
    if (unanswered <= 0) return;
  } while (!unansweredCharacters_.compare_exchange_weak(unanswered, unanswered - 1));
  RememberLogin();
  if (CElementManage::CreateInstance()->Size() == 0) {
    PostMainEvent(MainEvent::CreateCharacter);
  } else {
    SelectCharacter();
  }
}

void CGameConnect::SelectCharacter() {
  const Ref<CElement> self = MakeLocalPlayer();
  if (!self) return;
  CConfig::SetValue("character_id", self->GetID());
  StartPushMessages(self->GetID());
  AwaitAnswer();
  Send(Command::SelectCharacter, self->GetID());
}

void CGameConnect::OnLoadCharacterFinish(IMemoryStream& body) {
  struct Loaded {
    int32_t gameId;
    int32_t unused;
  };
  const std::optional<Loaded> loaded = Read<Loaded>(body);
  if (!loaded) return;
  SetReconnect(true);
  CConfig::SetValue("game_id", loaded->gameId);
  if (loaded->gameId < 1) {
    PostMainEvent(MainEvent::EnterLobby);
    return;
  }
  RefreshGameList();
  PostMainEvent(MainEvent::EnterGame, loaded->gameId);
}
