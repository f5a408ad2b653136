#include "lobby/login/input_rules.h"

#include <algorithm>

namespace {

constexpr size_t kShortestAccount = 6;
constexpr size_t kShortestPassword = 6;
constexpr size_t kShortestCode = 4;
constexpr size_t kPhoneLength = 11;
constexpr size_t kShortestNickname = 2;
constexpr std::string_view kBlank = " \t\r\n";
constexpr std::string_view kWideBlank = "\u3000";

bool IsAllDigits(std::string_view text) {
  return text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

const char* ObjectionToLogin(std::string_view account, std::string_view password) {
  if (account.size() < kShortestAccount) return "error_username";
  if (password.size() < kShortestPassword) return "error_password_length";
  return nullptr;
}

const char* ObjectionToPhone(std::string_view phone) {
  const bool valid = phone.size() == kPhoneLength && phone.front() == '1' && IsAllDigits(phone);
  return valid ? nullptr : "error_phone";
}

const char* ObjectionToSmsForm(std::string_view phone, std::string_view password,
                               std::string_view code) {
  if (!IsAllDigits(phone) || code.size() < kShortestCode) return "error_phone";
  if (password.size() < kShortestPassword) return "error_password_length";
  return ObjectionToPhone(phone);
}

std::string_view NicknameOf(std::string_view typed) {
  for (bool trimmed = true; trimmed;) {
    const size_t before = typed.size();
    typed.remove_prefix(std::min(typed.find_first_not_of(kBlank), typed.size()));
    typed.remove_suffix(typed.size() - std::min(typed.find_last_not_of(kBlank) + 1, typed.size()));
    if (typed.starts_with(kWideBlank)) typed.remove_prefix(kWideBlank.size());
    if (typed.ends_with(kWideBlank)) typed.remove_suffix(kWideBlank.size());
    trimmed = typed.size() != before;
  }
  return typed;
}

const char* ObjectionToNickname(std::string_view name) {
  return name.size() < kShortestNickname ? "error_nick_length" : nullptr;
}
