/// The boxes that wait for the player's answer. Each call opens a new one over the running scene;
/// without a scene nothing happens. UI thread only: other threads use uicommon::MessageBox.
#pragma once

#include <functional>
#include <string_view>

#include "app/scene_script.h"
#include "core/memory_stream.h"
#include "ui/running_scene.h"

/// Runs when the player confirms, with the parameter that the box was given. Either may be null.
using BoxCallback = std::function<void(IMemoryStream* parameter)>;

/// What the boxes share: "Button_OK" runs the callback and then closes the box.
class CUIBox : public CSceneScript {
 public:
  void SetCallback(BoxCallback callback) { callback_ = std::move(callback); }
  /// The box keeps the stream alive.
  void SetParam(IMemoryStream* parameter) { parameter_ = ::Ref<IMemoryStream>(parameter); }

 protected:
  /// Loads the layout and goes onto the running scene.
  void Open(std::string_view layout, BoxCallback callback, IMemoryStream* parameter, ZOrder order);

 private:
  void OKCallback();

  BoxCallback callback_;
  ::Ref<IMemoryStream> parameter_;
};

/// The OK box. It hides the busy overlay even when no scene runs.
class CUIMessageBox : public Creatable<CUIMessageBox, CUIBox> {
 public:
  static void MessageBox(std::string_view text, BoxCallback callback = nullptr,
                         IMemoryStream* parameter = nullptr, ZOrder order = ZOrder::MessageBox);
};

/// The yes/no box, which stands over the busy overlay and leaves it as it is. No only closes it.
class CUIMessageYesNo : public Creatable<CUIMessageYesNo, CUIBox> {
 public:
  /// Returns the box; null when no scene runs.
  static CUIMessageYesNo* MessageBox(std::string_view text, BoxCallback callback,
                                     IMemoryStream* parameter = nullptr);

 private:
  void CancelCallback() { removeFromParent(); }
};
