// tivra-fuzz-seeds FOLDER: writes the first inputs of the fuzzers of the two byte streams, as the
// practice hall sends them.
//
// FOLDER/game_stream/<table>/<n> is what a player receives who signs in, sits down and watches
// some hands. Each input starts with the sign-in and the entry to the table, where the player is
// ready, so that it finds the local player and the room on its own; a window of the play follows.
// The hall's answer that the character is loaded is left out, since it would take the client to the
// lobby.
//
// FOLDER/web_answers/<case> is the byte of a case of web_cases.h and the hall's answer to its
// request.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "hall/dealers/all_games.h"
#include "tests/fuzz/answer_server.h"
#include "tests/fuzz/launched_client.h"
#include "tests/fuzz/tables.h"
#include "tests/fuzz/web_cases.h"
#include "tests/support/hall/guest.h"

namespace {

using namespace std::chrono_literals;

constexpr size_t kPacketsPerWindow = 48;
constexpr size_t kWindows = 3;
constexpr hall::Duration kPlayTime = 90s;

// The message servers' commands.
constexpr uint32_t kServerList = 1001;
constexpr uint32_t kSpeedTest = 1002;
constexpr uint32_t kLogin = 1003;
constexpr uint32_t kJoinChannel = 1004;
constexpr uint32_t kSendToChannel = 1007;

/// The hall's end of a connection that keeps what it is sent.
struct Recorder : hall::Link {
  void Send(const hall::Packet& packet) override { packets.push_back(packet); }
  void Close() override {}

