/*
 * Pushes a fixed list of banners one at a time, by a timer that sets itself again after each push.
 */
#include "hall/services/banners.h"

#include "hall/hall.h"

namespace hall {
namespace {

struct Line {
  Banner kind;
  const char* text;
};

constexpr Line kLines[] = {
    {Banner::System, "欢迎来到练习大厅，祝您玩得开心！"},
    {Banner::WorldChat, "东北老炮：斗地主二缺一，快来一位！"},
    {Banner::Notice, "大厅内的金币仅供练习，不能兑换任何财物。"},
    {Banner::System, "适度游戏益脑，沉迷游戏伤身，请合理安排时间。"},
    {Banner::WorldChat, "南城小雨：刚捕到一条大鱼，今天手气真不错～"},
    {Banner::Notice, "掉线不用急，三分钟内回来，座位和手牌都还在。"},
};

void PushLater(Hall& hall, size_t index) {
  hall.timers().After(hall.options().bannerPeriod, [&hall, index] {
    hall.messages().Push(kLines[index].kind, kLines[index].text);
    // After the sixth line, index 5, (5 + 1) % 6 leads back to the first.
    PushLater(hall, (index + 1) % std::size(kLines));
  });
}

}  // namespace

void ServeBanners(Hall& hall) {
  // A period of zero turns the banners off.
  if (hall.options().bannerPeriod > Duration::zero()) PushLater(hall, 0);
}

}  // namespace hall
