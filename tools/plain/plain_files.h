/// The steps that draw and play nothing: texts, fonts and copies (see assets/README.md).
#pragma once

#include "tools/pipeline/step.h"

namespace tools {

/// Merges the texts of all areas into the language table. A key may be given only once.
Jobs PlanLanguage(const Sources& sources);

Jobs PlanPhrases(const std::string& file, const std::string& folder);

/// Copies installed fonts, found by their family, to the names that the file gives them.
Jobs PlanFonts(const std::string& file, const std::string& folder);

/// Copies the file to the path that it has under the folder.
Jobs PlanCopy(const std::string& file, const std::string& folder);

}  // namespace tools
