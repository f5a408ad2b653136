/*
 * Reads the card types of one game from XML into a table by id and answers which types may be
 * compared or searched. Both loaders parse a document and hand it to Load, which replaces the
 * table and picks the game's ranking of ace and two. The lookups then work on that table until the
 * next load.
 */
#include "games/cards/landlord/rules/card_type_manage.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

std::vector<const TiXmlElement*> ChildrenOf(const TiXmlElement& parent) {
  std::vector<const TiXmlElement*> children;
  for (const auto* child = parent.FirstChildElement(); child; child = child->NextSiblingElement()) {
    children.push_back(child);
  }
  return children;
}

int Number(const TiXmlElement& element, const char* attribute) {
  // The query leaves the value alone when the attribute is missing or no number, so 0 is the
  // default for every numeric attribute.
  int value = 0;
  element.QueryIntAttribute(attribute, &value);
  return value;
}

std::string Text(const TiXmlElement& element, const char* attribute) {
  const char* text = element.Attribute(attribute);
  return text ? text : "";
}

std::vector<int> List(const TiXmlElement& element, const char* attribute) {
  return SliptStringToLongArray(Text(element, attribute), ',');
}

void ReadValueLimits(const TiXmlElement& element, CCardValueLimits& limits) {
  limits.SetLimiterValues(List(element, "LimitValues"));
  limits.SetExcludeValues(List(element, "ExcludeValues"));
}

CCardType ReadType(const TiXmlElement& element) {
  // Further values missing from the XML become 0 or an empty list, which is how a type leaves a
  // constraint out.
  CCardType type(Number(element, "ID"), Text(element, "Name"), Number(element, "Level"),
                 Number(element, "Count"), Number(element, "Flush") != 0);
  ReadValueLimits(element, type);
  type.SetComparableCardTypes(List(element, "Compare"));
  type.SetScale(List(element, "Scale"));
  type.SetLowerBound(Number(element, "LengthLowerBound"));
  for (const TiXmlElement* child : ChildrenOf(element)) {
    CCardLimiter limiter;
    limiter.SetLimitId(Number(*child, "SameCount"));
    limiter.SetLine(Number(*child, "Line") != 0);
    ReadValueLimits(*child, limiter);
    type.InsertLimiter(limiter.GetLimitId(), limiter);
  }
  return type;
}

}  // namespace

CCardTypeManage& CCardTypeManage::Instance() {
  static CCardTypeManage instance;
  return instance;
}

bool CCardTypeManage::LoadCardTypeFromXml(const std::string& path, int gameId) {
  TiXmlDocument document;
  // The outcome is not tested here because Load asks the document for its error.
  document.LoadFile(path.c_str());
  return Load(document, gameId);
}

bool CCardTypeManage::LoadCardTypeFromText(const std::string& text, int gameId) {
  TiXmlDocument document;
  document.Parse(text.c_str());
  return Load(document, gameId);
}

bool CCardTypeManage::Load(const TiXmlDocument& document, int gameId) {
  constexpr int kGameWithLowTwo = 1;
  // Emptied before the document is checked, so a failed load leaves no types, and pointers handed
  // out by GetCardType end here.
  types_.clear();
  // Ranks are set even if the document turns out to be unusable. A game with neither id keeps the
  // ranking that was in force.
  if (gameId == landlord::kGameId) g_VarintLogicValueCount = 2;
  if (gameId == kGameWithLowTwo) g_VarintLogicValueCount = 1;

  const TiXmlElement* root = document.FirstChildElement("root");
  if (document.Error() || !root) return false;
  bool found = false;
  for (const TiXmlElement* game : ChildrenOf(*root)) {
    if (Number(*game, "ID") != gameId) continue;
    found = true;
    for (const TiXmlElement* element : ChildrenOf(*game)) {
      const CCardType type = ReadType(*element);
      // The first type with an id stays; a later one with the same id is dropped.
      types_.emplace(type.GetID(), type);
    }
  }
  return found;
}

const CCardType* CCardTypeManage::GetCardType(int id) const {
  const auto found = types_.find(id);
  return found == types_.end() ? nullptr : &found->second;
}

bool CCardTypeManage::CheckCanCompare(int first, int second) const {
  const CCardType* type = GetCardType(first);
  // An id always compares with itself, even if the table lacks it. Otherwise only the list of the
  // first type counts, so the order of the arguments matters.
  return first == second || (type && type->CheckCanCompare(second));
}

std::vector<const CCardType*> CCardTypeManage::GetSearchCarTypes(int id) const {
  const CCardType* type = GetCardType(id);
  if (!type) return {};
  // The type itself leads, then those it lists, then all that outrank it, from the highest id
  // down. Types of an equal level get in only through the list.
  std::vector<const CCardType*> found = {type};
  for (const int other : type->GetComparableCardTypes()) {
    if (const CCardType* comparable = GetCardType(other)) found.push_back(comparable);
  }
  for (auto entry = types_.rbegin(); entry != types_.rend(); ++entry) {
    if (CompareLevel(type->GetLevel(), entry->second.GetLevel()) == Comparison::SecondHigher) {
      found.push_back(&entry->second);
    }
  }
  return found;
}

std::vector<int> SliptStringToLongArray(std::string_view text, char separator) {
  constexpr int kDecimal = 10;
  std::vector<int> values;
  // Empty text gives no values, but an empty piece gives 0: "3,,5" becomes 3, 0, 5 and "3,"
  // becomes 3, 0.
  for (size_t start = 0; !text.empty() && start <= text.size();) {
    // Without a further separator the piece runs to the end of the text, and the next start lies
    // beyond it, which ends the loop.
    const size_t end = std::min(text.find(separator, start), text.size());
    const std::string piece(text.substr(start, end - start));
    values.push_back(static_cast<int8_t>(std::strtol(piece.c_str(), nullptr, kDecimal)));
    start = end + 1;
  }
  return values;
}
