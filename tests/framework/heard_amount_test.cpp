// An amount told by notices and by the changes of its element's total, in either order, with
// drawings from the element between them, shows each bet once.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ui/table/table_event.h"

namespace {

struct Case {
  const char* name;
  /// "clear", "draw N" (what the element holds), "notice N", "change P N", "paid N".
  std::vector<std::string> steps;
  int64_t shown;
};

/// What the table shows after the steps: what a drawing gives, plus what each notice adds.
int64_t ShownAfter(const std::vector<std::string>& steps) {
  HeardAmount amount;
  int64_t shown = 0;
  for (const std::string& step : steps) {
    std::istringstream words(step);
    std::string what;
    int64_t first = 0;
    int64_t second = 0;
    words >> what >> first >> second;
    if (what == "clear") {
      amount.Clear();
      shown = 0;
    } else if (what == "draw") {
      shown = amount.Drawn(first);
    } else if (what == "notice") {
      shown += amount.Noticed(first);
    } else if (what == "change") {
      amount.Changed(first, second);
      // At a fall the table empties what it shows down to the total.
      if (second < first) shown = second;
    } else if (what == "paid") {
      amount.Paid(first);
      shown -= first;
    }
  }
  return shown;
}

class HeardAmountTest : public testing::TestWithParam<Case> {};

TEST_P(HeardAmountTest, ShowsEachBetOnce) {
  EXPECT_EQ(ShownAfter(GetParam().steps), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, HeardAmountTest,
    testing::Values(
        Case{"TotalFirst", {"clear", "change 0 100", "notice 100"}, 100},
        Case{"NoticeFirst", {"clear", "notice 100", "change 0 100"}, 100},
        Case{"TotalDrawnThenNotice", {"clear", "change 0 100", "draw 100", "notice 100"}, 100},
        // The element does not hold the bet yet: the drawing keeps the notice heard.
        Case{"NoticeThenDrawnWithout", {"clear", "notice 100", "draw 0", "change 0 100"}, 100},
        // The element runs ahead of both, which come after the drawing.
        Case{"DrawnAheadOfNoticeAndChange",
             {"clear", "draw 100", "notice 100", "change 0 100"},
             100},
        Case{"DrawnAheadOfChangeAndNotice",
             {"clear", "draw 100", "change 0 100", "notice 100"},
             100},
        // Two bets, the drawing holding the first only.
        Case{"DrawnBetweenTwoBets",
             {"clear", "change 0 100", "draw 100", "change 100 300", "notice 100", "notice 200"},
             300},
        // A total whose changes are never told: the level that the notices reach.
        Case{"SilentNoticesThenDrawn", {"clear", "notice 100", "notice 200", "draw 300"}, 300},
        Case{"SilentDrawnAheadOfNotices",
             {"clear", "draw 200", "notice 100", "notice 100", "notice 100"},
             300},
        Case{"SilentDrawnBehindNotices", {"clear", "notice 100", "notice 100", "draw 100"}, 200},
        Case{"SilentPaidThenDrawn", {"clear", "notice 300", "paid 300", "draw 0"}, 0},
        // Met first in a drawing: what the element holds then is all there was.
        Case{"FirstDrawn", {"draw 500", "notice 100"}, 600},
        // Heard before anything was drawn: the element held nothing.
        Case{"NoticedFirst", {"notice 100", "notice 200", "draw 300"}, 300},
        // A fall starts afresh.
        Case{"Fall", {"clear", "notice 300", "change 0 300", "change 300 0", "notice 100"}, 100}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
