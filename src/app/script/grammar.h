/// The grammar of layout scripts, free of what any keyword does.
///
/// A script is statements separated by ";". A call is a keyword at the very start of a statement or
/// argument, then its arguments in parentheses. Nothing is quoted, escaped or trimmed. Arguments
/// are evaluated first, left to right; text that is no call stands for itself. No text is an error.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace script {

/// The evaluated arguments of one call. An argument that was not given reads as the empty text.
class Arguments {
 public:
  void Append(std::string value) { values_.push_back(std::move(value)); }

  size_t size() const { return values_.size(); }
  const std::string& operator[](size_t index) const;

  /// The argument's leading number; 0 when it has none.
  int Integer(size_t index) const;
  double Number(size_t index) const;

 private:
  std::vector<std::string> values_;
};

/// Makes one call and gives its value, or nothing when the name is no keyword.
using Caller = std::function<std::optional<std::string>(std::string_view name, const Arguments&)>;

/// Evaluates `text` up to its end or the first "," or ")" that belongs to no call, and appends the
/// value to `result`. Returns the number of characters consumed, that terminator not counted.
size_t Evaluate(std::string_view text, const Caller& call, std::string& result);

}  // namespace script
