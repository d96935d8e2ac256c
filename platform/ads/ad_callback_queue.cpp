/*
 * Carries callbacks from the threads that post them to the thread that drains, through two lists.
 * Posts go into entries_ under the mutex; drain() moves what is due into delivering_, which the
 * lock does not cover, and runs it once the lock is released. That is why a callback may itself
 * post, drop or clear without deadlock.
 */
#include "platform/ads/ad_callback_queue.h"

#include <algorithm>

namespace tt::ads {

void AdCallbackQueue::post(const void* owner, int64_t dueFrame, Callback callback) {
  std::lock_guard lock(mutex_);
  entries_.push_back({owner, dueFrame, nextOrder_++, std::move(callback)});
}

int AdCallbackQueue::drain(int64_t frame) {
  {
    std::lock_guard lock(mutex_);
    auto due = std::stable_partition(entries_.begin(), entries_.end(),
                                     [frame](const Entry& e) { return e.dueFrame > frame; });
    delivering_.assign(std::make_move_iterator(due), std::make_move_iterator(entries_.end()));
    entries_.erase(due, entries_.end());
  }
  // With entries due at 10, 0 and 12, drain(10) leaves the 12 waiting, runs the 0 and then the 10,
  // and returns 2.
  std::sort(delivering_.begin(), delivering_.end(), [](const Entry& a, const Entry& b) {
    return a.dueFrame != b.dueFrame ? a.dueFrame < b.dueFrame : a.order < b.order;
  });
  int ran = 0;
  for (deliveringAt_ = 0; deliveringAt_ < delivering_.size(); ++deliveringAt_) {
    Callback callback = std::move(delivering_[deliveringAt_].callback);
    if (!callback) continue;  // dropped during this drain
    callback();
    ++ran;
  }
  delivering_.clear();
  deliveringAt_ = 0;
  return ran;
}

void AdCallbackQueue::drop(const void* owner) {
  // Starts past the running entry, whose callback drain() has already moved out. Emptying
  // callbacks instead of erasing entries keeps drain()'s index valid.
  for (size_t i = deliveringAt_ + 1; i < delivering_.size(); ++i)
    if (delivering_[i].owner == owner) delivering_[i].callback = nullptr;
  std::lock_guard lock(mutex_);
  std::erase_if(entries_, [owner](const Entry& e) { return e.owner == owner; });
}

void AdCallbackQueue::clear() {
  for (size_t i = deliveringAt_ + 1; i < delivering_.size(); ++i) delivering_[i].callback = nullptr;
  std::lock_guard lock(mutex_);
  entries_.clear();
}

size_t AdCallbackQueue::pending() const {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

}  // namespace tt::ads
