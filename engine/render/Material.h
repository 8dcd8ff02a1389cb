#pragma once
// How a surface is drawn: a shader name, colours, textures by name (names only:
// the window maps them to artwork) with an offset and scale each, floats and
// shader keywords. A material is shared by every renderer that uses it; a
// renderer's material() makes that renderer its own copy on first use.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/render/SharedResource.h"

namespace engine {

// How the emission takes part in global illumination.
enum class EmissionIllumination { None = 0, Realtime = 1, Baked = 2, EmissiveIsBlack = 4 };

class Material final : public Object, public std::enable_shared_from_this<Material> {
    PATROL_OBJECT(Material, Object);

    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kMainTexture = "_MainTex";
    static constexpr std::string_view kEmissionColor = "_EmissionColor";
    static constexpr std::string_view kEmissionKeyword = "_EMISSION";

    static std::shared_ptr<Material> Create(std::string name, std::string shader = "Standard");
    // A copy named "<name> (Instance)".
    static std::shared_ptr<Material> Instantiate(const Material& source);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& shader() const { return shader_; }

    Color color() const { return GetColor(kColor); }
    void SetColor(const Color& c) { SetColor(kColor, c); }
    Color GetColor(std::string_view property) const;  // white when unset
    void SetColor(std::string_view property, const Color& c);
    bool HasColor(std::string_view property) const;
    float GetFloat(std::string_view property) const;  // 0 when unset
    void SetFloat(std::string_view property, float value);

    // Texture names; empty when unset.
    const std::string& mainTexture() const { return GetTexture(kMainTexture); }
    void SetMainTexture(std::string texture) { SetTexture(kMainTexture, std::move(texture)); }
    const std::string& GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::string texture);
    Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureOffset(std::string_view property, const Vector2& offset);
    Vector2 GetTextureScale(std::string_view property) const;  // (1, 1) when unset
    void SetTextureScale(std::string_view property, const Vector2& scale);
    Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTexture); }
    void SetMainTextureOffset(const Vector2& offset) { SetTextureOffset(kMainTexture, offset); }
    Vector2 mainTextureScale() const { return GetTextureScale(kMainTexture); }
    void SetMainTextureScale(const Vector2& scale) { SetTextureScale(kMainTexture, scale); }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::vector<std::string>& keywords() const { return keywords_; }

    EmissionIllumination globalIlluminationFlags() const { return emissionIllumination_; }
    void SetGlobalIlluminationFlags(EmissionIllumination flags) { emissionIllumination_ = flags; }
    // Lit when the "_EMISSION" keyword is on and the emission is not marked black.
    bool emissive() const;
    Color emissionColor() const { return GetColorOr(kEmissionColor, Color::Black()); }

    int renderQueue() const { return renderQueue_; }
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

    // Bumped by every change, so a renderer can skip unchanged materials.
    uint64_t version() const { return version_; }

    struct Private {};
    Material(Private, std::string name, std::string shader);

private:
    struct TextureSlot {
        std::string property;
        std::string texture;
        Vector2 offset{0};
        Vector2 scale{1};
    };
    template <class T>
    struct Named {
        std::string property;
        T value;
    };

    Color GetColorOr(std::string_view property, const Color& fallback) const;
    TextureSlot& Slot(std::string_view property);
    const TextureSlot* FindSlot(std::string_view property) const;
    // Reflection speaks in words and lists; these adapt.
    bool IsKeywordEnabledByName(std::string keyword) const { return IsKeywordEnabled(keyword); }
    void EnableKeywordByName(std::string keyword) { EnableKeyword(keyword); }
    void DisableKeywordByName(std::string keyword) { DisableKeyword(keyword); }
    std::string mainTextureName() const { return mainTexture(); }

    std::string name_;
    std::string shader_;
    std::vector<Named<Color>> colors_;
    std::vector<Named<float>> floats_;
    std::vector<TextureSlot> textures_;
    std::vector<std::string> keywords_;
    EmissionIllumination emissionIllumination_ = EmissionIllumination::None;
    int renderQueue_ = 2000;
    uint64_t version_ = 1;
};

template <>
struct ValueTraits<std::shared_ptr<Material>> : detail::SharedResourceTraits<Material> {};

}  // namespace engine
