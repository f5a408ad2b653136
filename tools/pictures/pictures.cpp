/*
 * Plans the jobs for the picture sources. Each file is read, expanded and turned into drawings in
 * parallel; afterwards, on one thread, a picture outside any sheet becomes a job of its own, while
 * frames are gathered by sheet name over all files and become one job for each sheet. Nothing is
 * rendered during planning: the jobs carry copies of their drawings and render them when they are
 * run.
 */
#include "tools/pictures/pictures.h"

#include <filesystem>
#include <map>

#include "tools/pictures/bitmap.h"
#include "tools/pictures/sheet.h"
#include "tools/pipeline/claims.h"
#include "tools/pipeline/parallel.h"
#include "tools/templates/expander.h"
#include "tools/templates/text.h"

namespace tools {
namespace {

constexpr const char* kThemeLibrary = "theme/library.xml";

struct Picture {
  Drawing drawing;
  /// The sheets that it is a frame of; with none it is a file.
  std::vector<std::string> sheets;
};

/// A later definition hides an earlier one, as with templates.
void GatherDefinitions(const Element& parent, Definitions& definitions) {
  for (const Element& child : parent.children) {
    if (child.name == "sheet") GatherDefinitions(child, definitions);
    if (child.name != "defs") continue;
    // Keeps pointers into the tree, which must therefore outlive the definitions and stay
    // unchanged.
    for (const Element& each : child.children) definitions[each.Get("id")] = &each;
  }
}

void GatherPictures(const Element& parent, const Definitions& definitions,
                    const std::vector<std::string>& sheets, std::vector<Picture>& pictures) {
  for (const Element& child : parent.children) {
    if (child.name == "picture") {
      pictures.push_back({ReadDrawing(child, definitions), sheets});
    } else if (child.name == "sheet") {
      // The names of an inner sheet replace those of the outer one. One sheet element may give
      // several names, and its frames then go into each.
      GatherPictures(child, definitions, Words(child.Get("name")), pictures);
    } else if (child.name != "defs") {
      throw SourceError(child.place,
                        "expected <picture>, <sheet> or <defs>, not <" + child.name + ">");
    }
  }
}

std::vector<Picture> ReadPictures(const std::string& file, const std::string& folder) {
  // The root is looked at before templates are expanded, so a library is skipped without expanding
  // it.
  const Element written = ReadXml(file);
  if (written.name == "library") return {};
  if (written.name != "pictures") {
    throw SourceError(written.place, "the root is <pictures> or <library>");
  }

  std::vector<std::string> preludes;
  if (std::filesystem::exists(folder + "/" + kThemeLibrary)) preludes.emplace_back(kThemeLibrary);
  const Element root = ExpandFile(file, folder, preludes);
  Definitions definitions;
  // Finished before any picture is read, so a picture can use definitions that stand further down
  // or inside a sheet.
  GatherDefinitions(root, definitions);
  std::vector<Picture> pictures;
  GatherPictures(root, definitions, {}, pictures);
  return pictures;
}

// The SVG serves as the whole recipe, since it also holds the width and height. The drawing is
// captured by value because the job runs after planning has ended.
Job FileJob(const Drawing& drawing) {
  const bool isPng = drawing.name.ends_with(".png");
  if (!isPng && !drawing.name.ends_with(".jpg")) {
    throw SourceError(drawing.place, "a picture's name ends in .png or .jpg");
  }
  return {drawing.place, {drawing.name}, drawing.svg, [drawing, isPng] {
            const Bitmap bitmap = Bitmap::Render(drawing);
            return std::vector{isPng ? bitmap.ToPng() : bitmap.ToJpeg()};
          }};
}

}  // namespace

Jobs PlanPictures(const Sources& sources) {
  // One slot for each file, so that threads share none and the jobs come in the order of the
  // files, whichever is read first.
  std::vector<std::vector<Picture>> files(sources.files.size());
  InParallel(files.size(),
             [&](size_t i) { files[i] = ReadPictures(sources.files[i], sources.folder); });

  Jobs jobs;
  Claims frameNames;
  std::map<std::string, std::vector<Drawing>> sheets;
  for (const std::vector<Picture>& pictures : files) {
    for (const Picture& picture : pictures) {
      if (picture.sheets.empty()) {
        jobs.push_back(FileJob(picture.drawing));
        continue;
      }
      // Claimed once for each picture, even when it goes into several sheets; two pictures may not
      // share a frame name, even in different sheets.
      frameNames.Claim(picture.drawing.name, picture.drawing.place);
      for (const std::string& sheet : picture.sheets) sheets[sheet].push_back(picture.drawing);
    }
  }
  // An entry exists only once a frame was added, which keeps the promise that SheetJob gets at
  // least one.
  for (auto& [name, frames] : sheets) jobs.push_back(SheetJob(name, std::move(frames)));
  return jobs;
}

}  // namespace tools
