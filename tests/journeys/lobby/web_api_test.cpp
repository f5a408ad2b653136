// The keys are the MD5 of the noted text and the default salt. The character's id is 10001.

#include "app/scoped_sink.h"
#include "core/config.h"
#include "engine/io/files.h"
#include "engine/scene/director.h"
#include "platform/web/http_manage.h"
#include "tests/journeys/lobby/lobby_journey.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Compares the exact addresses that the client asks for and feeds it chosen answers. The hall
// keeps a journal of web requests, which Sent empties before each action.
class WebApi : public LobbyJourney {
 protected:
  /// The paths and queries that reach the hall because of `request`.
  std::vector<std::string> Sent(const std::function<void()>& request) {
    // Requests of the sign-in or of an earlier case would otherwise be counted as well.
    Hall()->web().journal().clear();
    request();
    Step(4);
    std::vector<std::string> targets;
    // Held by name for the whole loop: a temporary in the range expression would be gone before
    // the first pass, and the journal could change while it is read.
    const hall::LockedHall hall = Hall();
    for (const hall::WebRequest& sent : hall->web().journal()) targets.push_back(sent.target);
    return targets;
  }

  // The payload is passed on with the types of the arguments, so callers pick them with care, as
  // in uint16_t{6} before a text of six bytes.
  template <typename... Values>
  std::vector<std::string> SentFor(MainEvent id, const Values&... payload) {
    return Sent([&] { PostMainEvent(id, payload...); });
  }

  void Serve(const std::string& path, const std::string& body) {
    // The body is captured by value because the route is used long after this call has returned.
    Hall()->web().Route(path,
                        [body](const hall::WebRequest&) { return hall::WebAnswer{.body = body}; });
  }
};

TEST_F(WebApi, ThePlayersRequestsHaveTheirAddressesAndKeys) {
  StartAndSignIn();
  const std::string key = "&key=12f9b16f34d7297ed96840b0617a81d2";      // 10001
  // The noted text is the character 10001, the item 7 and the number 2, one after the other.
  const std::string itemKey = "&key=217e40d9b1041624c0872eca90f28448";  // 1000172
  const int32_t item = 7;
  const int32_t two = 2;
  // With the id this makes 55 bytes, so only eight bytes of the salt fit into the 63 that are
  // hashed.
  const std::string longProduct(50, 'p');
  // The requests are made while this array is being filled, from top to bottom, and compared
  // afterwards. The phone "138&id=1234" must arrive escaped, or it would add a second id to the
  // query.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {SentFor(MainEvent::DownDayGameLog), "/api/game/getdaygamelog.aspx?id=10001" + key},
      {SentFor(MainEvent::DownItems), "/api/user/getuserProps.aspx?memberID=10001" + key},
      {SentFor(MainEvent::RecordItems), "/api/game/itemlog.aspx?id=10001" + key},
      {SentFor(MainEvent::DownPayLog), "/api/game/getpaylog.aspx?id=10001" + key},
      {SentFor(MainEvent::DownOrders), "/api/game/getpaylog.aspx?id=10001" + key},
      {SentFor(MainEvent::DownRanklist, two), "/api/game/getranklist.aspx?id=10001&mode=2" + key},
      {SentFor(MainEvent::DownFriendlist, two),
       "/api/user/getfriendlist.aspx?id=10001&mode=2" + key},
      {SentFor(MainEvent::DownPlayerLook, two), "/api/game/player_look.aspx?id=10001&tid=2" + key},
      {Sent(CMainEvent::OnShareInfo), "/API/user/ShareLottery.aspx?character_id=10001" + key},
      {Sent(CMainEvent::OnGetAppleShop), "/api/game/getshop.aspx?character_id=10001" + key},
      {Sent(CHttpManage::DownActivities), "/api/game/activity.aspx?id=10001" + key},
      {SentFor(MainEvent::SellItem, item, two),
       "/api/game/saleitem.aspx?id=10001&item_id=7&number=2" + itemKey},
      {SentFor(MainEvent::UseItem, item, two, "138&id=1234"),
       "/api/game/exchangeitem.aspx?id=10001&item_id=7&number=2&phone=138%26id%3D1234" + itemKey},
      // 10001gold 6
      {SentFor(MainEvent::BuyWithWeChat, uint16_t{6}, "gold 6"),
       "/api/pay/buywx.aspx?id=10001&product_id=gold%206&key=67a5079096a1e1db4e3d0628aba163ca"},
      // The first 63 bytes, which end in the middle of the salt.
      {SentFor(MainEvent::BuyWithAlipay, uint16_t{50}, longProduct),
       "/api/pay/buyalipay.aspx?id=10001&product_id=" + longProduct +
           "&key=04d8d02fedf596190b9dd2c6bfe3544c"},
  };
  // ElementsAre with one address also fails when a request is sent twice.
  for (const auto& [sent, expected] : cases) EXPECT_THAT(sent, ElementsAre(expected));

  // The number is missing from the payload, so nothing may be sent.
  EXPECT_THAT(SentFor(MainEvent::SellItem, item), IsEmpty());
  // Ten characters are refused as a phone; the odd one above has eleven and passes.
  EXPECT_THAT(SentFor(MainEvent::UseItem, item, two, "1380013800"), IsEmpty());
  EXPECT_THAT(SentFor(MainEvent::BuyWithWeChat, uint16_t{64}, std::string(64, 'p')), IsEmpty());
  // Without a character there is nobody to ask for, and the request is dropped.
  CConfig::SetValue("character_id", 0);
  EXPECT_THAT(SentFor(MainEvent::DownItems), IsEmpty());
}

