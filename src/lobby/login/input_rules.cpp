#include "lobby/login/input_rules.h"

namespace {

constexpr size_t kShortestAccount = 6;
constexpr size_t kShortestPassword = 6;
constexpr size_t kShortestCode = 4;
constexpr size_t kPhoneLength = 11;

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
