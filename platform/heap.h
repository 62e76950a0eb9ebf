// The heap account. Every sized block the program takes (entry blocks, question
// lists, the value store, the file select list, ...) is booked here, so that
// "free memory" and "largest free block" mean what the program's memory checks
// expect. The real storage comes from the C++ allocator.
#pragma once

#include <cstdint>

namespace platform {

class Heap {
 public:
  // Large enough that no memory warning appears in real use.
  static constexpr std::int64_t kDefaultBudget = 64 * 1024 * 1024;

  explicit Heap(std::int64_t budget = kDefaultBudget) : budget_(budget) {}

  // Books a block; a request beyond what is free is heap overflow (run-time
  // error 203), as it was on the original heap.
  void Take(std::int64_t bytes);
  void Give(std::int64_t bytes);

  std::int64_t FreeMemory() const { return budget_ - taken_; }
  // One contiguous budget: the largest block is everything that is free.
  std::int64_t LargestBlock() const { return FreeMemory(); }
  std::int64_t Taken() const { return taken_; }
  void SetBudget(std::int64_t budget) { budget_ = budget; }

 private:
  std::int64_t budget_;
  std::int64_t taken_ = 0;
};

}  // namespace platform
