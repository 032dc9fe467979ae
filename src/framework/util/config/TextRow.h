#pragma once

#include <map>
#include <string>

namespace gr {

/// One row of a table whose cells are all text, by the names of its columns.
using TextRow = std::map<std::string, std::string, std::less<>>;

}  // namespace gr
