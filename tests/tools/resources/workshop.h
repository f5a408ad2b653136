#pragma once

#include <filesystem>
#include <string>

#include "tests/support/temporary_folder.h"
#include "tools/compiler/steps.h"
#include "tools/pipeline/build.h"
#include "tools/pipeline/files.h"

/// A folder of assets for one test, and the resources that the real steps make of it.
class Workshop {
 public:
  void Write(const std::string& source, const std::string& text) const {
    folder_.Write("assets/" + source, text);
  }

  void Remove(const std::string& source) const { std::filesystem::remove(Assets() + "/" + source); }

  tools::BuildReport Build(const std::string& toolVersion = "1") const {
    return tools::Build(tools::AllSteps(), {Assets(), PathOf(""), toolVersion});
  }

  /// Why the build fails, with paths from the assets on; empty when it does not.
  std::string Complaint() const {
    try {
      Build();
      return "";
    } catch (const std::runtime_error& error) {
      std::string text = error.what();
      for (size_t at = 0; (at = text.find(Assets())) != std::string::npos;) {
        text.erase(at, Assets().size() + 1);
      }
      return text;
    }
  }

  std::string PathOf(const std::string& output) const { return folder_.Path() + "/res/" + output; }
  bool Has(const std::string& output) const { return std::filesystem::exists(PathOf(output)); }
  std::string Read(const std::string& output) const { return tools::ReadFile(PathOf(output)); }

 private:
  std::string Assets() const { return folder_.Path() + "/assets"; }

  TemporaryFolder folder_;
};
