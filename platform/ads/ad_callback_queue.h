// The road of the ads SDK's answers from its threads to the main thread.
//
// Rules:
// - post() may be called from any thread; drain() and drop() only from the main thread.
// - The engine drains the queue once per frame, right after Start and before the physics
//   steps and Update (engine.h); that is the only place where the game hears from the SDK.
// - An entry is delivered at the first drain whose frame is at least its due frame (0: the
//   next drain), in order of due frame, then of posting. Entries posted while a drain
//   delivers wait for the next drain, so an answer never arrives inside the call that led
//   to it.
// - drop(owner) forgets every entry of that owner not yet delivered, also those of the
//   drain under way: nothing of an owner runs after it was dropped. clear() does that for
//   every owner.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace tt::ads {

class AdCallbackQueue {
 public:
  using Callback = std::function<void()>;

  void post(const void* owner, int64_t dueFrame, Callback callback);
  // Delivers what is due at `frame`; returns how many ran.
  int drain(int64_t frame);
  void drop(const void* owner);
  void clear();
  // Entries waiting, for tests and the state dump.
  size_t pending() const;

 private:
  struct Entry {
    const void* owner;
    int64_t dueFrame;
    uint64_t order;
    Callback callback;
  };
  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
  uint64_t nextOrder_ = 0;
  // The entries of the drain under way (main thread only).
  std::vector<Entry> delivering_;
  size_t deliveringAt_ = 0;
};

}  // namespace tt::ads
