// Multicast events: a list of callbacks raised together.
//
// Rules:
// - Subscribers are called in subscription order. Raising an event without subscribers does
//   nothing.
// - A subscription is identified by its target and its operation (a member function, or a
//   key text for lambdas); unsubscribing with the same pair removes it. Subscribing the same
//   pair twice adds it twice (and unsubscribing removes the last one), as multicast
//   delegates do.
// - The list is fixed when a raise starts: subscribers added during a raise are first called
//   on the next raise; a subscriber removed during a raise is not called any more, even in
//   the raise under way.
// - A subscriber whose target is a destroyed Object is skipped and dropped.
#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ref.h"

namespace tt {

template <class... Args>
class Event {
 public:
  // Subscribe a member function of an engine object (a component).
  template <class C>
  void add(C* target, void (C::*method)(Args...)) {
    push(
        target, keyOf(method), [target, method](Args... a) { (target->*method)(a...); },
        lifeOf(target));
  }
  template <class C>
  void remove(C* target, void (C::*method)(Args...)) {
    erase(target, keyOf(method));
  }
  // Subscribe any callable under a (target, key) identity.
  void add(const void* target, std::string_view key, std::function<void(Args...)> fn) {
    push(target, std::string(key), std::move(fn), nullptr);
  }
  void remove(const void* target, std::string_view key) { erase(target, std::string(key)); }
  // Removes every subscription of a target.
  void removeAll(const void* target) {
    for (auto& e : entries_)
      if (e->target == target) e->removed = true;
    compact();
  }
  void clear() {
    for (auto& e : entries_) e->removed = true;
    entries_.clear();
  }

  void raise(Args... args) {
    if (entries_.empty()) return;
    auto snapshot = entries_;
    for (auto& e : snapshot) {
      if (e->removed) continue;
      if (e->life && !e->life->alive) {
        e->removed = true;
        continue;
      }
      e->fn(args...);
    }
    compact();
  }
  void operator()(Args... args) { raise(args...); }

  int subscriberCount() const { return static_cast<int>(entries_.size()); }
  bool empty() const { return entries_.empty(); }

 private:
  struct Entry {
    const void* target;
    std::string key;
    std::function<void(Args...)> fn;
    std::shared_ptr<LifeToken> life;
    bool removed = false;
  };

  template <class M>
  static std::string keyOf(M method) {
    std::string k(sizeof(M), '\0');
    std::memcpy(k.data(), &method, sizeof(M));
    return k;
  }
  template <class C>
  static std::shared_ptr<LifeToken> lifeOf(C* target) {
    if constexpr (std::is_base_of_v<Object, C>)
      return target->lifeToken();
    else
      return nullptr;
  }
  void push(const void* target, std::string key, std::function<void(Args...)> fn,
            std::shared_ptr<LifeToken> life) {
    auto e = std::make_shared<Entry>();
    e->target = target;
    e->key = std::move(key);
    e->fn = std::move(fn);
    e->life = std::move(life);
    entries_.push_back(std::move(e));
  }
  void erase(const void* target, const std::string& key) {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      if ((*it)->target == target && (*it)->key == key && !(*it)->removed) {
        (*it)->removed = true;
        entries_.erase(std::next(it).base());
        return;
      }
    }
  }
  void compact() {
    std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return e->removed; });
  }

  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace tt
