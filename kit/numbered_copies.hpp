#pragma once

#include <string>
#include <string_view>

// Every old version of a file written anew is kept beside it as a numbered copy, NAME.~N~: N counts from
// 1, with no leading zero and as many digits as it takes, the highest number the newest. The numbers are
// kept as their digits, so that no copy can be numbered past the end of a machine word.
namespace kit {

/// The name of the numbered copy `number` (its digits) of the file `name`: NAME.~NUMBER~.
std::string numberedCopyName(std::string_view name, std::string_view number);

/// The number of `candidate` as a numbered copy of the file `name`, as its digits; empty when it is
/// none.
std::string_view numberOfCopy(std::string_view candidate, std::string_view name);

/// True when the copy number `a` is below `b`; no number (the empty text) is below every number.
bool copyNumberBelow(std::string_view a, std::string_view b);

/// The copy number one above `number`: 1 above none, 10 above 9, and so on without an end.
std::string copyNumberAfter(std::string_view number);

/// True when `candidate` is the temporary that a copy of the file `name` is written to before it gets
/// its number: NAME.~N~ and six letters or digits.
bool isCopyTemporary(std::string_view candidate, std::string_view name);

}  // namespace kit
