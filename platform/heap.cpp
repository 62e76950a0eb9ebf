/*
 * Keeps a running total of booked bytes; a request equal to what is free still fits.
 */
#include "platform/heap.h"

#include "platform/errors.h"

namespace platform {

void Heap::Take(std::int64_t bytes) {
  if (bytes > FreeMemory()) RaiseRunTimeError(203);
  taken_ += bytes;
}

void Heap::Give(std::int64_t bytes) {
  taken_ -= bytes;
  if (taken_ < 0) taken_ = 0;
}

}  // namespace platform
