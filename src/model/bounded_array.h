// A fixed array indexed from 0 to Upper inclusive, read and written as
// a(i). An index outside that range throws instead of touching memory.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace corvanel {

template <typename T, std::int64_t Upper>
class BoundedArray {
 public:
  static constexpr std::int64_t kUpper = Upper;

  T& operator()(std::int64_t i) { return items_[Checked(i)]; }
  const T& operator()(std::int64_t i) const { return items_[Checked(i)]; }

  static constexpr std::int64_t UpperBound() { return Upper; }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  static std::size_t Checked(std::int64_t i) {
    if (i < 0 || i > Upper) {
      throw std::out_of_range("array index " + std::to_string(i) + " outside 0.." +
                              std::to_string(Upper));
    }
    return static_cast<std::size_t>(i);
  }

  std::array<T, static_cast<std::size_t>(Upper) + 1> items_{};
};

}  // namespace corvanel
