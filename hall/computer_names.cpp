/*
 * Makes up a computer player's profile. The sex is drawn first, and both the name lists and the
 * range of icons follow from it.
 */
#include "hall/computer_names.h"

#include "hall/random.h"

namespace hall {
namespace {

constexpr int kIconsPerSex = 6;

constexpr const char* kSurnames[] = {"王", "李", "张", "刘", "陈", "杨", "赵", "黄", "周", "吴",
                                     "徐", "孙", "林", "何", "郭", "高", "罗", "宋", "唐", "苏"};

// A list shorter than its declared size would leave null pointers for `Pick` to draw, so the sizes
// must match the lists.
struct Names {
  const char* given[12];
  const char* nicknames[16];
};

constexpr Names kNamesBySex[] = {
    {{"雨桐", "晓雯", "梦琪", "婷婷", "思涵", "小雅", "若曦", "佳怡", "美玲", "欣悦", "海燕",
      "丽娜"},
     {"南城小雨", "柠檬不酸", "一米阳光", "江南烟雨", "半夏微凉", "甜甜圈", "幸运女神", "茉莉花开",
      "云淡风轻", "小鱼儿", "蓝色妖姬", "糖果屋", "紫霞仙子", "桃花朵朵", "静待花开", "月亮湾"}},
    {{"建国", "志强", "浩然", "子轩", "大伟", "俊杰", "天宇", "文博", "海涛", "小龙", "家豪",
      "鹏飞"},
     {"东北老炮", "稳如泰山", "一路长红", "西楚霸王", "海阔天空", "独孤求败", "茶馆掌柜",
      "北方的狼", "知足常乐", "隔壁老张", "风清扬", "财源广进", "笑看风云", "山城棒棒", "常胜将军",
      "老船长"}},
};

}  // namespace

Profile ComputerProfile(Random& random) {
  const int sex = random.Below(2);
  const Names& names = kNamesBySex[sex];
  std::string name = random.Pick(names.nicknames);
  if (random.Chance(0.4)) {
    name = random.Pick(kSurnames);
    name += random.Pick(names.given);
  }
  // With six icons each, sex 0 gets icons 0 to 5 and sex 1 gets 6 to 11.
  return {name, sex, sex * kIconsPerSex + random.Below(kIconsPerSex)};
}

}  // namespace hall
