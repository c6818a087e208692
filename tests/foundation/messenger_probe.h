#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "foundation/message.h"

namespace tt::test {

// An event with an int payload, and one that the tests leave without listeners unless they say so.
inline constexpr std::string_view kEvent = Message::OnStageCompleted;
inline constexpr std::string_view kUnknownEvent = Message::RvAdWatched;

// A receiver that writes each call into a shared log as "name" or "name:payload", so tests can
// check who was called, with what, and in which order across receivers.
class Probe {
 public:
  Probe(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(&log) {}
  virtual ~Probe() = default;

  void OnEvent() { _log->push_back(_name); }
  void OnInt(int value) { Write(value); }
  void OnOtherInt(int value) { Write(value); }
  void OnIntConst(int value) const { Write(value); }
  virtual void OnIntVirtual(int value) { Write(value); }
  void OnFloat(float) { Write("float"); }
  void OnIntBool(int value, bool) { Write(value); }
  void OnThree(int number, const std::string& text, bool flag) {
    Write(std::to_string(number) + "," + text + "," + (flag ? "true" : "false"));
  }
  int Tenfold(int value) {
    Write(value);
    return value * 10;
  }
  int Double(int value) {
    Write(value);
    return value * 2;
  }
  void Fail(int) { throw std::logic_error(_name); }

  // Runs Hook once; a broadcast started from inside it does not run it again.
  void OnIntThenHook(int value) {
    Write(value);
    if (auto run = std::exchange(Hook, nullptr)) run();
  }

  std::function<void()> Hook;

 private:
  void Write(int value) const { Write(std::to_string(value)); }
  void Write(const std::string& payload) const { _log->push_back(_name + ":" + payload); }

  std::string _name;
  std::vector<std::string>* _log;
};

inline void IgnoreInt(int) {}

}  // namespace tt::test
