// The compiled resources hold everything that the code asks for by name: each file and frame that
// it names, each language key, with a text whose conversions take the arguments of its call, and
// each member of the families of names that the code builds from numbers and words.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/format.h"
#include "engine/io/files.h"
#include "engine/io/property_list.h"

namespace {

namespace fs = std::filesystem;
namespace files = engine::files;

const fs::path kTree = TIVRA_SOURCE_TREE;

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

/// The code's files under `folder` of the tree, or the one file that it names.
std::vector<fs::path> CodeFiles(const std::string& folder) {
  const fs::path root = kTree / folder;
  if (fs::is_regular_file(root)) return {root};
  std::vector<fs::path> found;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const auto extension = entry.path().extension();
    if (extension == ".cpp" || extension == ".h") found.push_back(entry.path());
  }
  return found;
}

/// The texts of the string literals in `code`.
std::vector<std::string> Literals(const std::string& code) {
  static const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
  std::vector<std::string> texts;
  for (std::sregex_iterator it(code.begin(), code.end(), literal), end; it != end; ++it) {
    texts.push_back((*it)[1]);
  }
  return texts;
}

struct Call {
  std::string where;
  std::vector<std::string> arguments;
};

/// Each call of `function` in `file`, with its arguments as they are written.
std::vector<Call> CallsOf(const std::string& function, const fs::path& file) {
  const std::string code = Read(file);
  std::vector<Call> calls;
  const std::regex start("\\b" + function + "\\(");
  for (std::sregex_iterator it(code.begin(), code.end(), start), end; it != end; ++it) {
    Call call;
    const auto at = static_cast<size_t>(it->position() + it->length());
    call.where = fs::relative(file, kTree).string() + ":" +
                 std::to_string(std::count(code.begin(), code.begin() + at, '\n') + 1);
    std::string argument;
    int depth = 0;
    for (size_t i = at; i < code.size(); ++i) {
      const char letter = code[i];
      if (letter == '"' || letter == '\'') {
        size_t end = code.find(letter, i + 1);
        while (end != std::string::npos && code[end - 1] == '\\') end = code.find(letter, end + 1);
        if (end == std::string::npos) break;
        argument += code.substr(i, end - i + 1);
        i = end;
        continue;
      }
      if (depth == 0 && (letter == ',' || letter == ')')) {
        const auto first = argument.find_first_not_of(" \n");
        call.arguments.push_back(
            first == std::string::npos
                ? std::string()
                : argument.substr(first, argument.find_last_not_of(" \n") - first + 1));
        argument.clear();
        if (letter == ')') break;
        continue;
      }
      if (letter == '(' || letter == '[' || letter == '{') ++depth;
      if (letter == ')' || letter == ']' || letter == '}') --depth;
      argument += letter;
    }
    calls.push_back(call);
  }
  return calls;
}

/// How many arguments `text` takes, as `Format` reads it: each conversion shows one marker, and
/// one marker more than the text can take is given.
int ConversionsOf(const std::string& text) {
  constexpr int kMost = 8;
  const std::vector<FormatArgument> markers(kMost + 1, FormatArgument("\x01"));
  const std::string shown = FormatArguments(text, markers);
  return static_cast<int>(std::count(shown.begin(), shown.end(), '\x01'));
}

/// Where a key reaches `LanguageText` through a variable: the call's file and argument, and the
/// pattern of the places that give the keys, in a folder or a file. The string literals within the
/// pattern's first group are the keys.
struct KeySource {
  const char* call;
  const char* argument;
  const char* givers;
  const char* pattern;
};

