/*
 * Takes a visit from login to a selected character. Login ties an account to the visit,
 * CreateCharacter gives the account its one character, and SelectCharacter makes that character
 * the visit's player; each refuses when the step before it is missing or its own step is already
 * done. The first two end in PushCharacters, which shows the client what it may select.
 */
#include "hall/services/sign_in_requests.h"

#include "hall/hall.h"
#include "hall/signing.h"

namespace hall {
namespace {

/// Accounts of the other platforms come from a registration.
constexpr std::string_view kOwnPlatform = "my";
constexpr size_t kShortestAccount = 6;

void PushCharacters(Hall& hall, const Visit& visit) {
  if (Player* character = visit.account->character.get()) {
    character->Withhold(hall.rig().withheldSkills, hall.rig().withholdAllSkills);
    // Until it is selected, the client takes any element it knows for the character.
    character->SetLink(&visit.link);
    character->PushTo(*character);
    // The link was lent for the push alone, unless the visit has already selected this character.
    // An account without a character skips all this, and the client just hears that the pushing is
    // over.
    if (visit.player != character) character->SetLink(nullptr);
  }
  visit.Send(Command::CharactersPushed);
}

bool Login(Hall& hall, Visit& visit, Reader& body) {
  // The three lengths come first and the three texts follow in the same order.
  const int32_t platformLength = body.Int32();
  const int32_t nameLength = body.Int32();
  const int32_t digestLength = body.Int32();
  const std::string platform = body.Text(platformLength);
  const std::string name = body.Text(nameLength);
  const std::string digest = body.Text(digestLength);
  if (!body.finished() || !IsPasswordDigest(digest) || visit.account) return false;

  Account* account = hall.accounts().Find(name);
  // An unknown name that is too short, or that comes from another platform, opens no account and
  // ends in the same refusal as a wrong password.
  if (!account && platform == kOwnPlatform && name.size() >= kShortestAccount) {
    account = &hall.accounts().Open(name, digest);
  }
  if (!account || account->passwordDigest != digest) {
    visit.Send(Command::CloseClient);
    visit.ShowMessage(BoxKind::Ok, "账号或密码错误，请重新输入");
    hall.game().Drop(visit);
    return false;
  }
  // The earlier session is logged out while this visit is not yet tied to the account.
  hall.game().ForceLogout(*account, "您的账号已在别处登录");
  visit.account = account;
  PushCharacters(hall, visit);
  return true;
}

bool CreateCharacter(Hall& hall, Visit& visit, Reader& body) {
  const int32_t nameLength = body.Int32();
  Profile profile;
  profile.sex = body.Int32();
  profile.icon = body.Int32();
  // The name's length leads the packet, but its text comes after the sex and the icon.
  profile.name = body.Text(nameLength);
  if (!body.finished() || !visit.account || visit.account->character) return false;

  if (const std::string objection = hall.accounts().ObjectionTo(profile); !objection.empty()) {
    visit.ShowMessage(BoxKind::Ok, objection);
    return false;
  }
  hall.accounts().CreateCharacter(*visit.account, profile);
  PushCharacters(hall, visit);
  return true;
}

bool SelectCharacter(Hall& hall, Visit& visit, Reader& body) {
  const int32_t id = body.Int32();
  Player* character = visit.account ? visit.account->character.get() : nullptr;
  // The id must be that of the account's own character, and a visit can select only once.
  if (!body.finished() || !character || character->id() != id || visit.player) return false;

  visit.player = character;
  character->SetLink(&visit.link);
  // In selecting it, the client has lost some of its properties.
  character->PushTo(*character);

  // Stays 0 for a character without a table; otherwise the client is told the listing's id, not
  // the room's.
  int32_t seatedInGame = 0;
  if (Table* table = hall.rooms().TableOf(*character)) {
    // The seat is kept afresh, so that it is still there when the client asks for it.
    table->LoseSight(*character);
    seatedInGame = hall.rooms().ListingOfRoom(table->roomId())->id;
  }
  visit.Send(Command::CharacterLoaded, Writer().Int32(seatedInGame).Int32(0));
  // visit.player is set by now, so this second push leaves the character's link in place.
  if (hall.rig().MannersFor(hall.options().seed).secondCharacterAnswer) {
    AnswerCharacterAgain(hall, visit);
  }
  return true;
}

}  // namespace

bool AnswerCharacterAgain(Hall& hall, const Visit& visit) {
  if (!visit.account) return false;
  PushCharacters(hall, visit);
  return true;
}

void ServeSignIn(Hall& hall) {
  GameService& game = hall.game();
  // std::ref keeps bind_front from copying the hall, so the hall must outlive these handlers.
  game.OnEarlyCommand(Command::Login, std::bind_front(Login, std::ref(hall)));
  game.OnEarlyCommand(Command::CreateCharacter, std::bind_front(CreateCharacter, std::ref(hall)));
  game.OnEarlyCommand(Command::SelectCharacter, std::bind_front(SelectCharacter, std::ref(hall)));
}

}  // namespace hall
