#pragma once
// Cells of the protocol tables: the index and the time, each followed by the blanks that keep
// the columns for values below 10 and below 100.

#include <string>

namespace firno {

std::string indexCell(int i);
std::string timeCell(double t);

}  // namespace firno
