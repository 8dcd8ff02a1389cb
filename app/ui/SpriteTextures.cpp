/*
 * Keeps one GL texture per sprite name: For finds or creates the entry, uploads when the stored
 * version differs from that of the pixels, and returns the GL texture name as an ImTextureID. It
 * needs a current GL context whenever it uploads.
 */
#include "app/ui/SpriteTextures.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdint>

#include "engine/ui/SpriteImages.h"

namespace app::ui {

SpriteTextures::~SpriteTextures() {
    if (textures_.empty() || !SDL_GL_GetCurrentContext()) return;
    for (const auto& [name, entry] : textures_) glDeleteTextures(1, &entry.texture);
}

ImTextureID SpriteTextures::For(std::string_view name, const engine::SpritePixels& pixels) {
    auto it = textures_.find(name);
    if (it == textures_.end()) it = textures_.emplace(std::string(name), Entry{}).first;
    Entry& entry = it->second;
    // A new entry holds version 0, so its first upload relies on the pixels carrying some other
    // version.
    if (entry.version != pixels.version) {
        if (!entry.texture) glGenTextures(1, &entry.texture);
        // The 2D texture binding is saved here and restored after the upload, so code that had a
        // texture bound on this unit finds it unchanged.
        GLint bound = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        glBindTexture(GL_TEXTURE_2D, entry.texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.rgba.data());
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
        entry.version = pixels.version;
    }
    return reinterpret_cast<ImTextureID>(static_cast<intptr_t>(entry.texture));
}

}  // namespace app::ui