const KeySource kKeySources[] = {
    {"src/desktop/desktop_host.cpp", "textKey", "src/desktop", R"(\bTip\(("\w+")\))"},
    {"src/ui/uicommon.cpp", "unitKey", "src/ui/uicommon.cpp", R"(\bpart\([^;]*?("\w+")\))"},
    {"src/lobby/account/package.cpp", "objection", "src/lobby/login/input_rules.cpp",
     R"(return ("\w+"))"},
    {"src/lobby/login/scene_login.cpp", "objection", "src/lobby/login/input_rules.cpp",
     R"(return ("\w+"))"},
    {"src/lobby/login/character_create.cpp", "objection", "src/lobby/login/input_rules.cpp",
     R"(return ("\w+"))"},
    {"src/lobby/account/modify_nick.cpp", "objection", "src/lobby/login/input_rules.cpp",
     R"(return ("\w+"))"},
    {"src/lobby/account/modify_password.cpp", "key", "src/lobby/account/modify_password.cpp",
     R"(Refuse\(("\w+")\))"},
    {"src/platform/web/busy_request.cpp", "textKey", "src/platform/web",
     R"((?:BusyRequest(?: \w+)?\(|return \{)\s*("\w+"))"},
    {"src/platform/web/busy_request.cpp", "failureKey", "src", R"(AnsweredOrSay\(\w+, ("\w+")\))"},
    {"src/app/game_event.cpp", "kWaitForSeat", "src/app/game_event.cpp",
     R"(kWaitForSeat\[\] = ("\w+"))"},
    {"src/games/card_table/seat_view.cpp", "key", "src/games", R"(playPiPaoAni\(("\w+")\))"},
    {"src/games/banker/niuniu/round.cpp", "key", "src/games/banker/niuniu",
     R"(MessageTip\(("\w+")\))"},
    {"src/games/banker/hundred_table/event_hundred_table.cpp", "key",
     "src/games/banker/hundred_table/event_hundred_table.cpp", R"(\bshow\(("\w+"))"},
    {"src/games/cards/zhajinhua/event_zhajinhua.cpp", "TypeKey(type)",
     "src/games/cards/zhajinhua/event_zhajinhua.cpp", R"(\* TypeKey\(([\s\S]*?)\n\})"},
    {"src/games/cards/poker_table/event_pot_poker.cpp", "kHandTypeKeys[texasType - 1]",
     "src/games/cards/poker_table/event_pot_poker.cpp", R"(kHandTypeKeys\{([^}]*)\})"},
};

class CompiledResources : public testing::Test {
 protected:
  CompiledResources() { files::setSearchPaths({Folder()}); }

  static std::string Folder() { return files::programFolder() + "../res"; }

  /// The frames of every sheet.
  static std::set<std::string> AllFrames() {
    std::set<std::string> frames;
    for (const auto& entry : fs::recursive_directory_iterator(Folder())) {
      if (entry.path().extension() != ".plist") continue;
      const engine::ValueMap sheet =
          engine::loadPropertyList(fs::relative(entry.path(), Folder()).string());
      if (const auto found = sheet.find("frames"); found != sheet.end()) {
        for (const auto& [name, frame] : found->second.asMap()) frames.insert(name);
      }
    }
    return frames;
  }
};

/// Names with the endings of resources that are no resources: files of the data folder, the table
/// that the program seeks beside itself to find the resources, and a page that they may hold.
const std::set<std::string, std::less<>> kNoResources = {
    "config.plist",
    "user_defaults.plist",
    "temp/head.jpg",
    "winChips.jpg",
    "res/language/zh/language.plist",
    "SceneRoomList.json",
};