  std::vector<hall::Packet> packets;
};

hall::Bytes Stream(const std::vector<hall::Packet>& packets, size_t from, size_t to) {
  hall::Bytes bytes;
  for (size_t i = from; i < std::min(to, packets.size()); ++i) {
    if (static_cast<hall::Command>(packets[i].command) == hall::Command::CharacterLoaded) continue;
    const hall::Bytes framed = hall::Frame(packets[i]);
    bytes.insert(bytes.end(), framed.begin(), framed.end());
  }
  return bytes;
}

void WriteFile(const std::filesystem::path& path, const hall::Bytes& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

void WriteGameSeeds(const std::filesystem::path& folder, const fuzz::TableName& table) {
  hall::Hall hall(hall::TestOptions(hall::AllGames()));
  hall::Guest guest(hall);
  guest.SignIn();
  guest.EnterTable(static_cast<hall::Sign>(table.sign));
  // Tables that wait for everybody's ready button; the others refuse it.
  guest.Use(hall::Skill::Ready);
  const size_t entered = guest.packets.size();
  hall::AdvanceUntil(
      hall, [] { return false; }, kPlayTime);

  const hall::Bytes prelude = Stream(guest.packets, 0, entered);
  std::filesystem::create_directories(folder / table.name);
  for (size_t window = 0; window < kWindows; ++window) {
    const size_t from = entered + window * kPacketsPerWindow;
    if (from >= guest.packets.size() && window > 0) break;
    hall::Bytes bytes = prelude;
    const hall::Bytes play = Stream(guest.packets, from, from + kPacketsPerWindow);
    bytes.insert(bytes.end(), play.begin(), play.end());
    WriteFile(folder / table.name / std::to_string(window), bytes);
    std::printf("%-16s %zu: %zu bytes\n", std::string(table.name).c_str(), window, bytes.size());
  }
}

/// FOLDER/message_stream/: the balancing server's list and a timing, then the login, a chat line
/// and a banner of each kind.
void WriteMessageSeeds(const std::filesystem::path& folder) {
  hall::Hall hall(hall::TestOptions(hall::AllGames()));
  hall::Guest guest(hall);
  guest.SignIn();
  Recorder balancing;
  Recorder server;
  hall.Connect(hall::Port::Balancing, balancing);
  hall.Connect(hall::Port::Message, server);
  hall.Receive(hall::Port::Balancing, balancing, {kServerList});
  hall.Receive(hall::Port::Message, server, {kSpeedTest});
  const std::string id = std::to_string(guest.player().id());
  hall.Receive(hall::Port::Message, server, {kLogin, hall::Writer().LengthOf(id).Text(id)});
  const std::string chat = "world_chat";
  hall.Receive(hall::Port::Message, server,
               {kJoinChannel, hall::Writer().LengthOf(chat).Text(chat)});
  const std::string line = "今晚谁来斗地主";
  hall.Receive(hall::Port::Message, server,
               {kSendToChannel, hall::Writer()
                                    .LengthOf(chat)
                                    .Text(chat)
                                    .Byte(static_cast<uint8_t>(hall::Banner::WorldChat))
                                    .Int16(static_cast<int16_t>(line.size()))
                                    .Text(line)});
  hall.messages().Push(hall::Banner::System, "系统将于今晚零点维护");
  hall.messages().Push(hall::Banner::Notice, "新手礼包已发放");
  hall.Disconnect(hall::Port::Balancing, balancing);
  hall.Disconnect(hall::Port::Message, server);

  std::filesystem::create_directories(folder / "message_stream");
  hall::Bytes opening = Stream(balancing.packets, 0, balancing.packets.size());
  const hall::Bytes messages = Stream(server.packets, 0, server.packets.size());
  WriteFile(folder / "message_stream" / "0", opening);
  WriteFile(folder / "message_stream" / "1", messages);
}

int HexDigit(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return -1;
}

std::string PercentDecoded(std::string_view text) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
        HexDigit(text[i + 2]) >= 0) {
      decoded += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

hall::WebRequest RequestOf(const std::string& target) {
  hall::WebRequest request{.target = target};
  const size_t query = target.find('?');
  request.path = target.substr(0, query);
  if (query == std::string::npos) return request;
  std::string_view rest = std::string_view(target).substr(query + 1);
  while (!rest.empty()) {
    const std::string_view pair = rest.substr(0, rest.find('&'));
    rest.remove_prefix(std::min(pair.size() + 1, rest.size()));
    const size_t equals = pair.find('=');
    if (equals == std::string_view::npos) continue;
    request.parameters[PercentDecoded(pair.substr(0, equals))] =
        PercentDecoded(pair.substr(equals + 1));
  }
  return request;
}

void WriteWebSeeds(const std::filesystem::path& folder) {
  hall::Hall hall(hall::TestOptions(hall::AllGames()));
  hall::Guest guest(hall);
  guest.SignIn();
  const int32_t self = guest.player().id();

  fuzz::AnswerServer server;
  std::map<std::string, std::string> answers;
  server.SetAnswerer([&hall, &answers](const std::string& target) {
    const hall::WebRequest request = RequestOf(target);
    const hall::WebAnswer answer = hall.web().Answer(request);
    answers[request.path] = answer.body;
    return fuzz::Answer{answer.status, answer.body};
  });
  fuzz::LaunchedClient client(server.port());
  std::filesystem::create_directories(folder / "web_answers");
  const std::span<const fuzz::WebCase> cases = fuzz::WebCases();
  for (size_t index = 0; index < cases.size(); ++index) {
    client.ShowGround();
    fuzz::PrepareWebCase(server.port(), self);
    answers.clear();
    cases[index].ask();
    client.SettleWeb();
    const std::string& answer = answers[std::string(cases[index].path)];
    hall::Bytes bytes{static_cast<uint8_t>(index)};
    bytes.insert(bytes.end(), answer.begin(), answer.end());
    WriteFile(folder / "web_answers" / cases[index].name, bytes);
    std::printf("%-16s %zu bytes\n", std::string(cases[index].name).c_str(), bytes.size());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  for (const fuzz::TableName& table : fuzz::kTables) {
    WriteGameSeeds(std::filesystem::path(argv[1]) / "game_stream", table);
  }
  WriteMessageSeeds(argv[1]);
  WriteWebSeeds(argv[1]);
  return 0;
}
