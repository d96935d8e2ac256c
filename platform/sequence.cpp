/*
 * Drives waiting coroutines from a list of entries, each owning one root coroutine. start() runs a
 * sequence to its first wait, and resumeDue() continues those whose wait is over. Awaitables store
 * the wait in the promise, and child links lead from the root to the innermost sequence, the one
 * to resume. An empty root marks a finished entry, which stays listed until resumeDue() or clear()
 * erases it.
 */
#include "platform/sequence.h"

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/time.h"

namespace tt {

// Rethrowing gives access to the exception's type. Since it is swallowed here, the coroutine goes
// on to its final suspend, so a parent awaiting a failed nested sequence continues as after a
// normal end.
void Sequence::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::error(std::string("A timed sequence stopped with an error: ") + e.what());
  } catch (...) {
    Log::error("A timed sequence stopped with an unknown error");
  }
}

std::coroutine_handle<> Sequence::FinalAwaiter::await_suspend(Handle h) noexcept {
  // A nested sequence hands control back to the one awaiting it.
  promise_type& p = h.promise();
  p.finished = true;
  // Unlinked before control moves on; otherwise the next run() would pick this finished coroutine
  // and resume it, which is undefined behaviour.
  if (p.parent) p.parent->child = nullptr;
  if (p.continuation) return p.continuation;
  // A root has no continuation; the no-op handle returns control to the resume() call in run().
  return std::noop_coroutine();
}

std::coroutine_handle<> Sequence::await_suspend(Handle parent) noexcept {
  // The links must be in place before the handle is returned, because the nested sequence may
  // reach its end without waiting and then needs its parent.
  parent.promise().child = &handle_.promise();
  handle_.promise().parent = &parent.promise();
  handle_.promise().continuation = parent;
  return handle_;  // run the nested sequence now, up to its first wait
}

void Wait::await_suspend(Sequence::Handle h) const noexcept {
  // Wait(0.5f) at time 2.0 in frame 120 stores until 2.5 and afterFrame 120, so even a zero wait
  // is not due before frame 121.
  h.promise().wait = {WaitState::Kind::Scaled, Time::time() + seconds, Time::frameCount()};
}
void WaitReal::await_suspend(Sequence::Handle h) const noexcept {
  h.promise().wait = {WaitState::Kind::Real, Time::realtimeSinceStartup() + seconds,
                      Time::frameCount()};
}
void NextFrame::await_suspend(Sequence::Handle h) const noexcept {
  h.promise().wait = {WaitState::Kind::Frame, 0, Time::frameCount()};
}

// ---------------------------------------------------------------------------------------

Sequences::~Sequences() {
  clear();
}

void Sequences::clear() {
  // Destroying a coroutine that is not suspended is undefined, so a running entry is kept.
  for (auto& e : entries_)
    if (e->root && !e->running) {
      e->root.destroy();
      e->root = {};
    }
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return !e->root; });
}

void Sequences::start(Component& owner, Sequence s) {
  if (!s.valid()) return;
  // On this return s still owns the coroutine, and its destructor frees the frame that never ran.
  if (!owner.gameObject().activeInHierarchy()) {
    Log::warning("A timed sequence could not start because \"" + owner.gameObject().name() +
                 "\" is inactive");
    return;
  }
  auto e = std::make_unique<Entry>();
  e->owner = &owner;
  // Kept for comparing addresses in stopAll() and countOf(), whereas owner can turn null.
  e->raw = &owner;
  e->root = s.release();
  // The reference survives growth of entries_ when the sequence starts others, because the vector
  // holds pointers to separately allocated entries.
  Entry& ref = *e;
  entries_.push_back(std::move(e));
  run(ref);
}

void Sequences::run(Entry& e) {
  // The sequence to resume is the innermost one being awaited.
  Sequence::promise_type* p = &e.root.promise();
  while (p->child) p = p->child;
  auto leaf = Sequence::Handle::from_promise(*p);
  p->wait = {};
  e.running = true;
  leaf.resume();
  e.running = false;
  // stopAll() can only mark a running entry, so the mark is acted on once control is back here.
  if (e.root.done() || e.stopRequested) {
    e.root.destroy();
    e.root = {};
  }
}

static bool isDue(const WaitState& w) {
  if (Time::frameCount() <= w.afterFrame) return false;
  // With until at 2.5, a clock of 2.4999995 already counts as reached.
  constexpr double kSlack = 1e-6;  // frame times add up in floats
  switch (w.kind) {
    case WaitState::Kind::None:
    case WaitState::Kind::Frame:
      return true;
    case WaitState::Kind::Scaled:
      return Time::time() + kSlack >= w.until;
    case WaitState::Kind::Real:
      return Time::realtimeSinceStartup() + kSlack >= w.until;
  }
  return true;
}

void Sequences::resumeDue() {
  // The count is fixed first: sequences started during this pass have already run to their first
  // wait and are looked at in the next pass. Erasing waits until the end so that indexes stay
  // valid.
  size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    Entry& e = *entries_[i];
    if (!e.root) continue;
    Component* owner = e.owner.get();
    if (!owner || !owner->gameObject().activeInHierarchy()) {
      e.root.destroy();
      e.root = {};
      continue;
    }
    Sequence::promise_type* p = &e.root.promise();
    while (p->child) p = p->child;
    if (isDue(p->wait)) run(e);
  }
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return !e->root; });
}

void Sequences::stopAll(const Component& owner) {
  for (auto& e : entries_) {
    if (e->raw != &owner || !e->root) continue;
    if (e->running) {
      e->stopRequested = true;
    } else {
      e->root.destroy();
      e->root = {};
    }
  }
}

// An entry marked to stop no longer counts, even while its coroutine is still running.
int Sequences::countOf(const Component& owner) const {
  int n = 0;
  for (auto& e : entries_)
    if (e->raw == &owner && e->root && !e->stopRequested) ++n;
  return n;
}

}  // namespace tt
