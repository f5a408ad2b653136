/// What the host reports back when one of its flows ends.
#pragma once

#include <cstdint>
#include <span>
#include <string>

/// The photo picker has closed, with this picture or with none. Any thread.
void OnPhotoResult(std::span<const uint8_t> photo);
/// Any thread.
void OnPaymentEnd();

/// The partner platform's login page has closed. Registers the account, which then signs in.
/// UI thread only.
void OnPartnerLogin(int32_t userId, bool failed);
/// The same for the 360 platform, which vouches for the user with two texts. UI thread only.
void On360Login(const std::string& user, const std::string& third, const std::string& fourth);
