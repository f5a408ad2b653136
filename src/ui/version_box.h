#pragma once

#include <string>

#include "app/scoped_sink.h"
#include "ui/message_box.h"

/// The box that announces a new version: the configuration's "version" beside this build's, and an
/// advert once that has been fetched. It hides the busy overlay. UI thread only.
class CUIVersionBox : public Creatable<CUIVersionBox, CUIBox> {
 public:
  /// The text is not shown.
  static void MessageBox(std::string_view text, BoxCallback callback,
                         IMemoryStream* parameter = nullptr);

  /// 10011 reads "1.0.1.1". The hundreds are not shown.
  static std::string VersionText(int version);

  void onEnter() override;
  void onExit() override;

 private:
  ScopedSink sink_;
};
