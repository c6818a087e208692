/*
 * Composes world values from local ones along the chain of parents, and keeps the results until
 * something above changes. World reads call Validate first; KeptRotation, KeptScale and KeptMatrix
 * then fill in what is missing and trust the kept bits without another check. Points and vectors
 * pass through each level's local values instead. World setters convert into the parent's space
 * and end in the local setters. SetParent moves ownership from one list to another, and parent_
 * decides which list that is.
 */
#include "platform/core/transform.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/math/rotation.h"

namespace engine {

// One walk up, writing nothing, in the usual case that nothing above has changed; otherwise
// every object from the highest stale one down is renewed, parents first.
void Transform::Validate() const {
  // The walk does not stop at the first stale object: one higher up may be stale too, and
  // everything below it must be renewed.
  const Transform* highestStale = nullptr;
  for (const Transform* at = this; at->parent_; at = at->parent_) {
    if (at->keptUnder_ != at->parent_->stamp_) highestStale = at;
  }
  if (highestStale) RenewDownFrom(*highestStale);
}

void Transform::RenewDownFrom(const Transform& highest) const {
  // The parent renews first, because keptUnder_ must take its new stamp; with the old one this
  // object would be stale again at the next read.
  if (this != &highest) parent_->RenewDownFrom(highest);
  keptUnder_ = parent_->stamp_;
  kept_ = 0;
  // What the children kept was kept under the old values.
  stamp_ = NewStamp();
}

// Through the parents' local values, as TransformPoint does.
glm::vec3 Transform::position() const {
  Validate();
  if (!(kept_ & kPosition)) {
    worldPosition_ = parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
    kept_ |= kPosition;
  }
  return worldPosition_;
}

glm::quat Transform::rotation() const {
  Validate();
  return KeptRotation();
}

const glm::quat& Transform::KeptRotation() const {
  if (!(kept_ & kRotation)) {
    worldRotation_ = parent_ ? parent_->KeptRotation() * localRotation_ : localRotation_;
    kept_ |= kRotation;
  }
  return worldRotation_;
}

glm::vec3 Transform::lossyScale() const {
  Validate();
  return KeptScale();
}

const glm::vec3& Transform::KeptScale() const {
  if (!(kept_ & kScale)) {
    worldScale_ = parent_ ? parent_->KeptScale() * localScale_ : localScale_;
    kept_ |= kScale;
  }
  return worldScale_;
}

void Transform::SetPosition(glm::vec3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(glm::quat rotation) {
  if (!parent_) {
    SetLocalRotation(rotation);
    return;
  }
  // KeptRotation trusts the kept bits, so they must be validated first.
  parent_->Validate();
  const glm::quat& above = parent_->KeptRotation();
  const bool unturned = SameBits(above, glm::quat(1, 0, 0, 0)) && Plain(rotation);
  SetLocalRotation(unturned ? rotation : glm::inverse(above) * rotation);
}

void Transform::SetPositionAndRotation(glm::vec3 position, glm::quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

glm::vec3 Transform::eulerAngles() const { return EulerAngles(rotation()); }
glm::vec3 Transform::localEulerAngles() const { return EulerAngles(localRotation_); }
void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(Euler(degrees.x, degrees.y, degrees.z)); }
void Transform::SetLocalEulerAngles(glm::vec3 degrees) { SetLocalRotation(Euler(degrees.x, degrees.y, degrees.z)); }

// Up the chain in a loop rather than by calls: a vec3 passed by value is stored and read back
// in a way that stalls on every level.
glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
  glm::vec3 at = local;
  // With a local x of 1, a level at x 5 with scale 2 gives 5 + 2 * 1 = 7, and an unscaled parent
  // at x 10 then gives 17.
  for (const Transform* level = this; level; level = level->parent_) {
    at = level->localPosition_ +
         (level->translatesOnly_ && Plain(at) ? at : level->localRotation_ * (level->localScale_ * at));
  }
  return at;
}

// The parents' inverses apply from the root down: the chain is gathered first so that the point
// stays in registers through a loop.
glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
  // In a chain of 20, the nearest 16 levels are gathered and a call on the seventeenth first takes
  // the point through the upper 4.
  constexpr int kGathered = 16;
  const Transform* chain[kGathered];
  int count = 0;
  const Transform* above = this;
  for (; above && count < kGathered; above = above->parent_) chain[count++] = above;
  // A chain deeper than that takes the point into the space of the part not gathered first.
  glm::vec3 at = above ? above->InverseTransformPoint(world) : world;
  while (count > 0) {
    const Transform& level = *chain[--count];
    const glm::vec3 offset = at - level.localPosition_;
    at = level.translatesOnly_ && Plain(offset) ? offset
                                                : (glm::inverse(level.localRotation_) * offset) / level.localScale_;
  }
  return at;
}

