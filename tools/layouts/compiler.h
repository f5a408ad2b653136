/// The layout compiler: turns one XML source (assets/layouts/README.md) into the layouts and
/// skeletal animations that it declares. It reads files and writes none; any thread may call it.
#pragma once

#include <string>
#include <vector>

namespace layouts {

struct Output {
  std::string name;  ///< Relative to the resource folder, such as "publish/Bank.json".
  std::string bytes;
};

struct Compilation {
  std::vector<Output> outputs;  ///< None for a file that only holds templates and styles.
};

/// Compiles the file `source`. `root` is the folder of all layout sources, which holds theme.xml.
/// A faulty source throws a std::runtime_error whose text is "file:line: what is wrong".
Compilation Compile(const std::string& source, const std::string& root);

}  // namespace layouts
