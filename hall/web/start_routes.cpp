/*
 * Supplies what a client loads first. ServeStart fills the shared configuration with addresses and
 * ports and sets two open routes; PropertyList turns the configuration into an XML property list
 * on every request, so entries that other routes insert later are included. The rig can swap that
 * list for a faulty answer.
 */
#include "hall/web/start_routes.h"

#include <plist/plist.h>

#include <cstdlib>
#include <memory>

#include "hall/hall.h"

namespace hall {
namespace {

constexpr int32_t kNewestClientVersion = 10011;

constexpr char kNotice[] =
    "亲爱的玩家，欢迎来到练习大厅！\n"
    "\n"
    "一、任意账号和密码（各六位以上）都能登录，首次登录即自动注册，并获赠十万金币。\n"
    "二、每张牌桌都有电脑玩家陪练，随到随玩。\n"
    "三、手机注册和找回密码的验证码，会显示在大厅的控制台上。\n"
    "四、金币仅供练习，大厅关闭后账号和金币不作保留。\n"
    "\n"
    "祝您玩得开心，好运连连！";

std::string PropertyList(const std::map<std::string, WebApi::Setting>& settings) {
  // Freeing the dictionary also frees the items, which plist_dict_set_item hands over to it.
  const std::unique_ptr<void, decltype(&plist_free)> list(plist_new_dict(), plist_free);
  for (const auto& [key, setting] : settings) {
    // A setting is either text or a number, so without a string it must hold an int32_t.
    const auto* text = std::get_if<std::string>(&setting);
    plist_dict_set_item(
        list.get(), key.c_str(),
        text ? plist_new_string(text->c_str()) : plist_new_uint(std::get<int32_t>(setting)));
  }
  char* xml = nullptr;
  uint32_t length = 0;
  plist_to_xml(list.get(), &xml, &length);
  // Frees the buffer that plist_to_xml allocated, after the return value has copied it.
  const std::unique_ptr<char, decltype(&std::free)> owned(xml, std::free);
  return {xml, length};
}

}  // namespace

void ServeStart(Hall& hall) {
  WebApi& web = hall.web();
  const Ports& ports = hall.options().ports;
  web.configuration().insert({
      {"version", kNewestClientVersion},
      {"url_server", hall.WebAddress("")},
      {"url_down", hall.WebAddress("/API/notice.txt")},
      {"url_head", hall.WebAddress("/head/")},
      {"server_ip", kLoopback},
      {"server_port", ports.game},
      {"message_ip", kLoopback},
      {"message_port", ports.balancing},
      {"openweb", 1},
      {"pop_quest", 0},
  });
  // Both are held by reference, so the hall must outlive the route; a change to the rig shows in
  // the next answer.
  web.Route("/API/config.plist", [&web, &rig = hall.rig()](const WebRequest&) {
    std::string list = PropertyList(web.configuration());
    switch (rig.configuration) {
      case ConfigurationAnswer::Whole:
        break;
      case ConfigurationAnswer::Empty:
        list = PropertyList({});
        break;
      case ConfigurationAnswer::NotAList:
        list = R"({"server_ip": "127.0.0.1"})";
        break;
      case ConfigurationAnswer::CutShort:
        // Half of the text, so the XML breaks off before its closing tags.
        list.resize(list.size() / 2);
        break;
    }
    return WebAnswer{.body = std::move(list), .contentType = "application/xml"};
  });
  web.Route("/API/notice.txt", [](const WebRequest&) {
    return WebAnswer{.body = kNotice, .contentType = "text/plain; charset=utf-8"};
  });
}

}  // namespace hall
