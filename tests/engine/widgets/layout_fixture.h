#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/layout/loaders.h"
#include "engine/scene/director.h"
#include "engine/widgets/widgets.h"
#include "tests/support/screen.h"
#include "tools/layouts/compiler.h"

/// Compiles layout sources, with the theme, into the screen's data folder and shows them.
class LayoutFixture : public testing::Test {
 protected:
  void Install(const std::string& source) {
    const TemporaryFolder& folder = screen_.DataFolder();
    const layouts::Compilation result =
        layouts::Compile(folder.Write("source.xml", source), LAYOUT_SOURCES);
    for (const layouts::Output& output : result.outputs) folder.Write(output.name, output.bytes);
  }

  /// Shows the elements as the layout "Test.csb", whose root is named "Root".
  engine::Node& Show(const std::string& elements) {
    Install("<layout out='Test.csb' name='Root'>" + elements + "</layout>");
    screen_.Show(engine::loadNodeFile("Test.csb"));
    return screen_.Get("Root");
  }

  /// Has the widget note how each of its touches finishes: "Name" or "Name cancelled".
  void Listen(const std::string& path) {
    screen_.Get<engine::Widget>(path).setTouchHandler(
        [this](engine::Widget* sender, engine::TouchEventType type) {
          if (type == engine::TouchEventType::Ended) heard_ += sender->name() + ";";
          if (type == engine::TouchEventType::Cancelled) heard_ += sender->name() + " cancelled;";
        });
  }

  std::string TakeHeard() { return std::exchange(heard_, ""); }

  static engine::EventDispatcher& Events() { return engine::director().events(); }

  Screen screen_;

 private:
  std::string heard_;
};
