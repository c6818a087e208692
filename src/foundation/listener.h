#pragma once

#include <functional>
#include <typeinfo>

#include "foundation/listener_signature.h"

namespace tt {

// A handler bound to its receiver. Two listeners are equal when they name the same handler on the
// same receiver, which is how a listener is found again for removal.
class Listener {
 public:
  virtual ~Listener() = default;
  virtual const ListenerSignature& Signature() const = 0;
  virtual bool Equals(const Listener& other) const = 0;
  // What equal listeners share, so a removal looks among a few rather than every listener: the
  // receiver, or the function of a listener without one.
  virtual const void* Key() const = 0;
};

template <class TSignature>
class TypedListener;

template <class TReturn, class... Args>
class TypedListener<TReturn(Args...)> : public Listener {
 public:
  const ListenerSignature& Signature() const final { return SignatureOf<TReturn, Args...>(); }
  virtual TReturn Invoke(const Args&... args) const = 0;
};

// The receiver is not owned and must stay alive while the listener is registered.
template <class Receiver, class Method, class TReturn, class... Args>
class MethodListener final : public TypedListener<TReturn(Args...)> {
 public:
  MethodListener(Receiver* receiver, Method method) : _receiver(receiver), _method(method) {}

  TReturn Invoke(const Args&... args) const override { return std::invoke(_method, *_receiver, args...); }

  // The Itanium ABI makes == exact for member pointers, virtual ones included. The class is
  // final, so comparing types is the dynamic_cast without its walk: an army leaving removes
  // thousands of listeners.
  bool Equals(const Listener& other) const override {
    if (typeid(other) != typeid(MethodListener)) return false;
    const auto& same = static_cast<const MethodListener&>(other);
    return same._receiver == _receiver && same._method == _method;
  }
  const void* Key() const override { return _receiver; }

 private:
  Receiver* _receiver;
  Method _method;
};

// A free or static function: a listener without receiver.
template <class Function, class TReturn, class... Args>
class FunctionListener final : public TypedListener<TReturn(Args...)> {
 public:
  explicit FunctionListener(Function* function) : _function(function) {}

  TReturn Invoke(const Args&... args) const override { return std::invoke(_function, args...); }

  bool Equals(const Listener& other) const override {
    if (typeid(other) != typeid(FunctionListener)) return false;
    return static_cast<const FunctionListener&>(other)._function == _function;
  }
  const void* Key() const override { return reinterpret_cast<const void*>(_function); }

 private:
  Function* _function;
};

}  // namespace tt
