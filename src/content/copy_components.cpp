/*
 * Copies chosen physics parts from one object tree to another, pairing objects by name and not by
 * their place in the tree. Both trees are first flattened into lists of their active objects,
 * parents before children. Each source object then gives its parts to every target of the same
 * name, with bodies before joints, because a copied joint looks for its connected body among the
 * targets.
 */
#include "content/copy_components.h"

#include <vector>

#include "platform/log/log.h"
#include "platform/physics/character_joint.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace tt {
namespace {

using Nodes = std::vector<engine::GameObject*>;

// By the objects' own flags, so that it also works on a copy still being built.
void CollectActive(engine::GameObject& object, Nodes& out) {
  // An inactive object also drops everything below it, even children that are active themselves.
  if (!object.activeSelf()) return;
  out.push_back(&object);
  for (int i = 0; i < object.transform().childCount(); ++i) CollectActive(object.transform().GetChild(i).gameObject(), out);
}

// If several objects share the name, the first in the collected order wins, which puts a parent
// ahead of its children.
engine::GameObject* FirstNamed(const Nodes& nodes, const std::string& name) {
  for (engine::GameObject* node : nodes) {
    if (node->name() == name) return node;
  }
  return nullptr;
}

// Adds a copy of `source` to every target of its object's name.
template <class Part, class CopyInto>
void CopyToNamesakes(const engine::GameObject& source, const Nodes& targets, CopyInto copyInto) {
  const Part* part = source.GetComponent<Part>();
  if (!part) return;
  for (engine::GameObject* target : targets) {
    if (target->name() == source.name()) copyInto(*part, target->AddComponent<Part>());
  }
}

// The source's connected body belongs to the source tree, so it is swapped for the target's
// namesake; copying it as it is would tie the two trees together. A joint with no connected body
// keeps the new joint's default.
void CopyJoint(const engine::CharacterJoint& from, engine::CharacterJoint& to, const Nodes& targets) {
  to.anchor = from.anchor;
  to.swingLimitDegrees = from.swingLimitDegrees;
  to.twistLimitDegrees = from.twistLimitDegrees;
  const engine::Rigidbody* connected = from.connectedBody.Get();
  if (!connected) return;
  const std::string& name = connected->gameObject().name();
  if (engine::GameObject* namesake = FirstNamed(targets, name)) {
    // Finds only a body that is already there. A parent's body is copied before its children's
    // joints, so a joint to an ancestor can rely on it when bodies are copied too.
    to.connectedBody = namesake->GetComponent<engine::Rigidbody>();
  } else {
    engine::log::Error("CopyComponents: no object is named \"" + name + "\" for the connected body of the joint on \"" +
                       from.gameObject().name() + "\"");
  }
}

}  // namespace

void CopyComponents(engine::GameObject& fromGO, engine::GameObject& toGO, const CopiedParts& parts) {
  Nodes sources;
  Nodes targets;
  CollectActive(fromGO, sources);
  CollectActive(toGO, targets);
  for (const engine::GameObject* source : sources) {
    if (parts.boxColliders) {
      CopyToNamesakes<engine::BoxCollider>(*source, targets, [](const engine::BoxCollider& from, engine::BoxCollider& to) {
        to.size = from.size;
        to.center = from.center;
      });
    }
    if (parts.capsuleColliders) {
      CopyToNamesakes<engine::CapsuleCollider>(*source, targets,
                                               [](const engine::CapsuleCollider& from, engine::CapsuleCollider& to) {
                                                 to.radius = from.radius;
                                                 to.center = from.center;
                                                 to.height = from.height;
                                               });
    }
    if (parts.rigidBodies) {
      CopyToNamesakes<engine::Rigidbody>(*source, targets, [](const engine::Rigidbody& from, engine::Rigidbody& to) {
        // The only body setting carried over; the rest stay as AddComponent made them.
        to.isKinematic = from.isKinematic;
      });
    }
    if (parts.joints) {
      CopyToNamesakes<engine::CharacterJoint>(
          *source, targets, [&](const engine::CharacterJoint& from, engine::CharacterJoint& to) { CopyJoint(from, to, targets); });
    }
  }
  // Logged even when no names matched and nothing was copied.
  engine::log::Info("Copy done!");
}

}  // namespace tt
