#pragma once
// Lookup of a table row by its id. The tables themselves are constant data; the index is built on
// first use (or by BWAPI_init at load time) and is safe to build from any thread.
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace BWAPI::detail {

template <class Row>
class TableIndex {
 public:
  // `fallback` is the row answered for an id that the table does not hold (the family's Unknown).
  TableIndex(std::span<const Row> rows, int fallbackId) {
    int maxId = 0;
    for (const Row& row : rows) maxId = row.id > maxId ? row.id : maxId;
    byId_.assign(static_cast<std::size_t>(maxId) + 1, nullptr);
    for (const Row& row : rows) {
      const Row*& slot = byId_[static_cast<std::size_t>(row.id)];
      // Two rows with one id would leave one of them unreachable; a table like that is a mistake.
      if (slot != nullptr) throw std::logic_error("type table: two rows with id " + std::to_string(row.id));
      slot = &row;
    }
    fallback_ = byId_.at(static_cast<std::size_t>(fallbackId));
    for (const Row& row : rows) names_.emplace_back(row.name);
    rows_ = rows;
  }
  const Row& row(int id) const {
    const auto index = static_cast<std::size_t>(id);
    if (id < 0 || index >= byId_.size() || byId_[index] == nullptr) return *fallback_;
    return *byId_[index];
  }
  const std::string& name(int id) const {
    return names_[static_cast<std::size_t>(&row(id) - rows_.data())];
  }
  template <class Type>
  std::vector<Type> all() const {
    std::vector<Type> result;
    for (const Row* row : byId_)
      if (row != nullptr) result.emplace_back(row->id);
    return result;
  }

 private:
  std::span<const Row> rows_;
  std::vector<const Row*> byId_;
  std::vector<std::string> names_;
  const Row* fallback_ = nullptr;
};

}  // namespace BWAPI::detail
