// The bank, the bag, the shop and relief gold.

#include "core/main_event_post.h"
#include "engine/io/files.h"
#include "engine/io/http_client.h"
#include "platform/web/json_object.h"
#include "tests/journeys/account/account_journey.h"

namespace {

using hall::Skill;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

using Bank = AccountJourney;
using Bag = AccountJourney;
using Shop = AccountJourney;
using Poverty = AccountJourney;

TEST_F(Bank, GoldGoesInAndComesBack) {
  Choose("Button_Bank");
  Choose("Button_Quick_50000");
  Choose("Button_Deposit");
  // Of the 100000 gold that a new character has, half is now in the bank.
  EXPECT_EQ(TextOf("Panel_Bank/Label_Gold"), "50000");
  EXPECT_EQ(TextOf("Label_Bank_Gold"), "50000");

  Type("TextField_Gold", "500");
  Choose("Button_Draw");
  // A withdrawal is a deposit of a negative amount: -500 as a little-endian 64-bit integer. The
  // bank keeps 50000 - 500 = 49500, and the purse ends at 50500.
  EXPECT_EQ(Received(Skill::Bank).back().body,
            (hall::Bytes{0x0c, 0xfe, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}));
  EXPECT_EQ(TextOf("Label_Bank_Gold"), "49500");
  Wait(4);
  Save("bank");

  Choose("Panel_Bank/Button_Close");
  EXPECT_FALSE(Find("Panel_Bank"));
  EXPECT_EQ(TextOf("Panel_UserInfo/Label_Gold"), "50500");
}

TEST_F(Bank, TheHallJudgesTheAmount) {
  Choose("Button_Bank");
  Choose("Button_Quick_100000");
  // The player has exactly 100000, which is not more than the amount, so the field gets 0. The
  // button for 0 fills in all the gold instead.
  EXPECT_EQ(TextOf("TextField_Gold"), "0") << "a quick amount needs more gold than itself";
  Choose("Button_Quick_0");
  EXPECT_EQ(TextOf("TextField_Gold"), "100000");

  // Nothing, no number, one more than the player owns, and 18 digits, which still fit into 64
  // bits.
  for (const char* amount : {"", "many", "100001", "999999999999999999"}) {
    for (const char* button : {"Button_Deposit", "Button_Draw"}) {
      Type("TextField_Gold", amount);
      Choose(button);
      EXPECT_FALSE(Received(Skill::Bank).back().accepted) << button << " " << amount;
    }
  }
  // All 4 x 2 attempts were sent, so the refusals come from the hall and not from the screen.
  EXPECT_THAT(Received(Skill::Bank), SizeIs(8));
  EXPECT_EQ(Self().gold(), 100'000);
}

TEST_F(Bag, ASaleBringsGoldAndLowersItsRowAlone) {
  Choose("Button_Package");
  EXPECT_THAT(Received("/api/user/getuserProps.aspx"), SizeIs(1));
  EXPECT_THAT(PictureOf("ListView_Item/[1]/Image_Prop"), EndsWith("item_phone_50.png"));
  EXPECT_FALSE(IsShown("ListView_Item/[2]/Button_Sale"));
  EXPECT_FALSE(IsShown("Button_Order"));
  Save("bag");

  Choose("ListView_Item/[0]/Button_Sale");
  const auto countAfter = [this](const std::string& button, int taps) {
    for (int tap = 0; tap < taps; ++tap) Tap("Image_ItemSale/" + button);
    return TextOf("Image_ItemSale/TextField_Num");
  };
  // The count opens at 1, so the second tap shows that it stops at 0. Four taps up then end at 3,
  // the number owned.
  EXPECT_EQ(countAfter("Button_Reduce", 2), "0");
  EXPECT_EQ(countAfter("Button_Add", 4), "3");
  Choose("Image_ItemSale/Button_Close");
  Choose("ListView_Item/[0]/Button_Sale");
  // Reopening has set the count back to 1; otherwise this tap could not give 2.
  EXPECT_EQ(countAfter("Button_Add", 1), "2");
  EXPECT_THAT(TextOf("Image_ItemSale/Text_Content"), HasSubstr("8000"));
  const std::string item = TextOf("ListView_Item/[0]/Label_Name");
  EXPECT_EQ(TextOf("Image_ItemSale/Text_Title"), "出售" + item) << "a sale is no exchange";
  Save("bag-sale");

  Choose("Image_ItemSale/Button_Sale");
  EXPECT_FALSE(IsShown("Image_ItemSale"));
  // Two pieces at 8000 each: 100000 + 16000. One of three is left in the row, and the third row
  // still has its 2.
  EXPECT_EQ(TextOf("Text_Coin"), "116000");
  EXPECT_EQ(TextOf("ListView_Item/[0]/Label_Number"), "1");
  EXPECT_EQ(TextOf("ListView_Item/[2]/Label_Number"), "2");
}

TEST_F(Bag, AnExchangeNeedsAPhoneAndIsRecorded) {
  constexpr char kExchange[] = "/api/game/exchangeitem.aspx";
  Choose("Button_Package");
  Choose("Button_Record");
  EXPECT_TRUE(IsShown("Text_Empty"));
  // The tab chosen last has the greater y.
  EXPECT_GT(Get("Button_Record").position().y, Get("Button_Ticket").position().y);
  Choose("Button_Ticket");
  EXPECT_FALSE(IsShown("Text_Empty"));

  Choose("ListView_Item/[1]/Button_Use");
  EXPECT_EQ(TextOf("Image_ItemUse/Text_Title"), "兑换50元话费券");
  Save("bag-use");
  // Ten digits, eleven that do not begin with 1, and eleven characters with a letter at the end.
  // The screen refuses them itself, so no request goes out.
  for (const char* phone : {"1380013800", "23800138000", "1380013800x"}) {
    Type("TextField_Phone", phone);
    Choose("Image_ItemUse/Button_Use");
    EXPECT_TRUE(Says("error_phone")) << phone;
  }
  EXPECT_THAT(Received(kExchange), IsEmpty());

  Type("TextField_Phone", "13800138000");
  Choose("Image_ItemUse/Button_Use");
  EXPECT_THAT(Received(kExchange).at(0).target,
              HasSubstr("&item_id=102&number=1&phone=13800138000&"));
  EXPECT_EQ(TextOf("ListView_Item/[1]/Label_Number"), "0");

  // The row stays in the list at 0 and its sale dialog still opens, but selling must bring no
  // gold. The dialog stays open too, unlike after a sale that succeeds, so it is closed by hand.
  Choose("ListView_Item/[1]/Button_Sale");
  Choose("Image_ItemSale/Button_Sale");
  EXPECT_EQ(Self().gold(), 100'000) << "the last one has been exchanged";
  Choose("Image_ItemSale/Button_Close");

  Choose("Button_Record");
  ASSERT_EQ(RowsOf("ListView_Record"), 1);
  EXPECT_EQ(TextOf("ListView_Record/Text_Name"), "50元话费券");
  Wait(4);
  Save("bag-records");
  Choose("Button_GetTicket");
  EXPECT_FALSE(Find("Panel_Package"));
}

TEST_F(Bag, OrdersAreNumberedByTheirItem) {
  Answer("/api/game/getpaylog.aspx",
         R"({"Status": 1, "Result": [{"item_id": 7, "order_number": "A1", "state": "已发货"}]})");
  Choose("Button_Package");
  // The tab that would ask is hidden.
  PostMainEvent(MainEvent::DownOrders);
  Wait(0.3f);
  // The row shows the item's number 7, not the order number "A1".
  EXPECT_EQ(TextOf("ListView_Order/Text_ID"), "7");
  EXPECT_EQ(TextOf("ListView_Order/Text_Status"), "已发货");
}

TEST_F(Shop, AnOrderReachesThePaymentBridgeAndIsDeliveredOnce) {
  Choose("Button_Pay1");
  EXPECT_EQ(TextOf("ListView_Item/[0]/Text_RMB"), "￥6");
  EXPECT_THAT(PictureOf("ListView_Item/[2]/[1]"), EndsWith("product_30.png"));
  Save("shop");

  Choose("ListView_Item/[1]/Button_Charge");
  EXPECT_EQ(TextOf("Text_Name"), "13万金币");
  EXPECT_EQ(TextOf("Text_Price"), "￥12");
  Save("shop-pay");
  Choose("Button_WX");
  EXPECT_EQ(Received("/api/pay/buywx.aspx").at(0)["product_id"], "gold_12");
  // The bridge gets the price with two decimals, while the screen shows it as ￥12.
  EXPECT_EQ(JsonObject(device().weChatOrders.at(0)).Object("Result").String("price"), "12.00");
  Choose("Button_ZFB");
  const AlipayOrder order = device().alipayOrders.at(0);
  EXPECT_EQ(order.subject, "13万金币");
  Choose("Button_Hide");
  // Placing orders brings no gold; it comes only with the notice to the order's address.
  EXPECT_EQ(TextOf("Label_Coin"), "100000");

  // As the payment service would, and more than once.
  for (int call = 0; call < 2; ++call) {
    // Both notices name the same order, so only one may count: 100000 + 130000 = 230000, not
    // 360000.
    engine::HttpClient::instance().send({order.notifyAddress}, [](const engine::HttpResponse&) {});
  }
  Wait(0.3f);
  EXPECT_EQ(TextOf("Label_Coin"), "230000");
  // The sixth row can be tapped only once the list has been scrolled.
  Wheel("ListView_Item", 20);
  EXPECT_TRUE(CanTap("ListView_Item/[5]/Button_Charge"));
  Save("shop-end");
}

// Each screen opens over the last, so closing them from the top down must end at the VIP panel,
// still usable.
TEST_F(Shop, LiesBetweenTheVipGradesAndTheWebRecharge) {
  Choose("Button_VIP");
  Save("vip");
  Choose("ListView_VIP/[3]/Button_VIP");
  Choose("Button_WebCharge");
  EXPECT_THAT(PictureOf("Panel_WebRecharge/[1]"), EndsWith("web_recharge.png"));
  Save("web-recharge");
  Choose("Panel_Charge/Button_Close");
  Choose("Button_Bag");
  Choose("Panel_Package/Button_Close");
  Choose("Panel_Shop/Button_Close");
  EXPECT_TRUE(CanTap("Panel_VIP/Button_Close"));
}

TEST_F(Poverty, LeadsToTheShopAndThenToReliefGold) {
  // Leaves 100 gold, too little for the room chosen next, so a panel opens that leads on to the
  // shop.
  Self().AddGold(-99'900);
  ChooseRoom(hall::Sign::Texas);
  Wait(0.5f);
  Save("gold-little");
  Choose("Panel_GoldLittle/Button_OK");
  EXPECT_FALSE(Find("Panel_GoldLittle"));
  Choose("Panel_Shop/Button_Close");

  while (Find("Button_back")) Choose("Button_back");
  EXPECT_EQ(TextOf("Panel_BeneFits/Label_Gold"), "10000");
  EXPECT_EQ(TextOf("Text_Content"), LanguageText("more_money", 2));
  // The relief is added to what was left: 100 + 10000.
  EXPECT_EQ(Self().gold(), 10'100);
  Save("relief");
  Choose("Panel_BeneFits/Button_Share");
  EXPECT_TRUE(engine::files::exists(engine::files::writablePath() + "winChips.jpg"));
  Choose("Panel_BeneFits/Button_OK");
  EXPECT_FALSE(Find("Panel_BeneFits"));

  // Sent by the hall unasked, with an amount beyond 32 bits, to show that neither the reading nor
  // the label cuts it short.
  Self().Send(hall::Command::ReliefGold, hall::Writer().Int32(0).Int64(5'000'000'000));
  Step(3);
  EXPECT_EQ(TextOf("Panel_BeneFits/Label_Gold"), "5000000000");
}

}  // namespace
