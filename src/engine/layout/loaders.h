/// Makes the nodes of a compiled layout (see assets/layouts/README.md). Each call builds a new
/// tree, held by the release pool; a file is read only once. A file that is missing or damaged is
/// reported as a miss and gives null. UI thread only.
#pragma once

#include <string_view>

namespace engine {

class Node;
class Widget;

/// The root panel of a widget layout (".json").
Widget* loadWidgetLayout(std::string_view file);

/// The root panel of a node file (".csb"), whose timelines `playTimeline` plays.
Node* loadNodeFile(std::string_view file);

/// A plain node that holds the root panel of a scene file (".json"), so that a search from it
/// finds that panel too.
Node* loadSceneFile(std::string_view file);

}  // namespace engine
