/*
 * Keeps a tree of transforms in which only the local pose is stored and world values are derived
 * through the parents. Every setter ends in MarkDirty, which invalidates the subtree, and
 * localToWorldMatrix rebuilds the cached matrix on the next read. World setters convert to local
 * space first and then go through the local ones. SetParent rewires the tree, optionally
 * re-expresses the pose under the new parent, and refreshes the active state of the object.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

PATROL_REFLECT(Transform) {
    type.property("position", &Transform::position, &Transform::SetPosition);
    type.property("rotation", &Transform::rotation, &Transform::SetRotation);
    type.property("eulerAngles", &Transform::eulerAngles, &Transform::SetEulerAngles);
    type.property("localPosition", &Transform::localPosition, &Transform::SetLocalPosition);
    type.property("localRotation", &Transform::localRotation, &Transform::SetLocalRotation);
    type.property("localEulerAngles", &Transform::localEulerAngles, &Transform::SetLocalEulerAngles);
    type.property("localScale", &Transform::localScale, &Transform::SetLocalScale);
    type.readonly("childCount", &Transform::childCount);
}

void Transform::MarkDirty() {
    // Every descendant's pose changes too, so every version is bumped, even of
    // transforms whose cached matrix is already stale.
    ++version_;
    // Because the whole subtree is marked, a clean cache implies that nothing above it has
    // changed, and readers need to test only their own flag.
    dirty_ = true;
    for (Transform* child : children_) child->MarkDirty();
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    // Normalising here stops repeated Rotate calls from drifting away from unit length through
    // rounding.
    localRotation_ = glm::normalize(q);
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    MarkDirty();
}

const Matrix4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        // Read from right to left: a point is scaled first, then rotated, then moved.
        Matrix4 local = glm::translate(Matrix4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                        glm::scale(Matrix4(1), localScale_);
        // The recursion refreshes stale ancestors on the way, so the parent's matrix is current
        // before it is used.
        world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        dirty_ = false;
    }
    return world_;
}

Matrix4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

Vector3 Transform::position() const {
    return Vector3(localToWorldMatrix()[3]);
}

Quaternion Transform::rotation() const {
    // Composed from the quaternions rather than taken from the matrix, so scale cannot distort it.
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

Vector3 Transform::lossyScale() const {
    // A product per axis: a local scale of 3 under a parent of 2 gives 6. It leaves out the skew
    // that a rotated child gets under an unevenly scaled parent.
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const Quaternion& q) {
    // Solves parent * local = q for the local rotation.
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    // With w = 1 the translation applies; the vector variants use w = 0, which leaves it out but
    // keeps rotation and scale.
    return Vector3(localToWorldMatrix() * Vector4(p, 1));
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(worldToLocalMatrix() * Vector4(p, 1));
}

Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
    // Only the rotation is undone, so the length of the direction is kept whatever the scale.
    return glm::inverse(rotation()) * d;
}

Vector3 Transform::TransformVector(const Vector3& v) const {
    return Vector3(localToWorldMatrix() * Vector4(v, 0));
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    return Vector3(worldToLocalMatrix() * Vector4(v, 0));
}

void Transform::Translate(const Vector3& delta, Space relativeTo) {
    // TransformDirection ignores scale, so a Self delta is measured in world units along this
    // transform's own axes.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    const Quaternion q = math::Euler(eulers);
    // Multiplying on the right turns about the transform's own axes, on the left about the
    // world's.
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo) {
    const Quaternion q = math::AngleAxis(degrees, axis);
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion q = math::AngleAxis(degrees, axis);
    // Turns the offset from the pivot: at (3,0,0), half a turn about a vertical axis through
    // (1,0,0) takes the offset (2,0,0) to (-2,0,0) and the position to (-1,0,0).
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
    const Vector3 d = target - position();
    // A target this close gives no usable direction, so the rotation stays as it is.
    if (glm::length(d) < 1e-6f) return;
    SetRotation(math::LookRotation(d, up));
}

// Only cuts the links in both directions. The pose is not marked dirty here, so a caller that
// keeps the transform has to do that, as SetParent does.
void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // The walk starts at the new parent itself, so parenting a transform to itself is refused as
    // well. A cycle would make every walk up the chain endless.
    for (Transform* p = parent; p; p = p->parent_) {
        if (p == this) {
            Debug::LogError("Cannot make '" + name() + "' a child of its own descendant '" + parent->name() + "'");
            return;
        }
    }
    // The world pose and the scene have to be read while the old parent is still linked, as they
    // are derived through it.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    GameObject& go = gameObject();
    const int formerScene = go.world().RootSceneHandle(go);
    DetachFromParent();
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(this);
    } else {
        go.sceneHandle_ = formerScene;  // a new root stays in the scene it was in
    }
    if (worldPositionStays) {
        // The fields are written directly so that the subtree is marked once, at the end, and not
        // for each part of the pose.
        localPosition_ = parent ? parent->InverseTransformPoint(worldPos) : worldPos;
        localRotation_ = parent ? glm::normalize(glm::inverse(parent->rotation()) * worldRot) : worldRot;
        const Vector3 ps = parent ? parent->lossyScale() : Vector3(1);
        // Divides out the parent's scale: a world scale of 6 under a parent of 2 becomes 3. An
        // axis on which the parent is 0 keeps the world value instead of dividing by zero.
        localScale_ =
            Vector3(ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                    ps.z != 0 ? worldScale.z / ps.z : worldScale.z);
    }
    MarkDirty();
    // An object that has not been activated yet is skipped, since World activates it later with
    // its parent already in place.
    if (go.activated_) go.RefreshActive(parent ? parent->gameObject().activeInHierarchy() : true);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
}

// Takes one name per round and descends into the first child that bears it, without going back to
// later children of the same name. For "arm/hand" the first round matches "arm" and leaves "hand".
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_)
            if (child->name() == part) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path never leaves this transform and counts as not found.
    return current == this ? nullptr : const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform& other) const {
    // The walk begins at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

size_t Transform::GetSiblingIndex() const {
    // A root reports 0, the same as a first child.
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return static_cast<size_t>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(size_t index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // The index is clamped after the removal: moving the first of three siblings to index 2 leaves
    // two in the list and inserts at its end. Order does not affect the pose, so nothing is marked
    // dirty.
    s.insert(s.begin() + static_cast<std::ptrdiff_t>(std::min(index, s.size())), this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->children_.size());
}

}  // namespace engine
