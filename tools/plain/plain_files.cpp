/*
 * Turns text lists, font lists and loose files into jobs for the build. The planners read their
 * sources at once, so a bad line is refused with its place before any job runs. Texts and copies
 * end as ready jobs, whose recipe is the contents themselves; a font is only located while
 * planning and read when its job runs. The language and font lists share ReadEntry for their
 * lines.
 */
#include "tools/plain/plain_files.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <memory>

#include "tools/pipeline/claims.h"
#include "tools/pipeline/dictionary.h"
#include "tools/pipeline/files.h"
#include "tools/templates/text.h"

namespace tools {
namespace {

const std::string kLanguageFolder = "language/zh/";

/// A line "key = value".
struct Entry {
  std::string key;
  std::string value;
};

// Splits at the first equals sign, so a value may hold more of them: "a = b=c" gives "a" and
// "b=c".
Entry ReadEntry(const Line& line) {
  const size_t equals = line.text.find('=');
  if (equals == std::string::npos || equals == 0) {
    throw SourceError(line.place, "expected \"key = value\"");
  }
  const std::string_view text = line.text;
  return {std::string(Trim(text.substr(0, equals))), std::string(Trim(text.substr(equals + 1)))};
}

// Quotes let a value keep spaces at its ends, because ReadEntry has trimmed only what stands
// outside them. A lone quote is too short to be a pair and stays.
std::string Unescape(std::string text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
    text = text.substr(1, text.size() - 2);
  }
  for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) {
    text.replace(at, 2, "\n");
  }
  return text;
}

std::string FindFont(const std::string& family, const Place& place) {
  using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
  const auto* name = reinterpret_cast<const FcChar8*>(family.c_str());
  const Pattern wanted(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, name, nullptr),
                       FcPatternDestroy);
  FcDefaultSubstitute(wanted.get());
  FcResult result = FcResultNoMatch;
  const Pattern best(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);

  // The best match may be any font at all, so look at what it is.
  FcChar8* found = nullptr;
  // A font can carry several family names, so each of them is compared with the one asked for.
  for (int i = 0; best && FcPatternGetString(best.get(), FC_FAMILY, i, &found) == FcResultMatch;
       ++i) {
    if (FcStrCmp(found, name) != 0) continue;
    if (FcPatternGetString(best.get(), FC_FILE, 0, &found) == FcResultMatch) {
      return reinterpret_cast<const char*>(found);
    }
  }
  throw SourceError(place, "the font \"" + family + "\" is not installed");
}

}  // namespace

Jobs PlanLanguage(const Sources& sources) {
  Claims keys;
  Dictionary table;
  for (const std::string& file : sources.files) {
    for (const Line& line : ReadLines(file)) {
      const Entry entry = ReadEntry(line);
      keys.Claim(entry.key, line.place);
      table.Set(entry.key, Unescape(entry.value));
    }
  }
  return {ReadyJob({sources.folder}, kLanguageFolder + "language.plist", table.ToXml())};
}

Jobs PlanPhrases(const std::string& file, const std::string& /*folder*/) {
  Dictionary phrases;
  int key = 100;  // Keys of one length keep their order in a reader that sorts them.
  // The first line gets 101, so three digits last for 899 lines.
  for (const Line& line : ReadLines(file)) phrases.Set(std::to_string(++key), line.text);
  const std::string name = std::filesystem::path(file).stem();
  return {ReadyJob({file}, kLanguageFolder + name + ".plist", phrases.ToXml())};
}

Jobs PlanFonts(const std::string& file, const std::string& /*folder*/) {
  Jobs jobs;
  for (const Line& line : ReadLines(file)) {
    const Entry entry = ReadEntry(line);
    const std::string font = FindFont(entry.value, line.place);
    // The recipe is the font's path, not its contents. The path is captured by value because the
    // job outlives this loop.
    jobs.push_back({line.place, {entry.key}, font, [font] { return std::vector{ReadFile(font)}; }});
  }
  return jobs;
}

Jobs PlanCopy(const std::string& file, const std::string& folder) {
  // The one more character is the slash: "in/a/b.png" under "in" becomes "a/b.png".
  return {ReadyJob({file}, file.substr(folder.size() + 1), ReadFile(file))};
}

}  // namespace tools
