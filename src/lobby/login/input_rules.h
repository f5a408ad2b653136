/// What the login scene asks of typed input. Each gives the language key of its first objection,
/// or null when it has none. Lengths count bytes.
#pragma once

#include <string_view>

const char* ObjectionToLogin(std::string_view account, std::string_view password);
/// A phone is eleven digits, the first a 1.
const char* ObjectionToPhone(std::string_view phone);
const char* ObjectionToSmsForm(std::string_view phone, std::string_view password,
                               std::string_view code);
/// The nickname meant by what was typed: the blanks around it, half or full width, do not count.
std::string_view NicknameOf(std::string_view typed);
/// Held alike wherever a nickname is set; `name` is one that `NicknameOf` gave.
const char* ObjectionToNickname(std::string_view name);
