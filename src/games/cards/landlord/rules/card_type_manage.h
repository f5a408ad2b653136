#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "games/cards/landlord/rules/card_type.h"

class TiXmlDocument;

/// The combinations of one game by their ids, as read from a rule file; assets/rules/landlord.xml
/// shows the format. Only loading changes it, which ends the life of every type handed out.
class CCardTypeManage {
 public:
  /// The client's table. UI thread only.
  static CCardTypeManage& Instance();

  /// Replaces the table, and for the games 0 and 1 sets `g_VarintLogicValueCount`. False, with an
  /// empty table, when the file cannot be read or lacks the game. An absent attribute reads as 0 or
  /// empty, and of two types with one id the first stays.
  bool LoadCardTypeFromXml(const std::string& path, int gameId);
  /// The same from the text of such a file.
  bool LoadCardTypeFromText(const std::string& text, int gameId);

  const std::map<int, CCardType>& GetCardTypes() const { return types_; }
  /// Null when there is none.
  const CCardType* GetCardType(int id) const;
  bool CheckCanCompare(int first, int second) const;
  /// The types that can beat a play of this one: itself, those comparable with it, and then those
  /// of higher levels by descending id.
  std::vector<const CCardType*> GetSearchCarTypes(int id) const;

 private:
  bool Load(const TiXmlDocument& document, int gameId);

  std::map<int, CCardType> types_;
};

/// The decimal numbers between the separators, each cut to a signed byte; 0 for any other piece.
std::vector<int> SliptStringToLongArray(std::string_view text, char separator);