glm::vec3 Transform::InverseTransformDirection(glm::vec3 world) const {
  return glm::inverse(rotation()) * world;
}

glm::vec3 Transform::TransformVector(glm::vec3 local) const {
  glm::vec3 at = local;
  for (const Transform* level = this; level; level = level->parent_) {
    if (!(level->translatesOnly_ && Plain(at))) at = level->localRotation_ * (level->localScale_ * at);
  }
  return at;
}

glm::mat4 ComposeMatrix(glm::vec3 position, glm::quat rotation, glm::vec3 scale) {
  glm::mat4 matrix = glm::mat4_cast(rotation);
  // The columns are the rotated axes, so scaling each one applies the scale before the rotation.
  matrix[0] *= scale.x;
  matrix[1] *= scale.y;
  matrix[2] *= scale.z;
  matrix[3] = glm::vec4(position, 1);
  return matrix;
}

glm::mat4 Transform::localToWorldMatrix() const {
  Validate();
  return KeptMatrix();
}

const glm::mat4& Transform::KeptMatrix() const {
  if (kept_ & kMatrix) return worldMatrix_;
  const glm::mat4 local = localMatrix();
  worldMatrix_ = parent_ ? parent_->KeptMatrix() * local : local;
  kept_ |= kMatrix;
  return worldMatrix_;
}

void Transform::LookAt(glm::vec3 worldPoint, glm::vec3 up) {
  const glm::vec3 direction = worldPoint - position();
  // A point at the object's own position gives no direction, so the rotation stays as it is.
  if (glm::dot(direction, direction) > 0) SetRotation(LookRotation(direction, up));
}

void Transform::Rotate(glm::vec3 eulerDegrees) {
  SetLocalRotation(localRotation_ * Euler(eulerDegrees.x, eulerDegrees.y, eulerDegrees.z));
}

Transform& Transform::root() {
  Transform* at = this;
  while (at->parent_) at = at->parent_;
  return *at;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  // Starts at the object itself, so it counts as its own child; SetParent relies on this to refuse
  // an object as its own parent.
  for (const Transform* at = this; at; at = at->parent_) {
    if (at == &ancestor) return true;
  }
  return false;
}

OwnedObjects& Transform::OwningList() {
  return parent_ ? parent_->children_ : owner_.scene_->roots_;
}

std::unique_ptr<GameObject> Transform::TakeFromOwner() {
  ++departures_;
  return OwningList().Take(owner_);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(*this)) {
    throw std::invalid_argument("Cannot parent " + owner_.name() + " under its own descendant " +
                                parent->owner_.name());
  }
  glm::vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};
  glm::vec3 scale{1};
  // Read while parent_ still leads up the old chain.
  if (worldPositionStays) {
    position = this->position();
    rotation = this->rotation();
    scale = lossyScale();
  }

  // OwningList goes by parent_, so the object must leave before parent_ changes and be added
  // after; in between, self alone owns it.
  std::unique_ptr<GameObject> self = TakeFromOwner();
  parent_ = parent;
  // A root compares no stamps, so without this an object that has just become one would go on
  // returning values kept under its old parent.
  Moved();
  OwningList().Add(std::move(self));
  // Every object is in its root's scene, so one already in the parent's has nothing to change.
  if (parent && owner_.scene_ != parent->owner_.scene_) owner_.SetSceneRecursive(*parent->owner_.scene_);

  if (worldPositionStays) {
    SetPosition(position);
    SetRotation(rotation);
    // Divided axis by axis: a world scale of 6 under a parent of 2 becomes a local 3.
    SetLocalScale(parent ? scale / parent->lossyScale() : scale);
  }
  owner_.RefreshActivation();
}

Transform& Transform::GetChild(int index) const {
  // Checked here because OwnedObjects::at does no range check of its own.
  if (index < 0 || index >= childCount()) {
    throw std::out_of_range("Child index " + std::to_string(index) + " out of range for " + owner_.name());
  }
  return children_.at(index).transform();
}

int Transform::GetSiblingIndex() const { return const_cast<Transform*>(this)->OwningList().IndexOf(owner_); }

void Transform::SetSiblingIndex(int index) {
  OwnedObjects& list = OwningList();
  // The list holds at least this object, so the upper bound is never below 0; among 4 siblings an
  // index of 9 becomes 3.
  list.Move(GetSiblingIndex(), std::clamp(index, 0, list.size() - 1));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(OwningList().size()) - 1); }

Transform* Transform::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (int i = 0; i < children_.size(); ++i) {
    GameObject& child = children_.at(i);
    if (child.name() != head) continue;
    if (slash == std::string_view::npos) return &child.transform();
    // A failed search goes on to the next child of the same name: for "Arm/Hand", a first Arm
    // without a Hand does not hide a second one that has it.
    if (Transform* found = child.transform().Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

}  // namespace engine
