#pragma once

#include <gmock/gmock.h>

#include "core/language.h"
#include "engine/widgets/list_view.h"
#include "tests/support/journey/journey.h"

/// A journey that starts in the lobby with a new character.
class AccountJourney : public testing::Test, public Journey {
 protected:
  AccountJourney() { SignIn(); }

  /// Taps, and lets the requests that follow from it be answered, pictures included.
  void Choose(const std::string& path) {
    TapWhenReady(path);
    Wait(0.3f);
  }

  /// Whether the text of that language key is on the screen.
  bool Says(const char* key) const { return ShowsText(LanguageText(key)); }
  int RowsOf(std::string_view list) const { return Get<engine::ListView>(list).itemCount(); }

  /// From now on the web path is answered with this.
  void Answer(const std::string& path, const std::string& body, int status = 200) {
    Hall()->web().Route(path, [=](const hall::WebRequest&) {
      return hall::WebAnswer{status, body};
    });
  }
};
