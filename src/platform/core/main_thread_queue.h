#pragma once
// Temporary stand-in until the real queue lands.
#include <functional>
#include <mutex>
#include <vector>
namespace engine {
class MainThreadQueue {
 public:
  void Post(std::function<void()> f) { std::lock_guard l(m_); q_.push_back(std::move(f)); }
  void Drain() { std::vector<std::function<void()>> q; { std::lock_guard l(m_); q.swap(q_); } for (auto& f : q) f(); }
 private:
  std::mutex m_; std::vector<std::function<void()>> q_;
};
}
