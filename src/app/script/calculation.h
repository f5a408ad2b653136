/// The script keywords that compute a text from their arguments alone.
#pragma once

#include <string>

#include "app/script/grammar.h"

namespace script {

/// Arithmetic, written with six decimals. A divisor next to zero gives "0".
std::string Add(const Arguments& arguments);
std::string Sub(const Arguments& arguments);
std::string Mul(const Arguments& arguments);
std::string Div(const Arguments& arguments);
/// Digit(value,decimals)
std::string Digit(const Arguments& arguments);

/// If(left<right,then,else): "=" compares texts; "<", "<=", ">" and ">=" compare numbers.
std::string If(const Arguments& arguments);
/// CaseOf(value,key=text,key=text...)
std::string CaseOf(const Arguments& arguments);

std::string Concat(const Arguments& arguments);
/// Format(pattern,value...): each value takes the place of the first "%s" that is left.
std::string Format(const Arguments& arguments);

/// Seconds since 1970, with two decimals.
std::string GetTimeofday(const Arguments& arguments);
/// The local date as year-month-day.
std::string GetDate(const Arguments& arguments);

}  // namespace script
