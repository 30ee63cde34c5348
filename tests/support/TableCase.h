#pragma once
// For tables of cases (one row struct per case, with a `name`): the instantiated tests take the
// row's name, and gtest prints a row by that name instead of its bytes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace table_case {

struct CaseName {
  template <class Case>
  std::string operator()(const testing::TestParamInfo<Case>& row) const {
    return row.param.name;
  }
};

}  // namespace table_case

// Declares, beside a row struct, the printer that gtest finds for it by argument-dependent lookup.
#define PRINT_ROW_BY_NAME(Row) \
  [[maybe_unused]] void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }
