/*
 * Stores a material as named colours, floats and texture slots plus a set of keywords, each
 * searched linearly by name. Reads of an absent property return a default and add nothing, while
 * writes create the entry. Writes to these properties and real keyword changes raise version_, so
 * a holder can compare versions to notice a change. Create builds a material, and Instantiate
 * makes an independent copy through it.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace engine {

PATROL_REFLECT(Material) {
    type.property("name", &Material::name, &Material::SetName);
    type.readonly("shader", &Material::shader);
    // SetColor is overloaded, so the cast picks the form that takes just a colour.
    type.property("color", &Material::color, static_cast<void (Material::*)(const Color&)>(&Material::SetColor));
    type.readonly("mainTexture", &Material::mainTextureName);
    type.readonly("keywords", &Material::keywords);
    type.property("renderQueue", &Material::renderQueue, &Material::SetRenderQueue);
    type.method("EnableKeyword", &Material::EnableKeywordByName);
    type.method("DisableKeyword", &Material::DisableKeywordByName);
    type.method("IsKeywordEnabled", &Material::IsKeywordEnabledByName);
}

namespace {
// Templated so that const getters and mutable setters share one search; an absent property gives
// the list's end.
template <class List>
auto FindNamed(List& list, std::string_view property) {
    return std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.property == property; });
}
// GetTexture returns a reference, so its answer for an absent slot needs lasting storage.
const std::string kNoTexture;
}  // namespace

Material::Material(Private, std::string name, std::string shader)
    : name_(std::move(name)), shader_(std::move(shader)) {}

std::shared_ptr<Material> Material::Create(std::string name, std::string shader) {
    // make_shared calls the constructor from outside the class, so it must be accessible; the
    // Private argument marks it as internal.
    return std::make_shared<Material>(Private{}, std::move(name), std::move(shader));
}

// Members are copied one by one, so a new member must be added here or instances will lose it. The
// version isn't carried over. Copying an instance adds the suffix again: "Stone (Instance)
// (Instance)".
std::shared_ptr<Material> Material::Instantiate(const Material& source) {
    auto copy = Create(source.name_ + " (Instance)", source.shader_);
    copy->colors_ = source.colors_;
    copy->floats_ = source.floats_;
    copy->textures_ = source.textures_;
    copy->keywords_ = source.keywords_;
    copy->emissionIllumination_ = source.emissionIllumination_;
    copy->renderQueue_ = source.renderQueue_;
    return copy;
}

Color Material::GetColorOr(std::string_view property, const Color& fallback) const {
    auto it = FindNamed(colors_, property);
    return it == colors_.end() ? fallback : it->value;
}

// An absent colour reads as white, so use HasColor to tell it from a stored white.
Color Material::GetColor(std::string_view property) const {
    return GetColorOr(property, Color::White());
}

bool Material::HasColor(std::string_view property) const {
    return FindNamed(colors_, property) != colors_.end();
}

void Material::SetColor(std::string_view property, const Color& c) {
    auto it = FindNamed(colors_, property);
    if (it == colors_.end())
        colors_.push_back({std::string(property), c});
    else
        it->value = c;
    // Rises even when the stored value is the same as before.
    ++version_;
}

float Material::GetFloat(std::string_view property) const {
    auto it = FindNamed(floats_, property);
    return it == floats_.end() ? 0.0f : it->value;
}

void Material::SetFloat(std::string_view property, float value) {
    auto it = FindNamed(floats_, property);
    if (it == floats_.end())
        floats_.push_back({std::string(property), value});
    else
        it->value = value;
    ++version_;
}

const Material::TextureSlot* Material::FindSlot(std::string_view property) const {
    auto it = FindNamed(textures_, property);
    return it == textures_.end() ? nullptr : &*it;
}

// For writers only: it raises the version before the caller assigns and adds a missing slot.
// Getters go through FindSlot, which does neither. Use the reference at once, since adding another
// slot may move the storage.
Material::TextureSlot& Material::Slot(std::string_view property) {
    ++version_;
    auto it = FindNamed(textures_, property);
    if (it != textures_.end()) return *it;
    textures_.push_back({std::string(property), {}});
    return textures_.back();
}

const std::string& Material::GetTexture(std::string_view property) const {
    const TextureSlot* slot = FindSlot(property);
    return slot ? slot->texture : kNoTexture;
}

void Material::SetTexture(std::string_view property, std::string texture) {
    Slot(property).texture = std::move(texture);
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
    const TextureSlot* slot = FindSlot(property);
    return slot ? slot->offset : Vector2(0);
}

void Material::SetTextureOffset(std::string_view property, const Vector2& offset) {
    Slot(property).offset = offset;
}

Vector2 Material::GetTextureScale(std::string_view property) const {
    const TextureSlot* slot = FindSlot(property);
    // The neutral scale is 1, unlike the offset's 0, so an absent slot leaves texture coordinates
    // unchanged.
    return slot ? slot->scale : Vector2(1);
}

void Material::SetTextureScale(std::string_view property, const Vector2& scale) {
    Slot(property).scale = scale;
}

void Material::EnableKeyword(std::string_view keyword) {
    // Keeps each keyword in the list once and leaves the version alone on a repeated enable.
    if (IsKeywordEnabled(keyword)) return;
    keywords_.emplace_back(keyword);
    ++version_;
}

void Material::DisableKeyword(std::string_view keyword) {
    // erase returns how many entries went, so disabling an absent keyword doesn't count as a
    // change.
    if (std::erase(keywords_, keyword) > 0) ++version_;
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

// The keyword alone isn't enough: a material flagged EmissiveIsBlack counts as not emissive even
// with it enabled.
bool Material::emissive() const {
    return IsKeywordEnabled(kEmissionKeyword) && emissionIllumination_ != EmissionIllumination::EmissiveIsBlack;
}

}  // namespace engine
