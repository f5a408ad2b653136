/// How the addresses of the web API and of the web pages are written and signed.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/wire.h"

/// Addresses, and the texts that keys are made of, are cut to `kLongTextLimit` bytes.

/// The "key" of a request: the MD5 of its leading values, written one after another, and the salt.
/// Only the first `maxLength` bytes of the two count.
std::string RequestKey(std::string_view leadingValues, size_t maxLength = kLongTextLimit);

/// Each "%s" of `pattern` in turn takes the next value, percent-encoded so that it cannot add or
/// change a parameter, or nothing when the values have run out. Nothing else is interpreted.
std::string FillAddress(std::string_view pattern, std::initializer_list<std::string_view> values);

/// The configuration's "url_server" followed by `path`.
std::string ServerAddress(std::string_view path);