TEST_F(CompiledResources, EveryFileThatTheCodeNamesIsAFileOrAFrame) {
  const std::set<std::string> frames = AllFrames();
  const std::regex resource(
      R"re("([^"%\s<>*]+\.(?:png|jpg|mp3|wav|json|csb|plist|ExportJson|ttf|gltf|raw))")re");
  int names = 0;
  for (const fs::path& file : CodeFiles("src")) {
    const std::string code = Read(file);
    for (std::sregex_iterator it(code.begin(), code.end(), resource), end; it != end; ++it) {
      const std::string name = (*it)[1];
      // A name from the root is a path on a server.
      if (name.starts_with('/') || kNoResources.contains(name)) continue;
      ++names;
      EXPECT_TRUE(files::exists(name) || frames.contains(name))
          << fs::relative(file, kTree).string() << ": " << name;
    }
  }
  EXPECT_GT(names, 100);
}

TEST_F(CompiledResources, EveryLanguageKeyHasATextThatTakesTheArgumentsOfItsCall) {
  const engine::ValueMap texts = engine::loadPropertyList("language/zh/language.plist");
  ASSERT_FALSE(texts.empty());
  const auto check = [&texts](const std::string& key, int arguments, const std::string& where) {
    const auto text = texts.find(key);
    if (text == texts.end()) {
      ADD_FAILURE() << where << ": no text for \"" << key << "\"";
    } else {
      EXPECT_EQ(ConversionsOf(text->second.asString()), arguments)
          << where << ": \"" << key << "\" is \"" << text->second.asString() << "\"";
    }
  };

  std::set<std::pair<std::string, std::string>> indirect;
  int calls = 0;
  for (const fs::path& file : CodeFiles("src")) {
    if (file == kTree / "src/core/language.h") continue;  // where it is declared
    for (const Call& call : CallsOf("LanguageText", file)) {
      ++calls;
      ASSERT_FALSE(call.arguments.empty()) << call.where;
      const std::string& key = call.arguments.front();
      const int arguments = static_cast<int>(call.arguments.size()) - 1;
      const std::vector<std::string> literals = Literals(key);
      if (literals.empty()) {
        indirect.emplace(fs::relative(file, kTree).string(), key);
      } else {
        // A literal key, or a choice between literal keys.
        for (const std::string& literal : literals) check(literal, arguments, call.where);
      }
    }
  }
  EXPECT_GT(calls, 50);

  std::set<std::pair<std::string, std::string>> known;
  for (const KeySource& source : kKeySources) {
    known.emplace(source.call, source.argument);
    const std::regex pattern(source.pattern);
    int keys = 0;
    for (const fs::path& file : CodeFiles(source.givers)) {
      const std::string code = Read(file);
      for (std::sregex_iterator it(code.begin(), code.end(), pattern), end; it != end; ++it) {
        for (const std::string& literal : Literals((*it)[1])) {
          ++keys;
          check(literal, 0, fs::relative(file, kTree).string() + " for " + source.call);
        }
      }
    }
    EXPECT_GT(keys, 0) << source.call << " (" << source.argument << "): no keys found";
  }
  for (const auto& [file, argument] : indirect) {
    EXPECT_TRUE(known.contains({file, argument}))
        << file << ": where does the key " << argument << " come from? Add it to kKeySources.";
  }
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts{{}};
  for (const char letter : text) {
    if (letter == separator) {
      parts.emplace_back();
    } else {
      parts.back() += letter;
    }
  }
  return parts;
}

/// Expands the lists of a name: "a{1..3|7}_{x|y}" is a1_x, a1_y, a2_x, ... a7_y.
std::vector<std::string> Expand(const std::string& pattern) {
  const size_t open = pattern.find('{');
  if (open == std::string::npos) return {pattern};
  const size_t close = pattern.find('}', open);
  const std::vector<std::string> tails = Expand(pattern.substr(close + 1));
  std::vector<std::string> names;
  for (const std::string& choice : Split(pattern.substr(open + 1, close - open - 1), '|')) {
    std::vector<std::string> items{choice};
    if (const size_t dots = choice.find(".."); dots != std::string::npos) {
      // "pass1..4": the range's first number follows its prefix.
      const size_t from = choice.find_last_not_of("0123456789", dots - 1) + 1;
      items.clear();
      for (int i = std::stoi(choice.substr(from, dots - from));
           i <= std::stoi(choice.substr(dots + 2)); ++i) {
        items.push_back(choice.substr(0, from) + std::to_string(i));
      }
    }
    for (const std::string& item : items) {
      for (const std::string& tail : tails) {
        names.push_back(pattern.substr(0, open) + item);
        names.back() += tail;
      }
    }
  }
  return names;
}

TEST(NameLists, ExpandEachListInTurn) {
  EXPECT_THAT(Expand("a{1..3|7}_{x|}"),
              testing::ElementsAre("a1_x", "a1_", "a2_x", "a2_", "a3_x", "a3_", "a7_x", "a7_"));
  EXPECT_THAT(Expand("{pass1..2|b}"), testing::ElementsAre("pass1", "pass2", "b"));
  EXPECT_THAT(Expand("plain"), testing::ElementsAre("plain"));
}

/// A family of names that the code builds, as patterns apart by spaces. Without sheets its members
/// are files; with them, each is a frame of one of these sheets.
struct Family {
  const char* what;
  const char* sheets;
  const char* names;
};

const Family kFamilies[] = {
    {"card faces", "", "publish/Card{0..53}.json"},
    {"card backs", "", "publish/Card255_{0..2}.json"},
    {"wild card faces", "", "publish/Laizi_{1..13}.json"},
    {"card frames", "publish/image/cards.plist", "card_{0..53}.png"},
    {"card back frames", "publish/image/cards.plist", "card_back_{0..2}.png"},
    {"chips", "publish/image/cards.plist",
     "chip_{1|2|5|10|20|50|100|500|1000|2000|5000|10000|20000|50000|100000|1000000}.png"},
    {"points", "publish/image/cards.plist", "point_{0..10}.png"},
    {"tiles", "publish/image/mj_1.plist publish/image/mj_2.plist publish/image/majiang.plist",
     "mj_{|s_|l_|r_|u_}{1..9|11..19|21..29|31..37}.png"},
    {"tile backs", "publish/image/mj_1.plist publish/image/mj_2.plist publish/image/majiang.plist",
     "mj_{|s_|l_|r_|u_}255.png"},
    {"sideways tile backs",
     "publish/image/mj_1.plist publish/image/mj_2.plist publish/image/majiang.plist",
     "mj_{l_|r_}254.png"},
    {"portraits", "Image/character_icon.plist", "Image/character_icon/character_icon{0..11}.png"},
    {"landlord figures", "publish/image/cards.plist",
     "ddz-{dizhu|dizhupo|nongmin|zuomin-nv}-{zuo|you}.png"},
    {"circles of the road", "publish/image/hundred.plist", "circle_{banker|busy|draw}{|_big}.png"},
    {"portraits served by the hall", "", "theme/portrait_{0..11}.png"},
    {"round icons", "",
     "theme/icon_{leave|back|help|chat|settings|bank|shop|menu|plus|minus|"
     "list|trend|robot}{|_pressed|_disabled}.png"},
    {"fish grounds", "", "Image/bg/game_bg_{1..3}.jpg"},
    {"bets said", "", "sound/zhajinhua/{0|1}/{fold|raise|watch}.mp3"},
    {"calls said by women", "", "sound/zhajinhua/0/call{1..3}.mp3"},
    {"calls said by men", "", "sound/zhajinhua/1/call{1..4}.mp3"},
    {"all in said", "", "sound/{texas|fivecard}/{0|1}/allin.mp3"},
    {"points said", "", "sound/point/point{0..9}.mp3"},
    {"hands of niu said", "", "sound/niu/niu{0..10|12|13}.mp3 sound/niu/zhadan.mp3"},
    {"tiles said", "", "sound/majiang/woman{1..9|11..19|21..29|31..37}.mp3"},
    {"claims said", "", "sound/majiang/woman_{chi|peng|gang|hu}.mp3"},
    {"plays said", "",
     "sound/doudizhu/{0|1}/{bomb|sanzhang|three1|three2|feiji|duiduishun|shunzi|bujiao|score1|"
     "score2|score3|mingpai|endCard}.mp3 sound/doudizhu/{0|1}/{pass1..4|dui1..13|1..15}.mp3"},
    {"plays shown", "", "sound/doudizhu/{huojian|zhadan|feiji|liandui|shunzi}_eff.mp3"},
    // The dealer speaks of four open cards of a deck from eight to ace: never of a full house.
    {"hands told by the dealer", "", "sound/fivecard/dealer_{1|2|4|5|6|7}.mp3"},
    {"pairs told by the dealer", "", "sound/fivecard/dealer_8_{0|7..12}.mp3"},
    {"high cards told by the dealer", "", "sound/fivecard/dealer_9_{0..3}_{0|7..12}.mp3"},
};

TEST_F(CompiledResources, EveryFamilyOfNamesIsWhole) {
  for (const Family& family : kFamilies) {
    std::set<std::string> frames;
    std::stringstream sheets(family.sheets);
    for (std::string sheet; sheets >> sheet;) {
      const engine::ValueMap loaded = engine::loadPropertyList(sheet);
      const auto found = loaded.find("frames");
      ASSERT_NE(found, loaded.end()) << sheet;
      for (const auto& [name, frame] : found->second.asMap()) frames.insert(name);
    }
    std::vector<std::string> missing;
    for (const std::string& pattern : Split(family.names, ' ')) {
      for (const std::string& name : Expand(pattern)) {
        const bool present = *family.sheets ? frames.contains(name) : files::exists(name);
        if (!present) missing.push_back(name);
      }
    }
    EXPECT_THAT(missing, testing::IsEmpty()) << family.what;
  }
}

}  // namespace
