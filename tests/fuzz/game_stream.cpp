// The game server's byte stream, with one table on screen: fuzz_game_stream --table=NAME. Each
// input comes over a fresh connection to a fresh table, in reads of at most 4096 bytes as the
// transport hands them on, and the table then runs for a while, its sink handling every event.

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/config.h"
#include "lobby/catalogue/game_config.h"
#include "lobby/catalogue/game_manage.h"
#include "net/game_connect.h"
#include "tests/fuzz/launched_client.h"
#include "tests/fuzz/tables.h"

namespace {

constexpr size_t kReadSize = 4096;
/// Enough for the deals, flights and count-downs that the events start.
constexpr float kPlaySeconds = 2;
constexpr std::string_view kTableFlag = "--table=";

fuzz::LaunchedClient* g_client = nullptr;
GameSign g_sign = GameSign::None;

GameSign SignNamed(std::string_view name) {
  for (const fuzz::TableName& table : fuzz::kTables) {
    if (table.name == name) return static_cast<GameSign>(table.sign);
  }
  std::fprintf(stderr, "No table is named \"%.*s\". The tables:", static_cast<int>(name.size()),
               name.data());
  for (const fuzz::TableName& table : fuzz::kTables) {
    std::fprintf(stderr, " %.*s", static_cast<int>(table.name.size()), table.name.data());
  }
  std::fprintf(stderr, "\n");
  std::exit(2);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  std::string_view table;
  for (int i = 1; i < *argc; ++i) {
    const std::string_view argument = (*argv)[i];
    if (argument.starts_with(kTableFlag)) table = argument.substr(kTableFlag.size());
  }
  g_sign = SignNamed(table);
  g_client = new fuzz::LaunchedClient;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (const char* key : {"game_id", "game_sign", "character_id"}) CConfig::SetValue(key, {});
  ChooseSign(g_sign);
  g_client->Show([] { return CGameConfig::GetConfig(g_sign)->CreateScene(); });

  const Ref<CGameConnect> connection = CGameConnect::CreateInstance();
  connection->SetReconnect(false);
  connection->OnConnect(nullptr);
  for (size_t at = 0; at < size; at += kReadSize) {
    connection->OnRead(nullptr, {data + at, std::min(kReadSize, size - at)});
  }
  g_client->RunFor(kPlaySeconds);
  return 0;
}
