/// What the web routes of the account services share.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "hall/timers.h"
#include "hall/web/web_api.h"

namespace hall {

class Hall;
class Player;

using MemberHandler = std::function<WebAnswer(Hall&, Player& character, const WebRequest&)>;

/// A signed route whose first signed parameter is the id of a character, who must exist.
void MemberRoute(Hall& hall, const std::string& path,
                 const std::vector<std::string>& signedParameters, MemberHandler handler);

/// 0 for a text that is not wholly a number of 32 bits.
int32_t NumberIn(const std::string& text);

/// A moment of the hall's clock in local time, written by a pattern of strftime.
std::string TimeText(const Hall& hall, Duration time, const char* pattern = "%m-%d %H:%M");

/// Serves a picture that the build has made, named by its path among the resources.
void ServePicture(Hall& hall, const std::string& webPath, const std::string& resource);
/// Serves one of the hall's own pictures under its `ImagePath`.
void ServeImage(Hall& hall, const std::string& name);
std::string ImagePath(const std::string& name);

/// The player's photo or else the icon's portrait, as an address under "url_head".
std::string HeadOf(const Player& player);
std::string PortraitName(int64_t icon);

}  // namespace hall