TEST_F(WebApi, RegistrationsFillThePlatformsPatterns) {
  Start();
  // The patterns point at the hall itself, so the filled addresses end up in its journal.
  const std::string base = Hall()->WebAddress("");
  // Only %s is filled in; the %d is there to show that it stays as it is.
  CConfig::SetValue("platform_register_four", base + "/r?n=%d&u=%s&p=%s&t=%s&k=%s");
  // One more %s than there are values: the last one becomes empty.
  CConfig::SetValue("platform_register_five", base + "/r?u=%s&p=%s&t=%s&f=%s&k=%s&more=%s");
  // Registering and resetting send the same query to different pages. Its key is made from the
  // phone and the code, and 32 hexadecimal digits take the place of the password.
  const SmsAccount form{"sms", "13800138000", "secret", "86", "4321"};
  // 138001380004321
  const std::string smsQuery =
      "?phone=13800138000&password=F2FD6AA6681D48C9B9A762D96CBA044F&code=4321"
      "&key=cbbe84aa35a2b8d0f7ddddb105d1d338";
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      // 13800138000
      {Sent([] { CHttpManage::sendSMS("13800138000"); }),
       "/api/sms_code/get_code.aspx?phone=13800138000&key=21df158988d1a5436e822bd582b3376e"},
      {Sent([&] { CMainEvent::RegisterByMessage(form); }),
       "/api/sms_code/register.aspx" + smsQuery},
      {Sent([&] { CMainEvent::ResetByMessage(form); }),
       "/api/sms_code/modify_password.aspx" + smsQuery},
      // 张&三
      {Sent([] {
         // The password "%s" must not be taken for a placeholder of the pattern; it goes out as
         // %25s. The name is escaped in the address, but its key is made from the plain text.
         CMainEvent::Register({"four", "张&三", "%s", ""});
       }),
       "/r?n=%d&u=%E5%BC%A0%26%E4%B8%89&p=%25s&t=&k=723ddbe76597893ecd6a2017d54cbb3c"},
      // a
      {Sent([] {
         CMainEvent::Register({"five", "a", "b", "c", "d"});
       }),
       "/r?u=a&p=b&t=c&f=d&k=cbd13740faae2b7a3a15d111efdee1ad&more="},
  };
  for (const auto& [sent, expected] : cases) EXPECT_THAT(sent, ElementsAre(expected));
  EXPECT_TRUE(Says("error_register"));

  // No pattern belongs to this platform, so no request is sent and no progress message is left
  // standing.
  EXPECT_THAT(Sent([] { CMainEvent::Register({"unknown", "a", "b", "c"}); }), IsEmpty());
  EXPECT_FALSE(Says("register_user"));
}

TEST_F(WebApi, OrdersReachThePaymentBridges) {
  StartAndSignIn();
  Serve("/api/pay/buywx.aspx", R"({"prepay":"x"})");
  Serve("/api/pay/buyalipay.aspx",
        R"({"Result":{"order_number":"N1","productName":"Gold","price":600,"notify_url":"u"}})");
  SentFor(MainEvent::BuyWithWeChat, uint16_t{1}, "g");
  SentFor(MainEvent::BuyWithAlipay, uint16_t{1}, "g");
  // The WeChat bridge gets the answer as it came, whereas the Alipay order is built from the
  // fields of "Result", with productName used twice.
  EXPECT_THAT(device().weChatOrders, ElementsAre(R"({"prepay":"x"})"));
  EXPECT_THAT(device().alipayOrders,
              ElementsAre(testing::FieldsAre("N1", "Gold", "Gold", "", "u")));
  EXPECT_FALSE(Says("buy_product"));

  Hall()->web().SetDown(true);
  SentFor(MainEvent::BuyWithWeChat, uint16_t{1}, "g");
  EXPECT_TRUE(Says("error_connect"));
  // The failed request adds no order; the one counted is from before.
  EXPECT_EQ(device().weChatOrders.size(), 1u);
}

