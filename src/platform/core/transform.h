#pragma once

#include <glm/glm.hpp>
#include <bit>
#include <cstdint>
#include <cstring>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/owned_objects.h"

namespace engine {

class GameObject;

// The matrix that scales, then rotates, then moves.
glm::mat4 ComposeMatrix(glm::vec3 position, glm::quat rotation, glm::vec3 scale);

// Position, rotation and scale of a GameObject relative to its parent, and the ordered list of
// its children, which it owns. World position, rotation, scale and matrix are kept once read;
// a kept value is the very number a fresh composition would give. A write touches only the
// object written: it forgets its own kept values and takes a new stamp, and a descendant sees
// the change on its next read, when the stamp it kept no longer matches its parent's.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  glm::vec3 localPosition() const { return localPosition_; }
  glm::quat localRotation() const { return localRotation_; }
  glm::vec3 localScale() const { return localScale_; }
  // Writing the value already there keeps what is kept below (an animated bone held still, a
  // soldier turned to where it faces).
  void SetLocalPosition(glm::vec3 position) {
    if (SameBits(localPosition_, position)) return;
    localPosition_ = position;
    Moved();
  }
  void SetLocalRotation(glm::quat rotation) {
    if (SameBits(localRotation_, rotation)) return;
    localRotation_ = rotation;
    NoteShape();
    Moved();
  }
  void SetLocalScale(glm::vec3 scale) {
    localScale_ = scale;
    NoteShape();
    Moved();
  }

  glm::vec3 position() const;
  glm::quat rotation() const;
  // World scale as if no parent were rotated (exact without skew).
  glm::vec3 lossyScale() const;
  void SetPosition(glm::vec3 position);
  void SetRotation(glm::quat rotation);
  void SetPositionAndRotation(glm::vec3 position, glm::quat rotation);

  // Euler angles in degrees, applied z, then x, then y.
  glm::vec3 eulerAngles() const;
  glm::vec3 localEulerAngles() const;
  void SetEulerAngles(glm::vec3 degrees);
  void SetLocalEulerAngles(glm::vec3 degrees);

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

  glm::vec3 TransformPoint(glm::vec3 local) const;
  glm::vec3 InverseTransformPoint(glm::vec3 world) const;
  glm::vec3 TransformDirection(glm::vec3 local) const { return rotation() * local; }
  glm::vec3 InverseTransformDirection(glm::vec3 world) const;
  // A vector with rotation and scale but no translation.
  glm::vec3 TransformVector(glm::vec3 local) const;
  glm::mat4 localToWorldMatrix() const;
  // Scale, then rotation, then position, in the parent's space.
  glm::mat4 localMatrix() const { return ComposeMatrix(localPosition_, localRotation_, localScale_); }

  // Turns the forward axis towards a world point, keeping `up` as close as possible.
  void LookAt(glm::vec3 worldPoint, glm::vec3 up = glm::vec3(0, 1, 0));
  void Rotate(glm::vec3 eulerDegrees);  // in local space

  Transform* parent() const { return parent_; }
  Transform& root();
  // With worldPositionStays the object keeps its world pose; otherwise its local values.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  bool IsChildOf(const Transform& ancestor) const;

  int childCount() const { return children_.size(); }
  Transform& GetChild(int index) const;
  // Each child's object in order, without GetChild's closing up; no child may come or go
  // meanwhile.
  template <class Call>
  void ForEachChild(Call&& call) const {
    children_.ForEach(call);
  }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // A direct child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;

 private:
  friend class GameObject;
  friend class OwnedObjects;
  friend class Scene;
  friend class WakeHints;
  friend class World;

  enum Kept : std::uint8_t { kPosition = 1, kRotation = 2, kScale = 4, kMatrix = 8 };

  // Never 0, the stamp of no parent; 64 bits, so that none comes round again.
  static std::uint64_t NewStamp() { return ++lastStamp_; }

  OwnedObjects& OwningList();
  std::unique_ptr<GameObject> TakeFromOwner();
  // Bit for bit, so -0 for 0 still counts as a change.
  template <class Value>
  static bool SameBits(const Value& a, const Value& b) {
    return std::memcmp(&a, &b, sizeof(Value)) == 0;
  }
  // A rotation by an exact identity and a scale by exact ones give back every finite number
  // but -0 unchanged, in every step of the full formulas: their zero terms only ever decide the
  // sign of a zero. So an object that only translates may skip them for such values, bit for bit.
  // Read a component at a time, so that a value passed in registers is not stored whole and
  // read back in pieces (a load across two stores waits for both to retire).
  template <class Value>
  static bool Plain(const Value& value) {
    for (int i = 0; i < Value::length(); ++i) {
      const std::uint32_t each = std::bit_cast<std::uint32_t>(value[i]);
      if (each == 0x80000000u || (each & 0x7f800000u) == 0x7f800000u) return false;
    }
    return true;
  }
  void NoteShape() {
    translatesOnly_ = SameBits(localRotation_, glm::quat(1, 0, 0, 0)) && SameBits(localScale_, glm::vec3(1));
  }
  // The world values here may differ from now on.
  void Moved() {
    kept_ = 0;
    stamp_ = NewStamp();
  }
  // Forgets what was kept here under an ancestor that has changed since; before any kept value
  // is trusted. Afterwards the ancestors' kept values are trustworthy too.
  void Validate() const;
  // Of a stale object and its descendants down to this one.
  void RenewDownFrom(const Transform& highest) const;
  // Of a validated object: the kept values, composed where missing. By reference, as a quat
  // returned by value comes back in two registers that are stored and read back whole.
  const glm::quat& KeptRotation() const;
  const glm::vec3& KeptScale() const;
  const glm::mat4& KeptMatrix() const;

  static inline std::uint64_t lastStamp_ = 0;  // main thread only, as the whole hierarchy is
  // Objects taken out of an owning list so far: reparented, made roots, destroyed, kept across
  // loads. While it stands still, every object a walk listed is alive and where it was listed.
  static inline std::uint64_t departures_ = 0;

  // What a frame reads and writes first, together; the hierarchy's bookkeeping after.
  glm::vec3 localPosition_{0};
  glm::quat localRotation_{1, 0, 0, 0};
  glm::vec3 localScale_{1};
  Transform* parent_ = nullptr;
  bool translatesOnly_ = true;  // the identity rotation and unit scale, exactly
  // Kept world values, valid where their bit is set while keptUnder_ is the parent's stamp_.
  mutable std::uint8_t kept_ = 0;
  mutable std::uint64_t stamp_ = NewStamp();
  mutable std::uint64_t keptUnder_ = 0;
  mutable glm::vec3 worldPosition_{0};
  mutable glm::quat worldRotation_{1, 0, 0, 0};
  mutable glm::vec3 worldScale_{1};
  mutable glm::mat4 worldMatrix_{1};
  GameObject& owner_;
  OwnedObjects children_;
  std::size_t ownedSlot_ = 0;  // in the owning list, kept by it
};

}  // namespace engine
