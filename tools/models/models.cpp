/*
 * Plans the output of one source file: a <model> becomes a job that makes its two meshes and its
 * texture, and a <cube> is finished on the spot. Descriptions are read while planning, so mistakes
 * in them show up before any job runs.
 */
#include "tools/models/models.h"

#include "tools/models/assembly.h"
#include "tools/templates/expander.h"

namespace tools {
namespace {

Job ModelJob(const Element& model) {
  const models::Description description = models::ReadDescription(model);
  const std::string& name = description.name;
  return {model.place,
          {name + ".glb", name + ".png", name + "_box.glb"},
          WriteXml(model),
          [description] {
            // Runs after ModelJob has returned, hence the captured copy. The results must stand in
            // the order of the file names above.
            const models::Assembly made = models::Assemble(description);
            return std::vector{ToGlb(made.figure), made.texture.ToPng(), ToGlb(made.collisionMesh)};
          }};
}

/// With sides of 1, around the origin.
models::Figure Cube() {
  models::Figure cube{.indices = {0, 1, 2, 2, 1, 3, 4, 6, 5, 5, 6, 7, 0, 4, 1, 1, 4, 5,
                                  2, 3, 6, 6, 3, 7, 0, 2, 4, 4, 2, 6, 1, 5, 3, 3, 5, 7}};
  // The indices above rely on this nesting: a corner's number is 4x + 2y + z, counting the
  // positive side as 1, so corner 5 is (0.5, -0.5, 0.5).
  for (const float x : {-0.5f, 0.5f}) {
    for (const float y : {-0.5f, 0.5f}) {
      for (const float z : {-0.5f, 0.5f}) cube.positions.emplace_back(x, y, z);
    }
  }
  return cube;
}

}  // namespace

Jobs PlanModels(const std::string& file, const std::string& folder) {
  if (ReadXml(file).name == "library") return {};
  Jobs jobs;
  for (const Element& child : ExpandFile(file, folder).children) {
    if (child.name == "model") {
      jobs.push_back(ModelJob(child));
    } else if (child.name == "cube") {
      jobs.push_back(ReadyJob(child.place, child.Get("name"), ToGlb(Cube())));
    } else {
      throw SourceError(child.place, "expected <model> or <cube>, not <" + child.name + ">");
    }
  }
  return jobs;
}

}  // namespace tools