TEST_F(WebApi, APhotoIsUploadedAndOnlyASuccessIsReported) {
  constexpr char kPath[] = "/api/user/UpLoadHead.aspx";
  // The length is given because the photo holds a zero byte, at which a plain C string would end
  // after "a".
  const std::string photo("a\0b", 3);
  StartAndSignIn();
  // The text "1" does not count as success; only the number 1 does, further down.
  Serve(kPath, R"({"result":"1"})");
  SentFor(MainEvent::SaveHead, photo);
  EXPECT_TRUE(Says("upload_head_failed"));
  EXPECT_THAT(Received(hall::Skill::HeadChanged), IsEmpty());

  Serve(kPath, R"({"result":1})");
  SentFor(MainEvent::SaveHead, photo);
  // The whole photo has to arrive, with the bytes after the zero.
  EXPECT_THAT(Received(kPath).back().parameters,
              ElementsAre(testing::Pair("head", photo), testing::Pair("uid", "10001")));
  EXPECT_EQ(Received(hall::Skill::HeadChanged).size(), 1u);
}

// Notes the pictures reported as ready, but only for seat heads and bag images; the readers give
// nothing for another kind.
struct PictureListener : CGameEvent {
  void OnEvent(MainEvent id, IMemoryStream& data) override {
    if (id == MainEvent::HeadReady) {
      if (const auto head = ReadHeadNotice(data, PictureKind::SeatHead)) {
        // Player and index are added to get one number: 70 and 3 are heard as 73.
        Note(head->playerId + head->index, head->path);
      }
    } else if (id == MainEvent::ImageReady) {
      if (const auto image = ReadImageNotice(data, PictureKind::BagImage))
        Note(image->index, image->path);
    }
  }

  // Writes the number, the path below the writable folder and the content. The file is read at the
  // time of the notice, so it must be complete by then.
  void Note(int number, const std::string& path) {
    heard.push_back(std::to_string(number) + " " +
                    path.substr(engine::files::writablePath().size()) + " " +
                    engine::files::read(path).value_or(""));
  }

  std::vector<std::string> heard;
};

TEST_F(WebApi, PicturesAreFetchedOnceAndOnlyIntoTheirFolders) {
  Start();
  ScopedSink sink;
  // A reference into the listener that the sink holds, so it may be used only while the sink
  // exists.
  const auto& heard = sink.Open<PictureListener>(*engine::director().runningScene()).heard;
  const auto head = [this](const std::string& url) {
    return Sent([&] { CMainEvent::DownHead(PictureKind::SeatHead, 70, 3, url); });
  };
  Serve("/head/a.png", "face");
  Serve("/props/b.png", "ticket");

  EXPECT_THAT(head("a.png"), ElementsAre("/head/a.png"));
  // Only the last part of the path counts, and a.png is already there: no request, but a second
  // notice.
  EXPECT_THAT(head("other/a.png"), IsEmpty());
  // The first four letters, "http", change their case; the address must still be taken as a whole
  // one and not as a name below /head.
  const std::string whole = Hall()->WebAddress("/props/b.png").replace(0, 4, "HtTp");
  EXPECT_THAT(head(whole), ElementsAre("/props/b.png"));
  // The same picture is fetched again, because bag images have their own folder.
  EXPECT_THAT(Sent([] { CHttpManage::DownImage(PictureKind::BagImage, 5, "/props/b.png"); }),
              ElementsAre("/props/b.png"));
  // A failed download leaves no file behind, so the second attempt asks again; neither gives a
  // notice.
  for (int attempt = 0; attempt < 2; ++attempt)
    EXPECT_THAT(head("absent.png"), ElementsAre("/head/absent.png"));
  // What is left of these after the last slash is empty, "." or "..", which cannot name a file.
  for (const char* nameless : {"", "x/", "x/.", "x/..", ".."})
    EXPECT_THAT(head(nameless), IsEmpty()) << nameless;

  EXPECT_THAT(heard, ElementsAre("73 head/a.png face", "73 head/a.png face", "73 head/b.png ticket",
                                 "5 temp/b.png ticket"));
}

}  // namespace
