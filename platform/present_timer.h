// When output that goes on between key polls (a list being written) reaches
// the terminal: at most every 50 ms, counted from the last frame or from the
// key that started the work, whichever came later. Counting from the key
// keeps the time a user spent reading a page from firing a frame of the
// half-built next one. The clock is a plain function so that tests drive it.
#pragma once

#include <chrono>

namespace platform {

class PresentTimer {
 public:
  using Clock = std::chrono::steady_clock;
  using Now = Clock::time_point (*)();
  static constexpr std::chrono::milliseconds kInterval{50};

  explicit PresentTimer(Now now = &Clock::now) : now_(now) {}

  // A frame went out, or a key started new work: the next frame waits from here.
  void Restart() { last_ = now_(); }
  // Whether the interval has passed since the last Restart.
  bool Due() const { return now_() - last_ >= kInterval; }

 private:
  Now now_;
  Clock::time_point last_{};
};

}  // namespace platform
