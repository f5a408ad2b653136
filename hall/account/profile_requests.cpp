/*
 * Lets players change their name, sex, password and head photo, and lists their payments and
 * recent hands on the web. Game requests read their whole body before they change anything, and
 * return false when they refuse. A new head takes two steps: UploadHead stores the photo over the
 * web and notes its name in the dossier, then ConfirmHead, called from the game connection, makes
 * that name the player's head. Both logs pass through one function that turns transactions into
 * rows.
 */
#include <map>

#include "hall/account/account_services.h"
#include "hall/account/member_routes.h"
#include "hall/hall.h"
#include "hall/signing.h"

namespace hall {
namespace {

constexpr int kIcons = 12;
constexpr size_t kShortestPassword = 6;
constexpr size_t kPhotoNameLength = 16;
constexpr size_t kLongestLog = 100;
constexpr char kHeadFolder[] = "/head/";

bool ChangeSex(Visit& visit, Reader& body) {
  // Any number but 0 is stored as 1.
  const int32_t sex = body.Int32();
  if (body.finished()) visit.player->Set(Property::Sex, sex != 0);
  return body.finished();
}

bool ChangeName(Hall& hall, Visit& visit, Reader& body) {
  Profile profile;
  profile.icon = body.Int32();
  profile.sex = body.Int32();
  profile.name = body.Text(body.Int32());
  Player& player = *visit.player;
  // An empty objection means consent. The profile is judged whole before the first property
  // changes, so a refusal leaves icon, sex and name as they were.
  const std::string objection =
      body.finished() ? hall.accounts().ObjectionTo(profile, &player) : "资料有误，请重试";
  if (!objection.empty()) {
    visit.ShowMessage(BoxKind::Ok, objection);
    return false;
  }
  player.Change(Property::Icon, profile.icon);
  player.Change(Property::Sex, profile.sex);
  // Sent even when it stays the same, since the client waits for it.
  player.SetText(Property::Name, profile.name);
  visit.ShowMessage(BoxKind::Tip, "资料修改成功");
  return true;
}

bool ChangePassword(Visit& visit, Reader& body) {
  // All three lengths come before the first text, so they must be read in this order and kept
  // until the texts follow.
  const int32_t nameLength = body.Int32();
  const int32_t oldLength = body.Int32();
  const int32_t newLength = body.Int32();
  const std::string name = body.Text(nameLength);
  const std::string old = body.Text(oldLength);
  const std::string wanted = body.Text(newLength);
  Account& account = *visit.account;
  // The finished check stands first because a short body yields empty texts. The new password must
  // have 6 to 127 bytes; the limits count bytes, not characters. One message covers all these
  // refusals.
  if (!body.finished() || name != account.name || !account.HasPassword(PasswordDigest(old)) ||
      wanted.size() < kShortestPassword || wanted.size() > kLongestList) {
    visit.ShowMessage(BoxKind::Ok, "密码修改失败，请检查后重试");
    return false;
  }
  account.SetPassword(PasswordDigest(wanted));
  visit.player->EmitTo(*visit.player, Cast::PasswordChanged, Writer().Text(wanted));
  visit.ShowMessage(BoxKind::Tip, "密码修改成功");
  return true;
}

constexpr char kJpegStart[] = "\xFF\xD8";
constexpr char kJpegEnding[] = ".jpg";

void ServeHeadPhoto(Hall& hall, const std::string& name, const std::string& photo) {
  const bool jpeg = name.ends_with(kJpegEnding);
  // The route holds its own copy of the photo and does not depend on the entry in headPhotos. The
  // type is told from the name's ending, which UploadHead chose by the first bytes.
  hall.web().Route(kHeadFolder + name, [photo, jpeg](const WebRequest&) {
    return WebAnswer{.body = photo, .contentType = jpeg ? "image/jpeg" : "image/png"};
  });
}

/// The upload is not signed, so it changes nothing until the character's own client confirms it.
WebAnswer UploadHead(Hall& hall, const WebRequest& request) {
  const Player* character = hall.accounts().FindCharacter(NumberIn(request["uid"]));
  const std::string photo = request["head"];
  const bool jpeg = photo.starts_with(kJpegStart);
  if (!character || !(jpeg || photo.starts_with("\x89PNG"))) return Failure("这不是一张图片");
  // Clients keep pictures by their names, so another photo needs another name.
  const std::string name =
      RequestKey(photo).substr(0, kPhotoNameLength) + (jpeg ? kJpegEnding : ".png");
  // The name is derived from the photo's bytes, so uploading the same photo again finds its entry
  // already there, and emplace leaves it alone.
  hall.members().headPhotos().emplace(name, photo);
  ServeHeadPhoto(hall, name, photo);
  // A second upload before the confirmation replaces this name, so the latest photo is the one
  // confirmed.
  hall.members().DossierOf(*character).uploadedHead = name;
  return Success();
}

bool ConfirmHead(Hall& hall, Visit& visit, Reader&) {
  // The name is not cleared after use, so a repeated confirmation sets the same head again. It
  // fails only while no upload has been noted.
  const std::string& name = hall.members().DossierOf(*visit.player).uploadedHead;
  if (!name.empty()) visit.player->SetText(Property::Head, name);
  return !name.empty();
}

std::string NameOf(Sign sign) {
  static const std::map<Sign, const char*> kNames = {
      {Sign::ZhaJinHua, "炸金花"},       {Sign::Baccarat, "百家乐"},
      {Sign::LandLord, "斗地主"},        {Sign::PaiJiuHundred, "百人牌九"},
      {Sign::NiuNiuHundred, "百人牛牛"}, {Sign::WildLandLord, "癞子斗地主"},
      {Sign::MaJiangForTwo, "二人麻将"}, {Sign::Texas, "德州扑克"},
      {Sign::NiuNiu, "欢乐牛牛"},        {Sign::MaJiang, "四人麻将"},
      {Sign::FishForTwo, "双人捕鱼"},    {Sign::NiuNiuForTwo, "二人牛牛"},
      {Sign::FiveCard, "梭哈"},          {Sign::Fish, "欢乐捕鱼"}};
  const auto found = kNames.find(sign);
  // A sign without an entry gets a general word for a card game, so a new game still shows up in
  // the log.
  return found == kNames.end() ? "牌局" : found->second;
}

/// The newest first.
WebAnswer Log(const Hall& hall, const std::vector<Transaction>& entries) {
  std::vector<Json> rows;
  // Entries must run from old to new. Walking backwards makes the limit drop the oldest: of 130
  // entries, the last 100 are shown.
  for (auto entry = entries.rbegin(); entry != entries.rend() && rows.size() < kLongestLog;
       ++entry) {
    rows.push_back(Json::Object({{"update_time", TimeText(hall, entry->time)},
                                 {"content", entry->content},
                                 {"change_gold", entry->change}}));
  }
  return Data(rows);
}

WebAnswer PayLog(Hall& hall, Player& character, const WebRequest&) {
  // Opening a dossier logs the starting gold, so even a character without payments gets a row.
  return Log(hall, hall.members().DossierOf(character).transactions);
}

WebAnswer DayGameLog(Hall& hall, Player& character, const WebRequest&) {
  std::vector<Transaction> games;
  for (const HandResult& result : character.results()) {
    // The window is the last 24 hours, not the calendar day. At hour 30 of the hall's clock, a
    // hand from hour 6 is still listed and one from hour 5 is not.
    if (hall.timers().now() - result.time > 24h) continue;
    games.push_back({result.time, NameOf(result.sign), result.change});
  }
  return games.empty() ? NoData("今天还没有对局记录") : Log(hall, games);
}

}  // namespace

void ServeProfile(Hall& hall) {
  GameService& game = hall.game();
  game.OnSkill(Skill::ChangeSex, ChangeSex);
  game.OnSkill(Skill::ChangeName, std::bind_front(ChangeName, std::ref(hall)));
  game.OnSkill(Skill::ChangePassword, ChangePassword);
  game.OnSkill(Skill::HeadChanged, std::bind_front(ConfirmHead, std::ref(hall)));

  hall.web().Route("/api/user/UpLoadHead.aspx", std::bind_front(UploadHead, std::ref(hall)));
  // This covers the photos known at this moment, so stored ones must be loaded before. Later ones
  // get their route from UploadHead.
  for (const auto& [name, photo] : hall.members().headPhotos()) ServeHeadPhoto(hall, name, photo);
  // Portraits share the folder of the uploaded photos, so a name from HeadOf works under it
  // whichever kind it is. The icons run from 0 to 11.
  for (int icon = 0; icon < kIcons; ++icon) {
    ServePicture(hall, kHeadFolder + PortraitName(icon), "theme/" + PortraitName(icon));
  }
  MemberRoute(hall, "/api/game/getpaylog.aspx", {"id"}, PayLog);
  MemberRoute(hall, "/api/game/getdaygamelog.aspx", {"id"}, DayGameLog);
}

}  // namespace hall
