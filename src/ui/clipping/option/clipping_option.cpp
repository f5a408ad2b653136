/*
 * Translates the XML element of a clipping node into its FlatBuffers table. The FileData children
 * are gathered into one ResourceDataT, which is then packed together with the node options that
 * the serializer already holds; sheets named on the way join the serializer's texture list.
 */
#include "ui/clipping/option/clipping_option.h"

#include <tinyxml2.h>

// Words are compared exactly, and an unknown or empty one counts as a sheet frame.
ResourceType ParseResourceType(std::string_view word, bool simulator) {
  const bool isFile =
      word == "Normal" || word == "Default" || (simulator && word == "MarkedSubImage");
  return isFile ? ResourceType::File : ResourceType::SheetFrame;
}

flatbuffers::Offset<ClippingNodeOption> WriteClippingNodeOption(
    const tinyxml2::XMLElement& element, engine::format::Serializer& serializer) {
  ResourceDataT stencil;
  // With several FileData children, a later one overwrites only the attributes that it has.
  for (const tinyxml2::XMLElement* data = element.FirstChildElement("FileData"); data;
       data = data->NextSiblingElement("FileData")) {
    if (const char* path = data->Attribute("Path")) stencil.path = path;
    if (const char* sheet = data->Attribute("Plist")) stencil.plist_file = sheet;
    if (const char* type = data->Attribute("Type")) {
      stencil.resource_type = ParseResourceType(type, serializer.simulator);
    }
    if (stencil.resource_type == ResourceType::SheetFrame) {
      serializer.textures.push_back(stencil.plist_file);
    }
  }

  flatbuffers::FlatBufferBuilder& builder = serializer.builder;
  // Both inner tables must be finished before the outer one is started, as FlatBuffers cannot nest
  // tables under construction.
  const auto nodeOptions = engine::format::NodeOptions::Pack(builder, &serializer.nodeOptions);
  const auto fileData = ResourceData::Pack(builder, &stencil);
  return CreateClippingNodeOption(builder, nodeOptions, fileData,
                                  element.FloatAttribute("AlphaThreshold"));
}
