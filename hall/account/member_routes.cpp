/*
 * Turns web requests about a character into calls on that character, and stored values into the
 * texts and picture addresses that web answers carry. MemberRoute wraps a handler so that it runs
 * once the id has been parsed by NumberIn and found among the accounts. Picture routes read their
 * file from disk again for each request.
 */
#include "hall/account/member_routes.h"

#include <array>
#include <charconv>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "hall/hall.h"

namespace hall {
namespace {

constexpr int kNotFound = 404;

/// The resources lie beside the program, or beside the folder of a test's program.
WebAnswer ReadPicture(const std::string& resource) {
  std::error_code ignored;
  // If the link cannot be read the path is empty, and both folders are then sought from the
  // working directory.
  const auto folder = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
  for (const char* resources : {"res", "../res"}) {
    if (std::ifstream file{folder / resources / resource, std::ios::binary}) {
      return {.body = {std::istreambuf_iterator<char>(file), {}}, .contentType = "image/png"};
    }
  }
  return {.status = kNotFound};
}

}  // namespace

void MemberRoute(Hall& hall, const std::string& path,
                 const std::vector<std::string>& signedParameters, MemberHandler handler) {
  // The route holds the hall by reference, so the hall must outlive it. The list must name at
  // least one parameter, since the first is taken as the id.
  hall.web().SignedRoute(path, signedParameters,
                         [&hall, id = signedParameters.front(),
                          handler = std::move(handler)](const WebRequest& request) {
                           Player* character = hall.accounts().FindCharacter(NumberIn(request[id]));
                           return character ? handler(hall, *character, request)
                                            : NoData("没有这个角色");
                         });
}

int32_t NumberIn(const std::string& text) {
  int32_t number = 0;
  const char* end = text.data() + text.size();
  // On overflow or an empty text from_chars leaves the number at 0, so 99999999999 gives 0. In 12x
  // it stops at the x, short of the end, which gives 0 too.
  return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

std::string TimeText(const Hall& hall, Duration time, const char* pattern) {
  const std::time_t moment =
      hall.options().openingTime + std::chrono::floor<std::chrono::seconds>(time).count();
  std::tm local{};
  localtime_r(&moment, &local);
  // If the text and its terminator do not fit here, strftime returns 0 and the result is empty.
  std::array<char, 32> text{};
  return {text.data(), std::strftime(text.data(), text.size(), pattern, &local)};
}

void ServePicture(Hall& hall, const std::string& webPath, const std::string& resource) {
  hall.web().Route(webPath, [resource](const WebRequest&) { return ReadPicture(resource); });
}

void ServeImage(Hall& hall, const std::string& name) {
  ServePicture(hall, ImagePath(name), "hall/" + name);
}

std::string ImagePath(const std::string& name) { return "/images/" + name; }

std::string HeadOf(const Player& player) {
  const std::string photo = player.GetText(Property::Head);
  return photo.empty() ? PortraitName(player.Get(Property::Icon)) : photo;
}

std::string PortraitName(int64_t icon) { return "portrait_" + std::to_string(icon) + ".png"; }

}  // namespace hall
